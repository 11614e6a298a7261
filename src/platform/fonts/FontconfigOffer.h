#pragma once
// Strikes handed to fontconfig as the files of a folder, not to Qt in memory.
//
// A font handed over in memory is opened and measured on every start (which
// characters it has, which languages they cover), most of what taking it in
// costs. Fontconfig describes the fonts of a folder in its own cache, written
// the first time it reads the folder and again whenever the folder changes,
// so a later start takes the description from there. The fonts are then
// listed with the system's, by the same configuration.
//
// A strike's file is named after the state of the font it was made from
// (FontFileStamp), so that finding it listed is all a start needs to know:
// the font file itself is not read.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/fonts/WindowsBitmapFont.h"

namespace keskor::platform {

// The file a strike is offered as: FOLDER/STEM-HEIGHT.pcf, or
// FOLDER/STEM-HEIGHT-bold.pcf.
std::filesystem::path OfferedStrikeFile(const std::filesystem::path &folder, const std::string &stem, StrikeKey key);

// Lets the configuration in use accept these files of FOLDER, and no other
// file of it (the system's rules often refuse bitmap fonts), and adds them to
// the application's fonts. Only font lists made afterwards show them: Qt makes
// its own once, when a font is first looked up. Returns, for each file in
// order, whether fontconfig now lists it (a missing file is not listed).
std::vector<bool> OfferToFontconfig(const std::filesystem::path &folder, std::span<const std::filesystem::path> files);

// The files of the fonts fontconfig lists among the application's.
std::vector<std::filesystem::path> ApplicationFontFiles();

// Writes each strike as OfferedStrikeFile(folder, stem, ...) unless the file
// holds its very bytes already, and removes the folder's other PCF files
// whose names begin with PREFIX followed by '-' (strikes of an earlier state
// of the same font). True when every strike's file holds it.
bool StoreOfferedStrikes(const std::filesystem::path &folder, const std::string &prefix, const std::string &stem,
                         std::span<const PcfFont> strikes);

}  // namespace keskor::platform
