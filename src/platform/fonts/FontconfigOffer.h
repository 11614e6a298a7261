#pragma once
// Strikes handed to fontconfig as the files of a folder, not to Qt in memory.
//
// A font handed over in memory is opened and measured on every start (which
// characters it has, which languages they cover), most of what taking it in
// costs. Fontconfig describes the fonts of a folder in its own cache, written
// the first time it reads the folder and again whenever the folder changes,
// so a later start takes the description from there. The fonts are then
// listed with the system's, by the same configuration.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/fonts/WindowsBitmapFont.h"

namespace keskor::platform {

// Writes each strike to FOLDER as NAME-HEIGHT.pcf (NAME-HEIGHT-bold.pcf)
// unless the file there holds its very bytes already; lets the configuration
// in use accept those files, and no other file of the folder (the system's
// rules often refuse bitmap fonts); and adds them to the application's fonts.
// Only font lists made afterwards show them: Qt makes its own once, when a
// font is first looked up. Returns, for each strike in order, whether
// fontconfig now lists it; the others are the caller's to hand over in
// another way.
std::vector<bool> OfferStrikesToFontconfig(const std::filesystem::path &folder, const std::string &name,
                                           std::span<const PcfFont> strikes);

}  // namespace keskor::platform
