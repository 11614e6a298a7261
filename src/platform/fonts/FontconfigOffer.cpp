/*
 * Hands a folder's bitmap strikes to fontconfig as files. StoreOfferedStrikes fills the folder and
 * clears out strikes of earlier stems, OfferToFontconfig loads selection rules and adds the folder
 * to the application's fonts, and ApplicationFontFiles reads back what fontconfig took in. The
 * strikes must be on the disk before the folder is added, since the scan made then is what finds
 * them. The state they share is fontconfig's current configuration.
 */
#include "platform/fonts/FontconfigOffer.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string_view>
#include <system_error>

#include "platform/files/ReplaceFile.h"
#include "platform/fonts/SmallFile.h"

namespace keskor::platform {

namespace {

// The result goes between tags and not into an attribute, so quotes can stay as they are.
std::string XmlText(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The rules that take exactly these files of the folder: each accepted by
// its name (against the folder's rejection) and by its pattern (against
// the system's rules, which judge fonts by what they are).
std::string SelectionRules(const std::string &folder, std::span<const std::filesystem::path> files)
{
    std::string accept, patterns;
    for (const std::filesystem::path &file : files) {
        accept += "<glob>" + XmlText(file.string()) + "</glob>";
        patterns += "<pattern><patelt name=\"file\"><string>" + XmlText(file.string()) + "</string></patelt></pattern>";
    }
    return "<?xml version=\"1.0\"?><fontconfig><selectfont><acceptfont>" + accept + patterns +
           "</acceptfont><rejectfont><glob>" + XmlText(folder) + "/*</glob></rejectfont></selectfont></fontconfig>";
}

// The file holds the strike's bytes, or is made to.
bool HoldsStrike(const std::filesystem::path &path, const PcfFont &strike)
{
    // An equal file is left untouched, so the folder does not change and fontconfig's cache of it
    // stays valid. A file longer than the strike exceeds the limit, reads as empty and is
    // replaced.
    if (ReadSmallFile(path, strike.pcf.size()) == strike.pcf)
        return true;
    const std::string_view bytes(reinterpret_cast<const char *>(strike.pcf.data()), strike.pcf.size());
    return files::ReplaceFile(path.string(), bytes).empty();
}

}  // namespace

std::filesystem::path OfferedStrikeFile(const std::filesystem::path &folder, const std::string &stem, StrikeKey key)
{
    return folder / (stem + '-' + std::to_string(key.pixelHeight) + (key.bold ? "-bold" : "") + ".pcf");
}

std::vector<bool> OfferToFontconfig(const std::filesystem::path &folder, std::span<const std::filesystem::path> files)
{
    std::vector<bool> listed(files.size(), false);
    const std::string folderName = folder.string();
    // A name of a file is matched as a pattern in which these stand for
    // other characters.
    if (folder.empty() || files.empty() || folderName.find_first_of("*?") != std::string::npos)
        return listed;
    // The pointer is borrowed: the call adds no reference, so nothing is released here.
    FcConfig *config = FcConfigGetCurrent();  // the configuration Qt lists fonts by, read now rather than then
    if (config == nullptr)
        return listed;
    const std::string rules = SelectionRules(folderName, files);
    // The rules go in first because fonts are judged as the folder is scanned; loaded afterwards,
    // they would come too late.
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rules.c_str()), FcFalse) ||
        !FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8 *>(folderName.c_str())))
        return listed;
    // Adding the folder can succeed though a file in it was missing or refused, so the answer
    // comes from the list itself, by comparing paths.
    const std::vector<std::filesystem::path> fonts = ApplicationFontFiles();
    for (std::size_t i = 0; i < files.size(); ++i)
        listed[i] = std::ranges::find(fonts, files[i]) != fonts.end();
    return listed;
}

std::vector<std::filesystem::path> ApplicationFontFiles()
{
    std::vector<std::filesystem::path> files;
    // The set is null while the application has added no font; it belongs to the configuration.
    if (const FcFontSet *set = FcConfigGetFonts(FcConfigGetCurrent(), FcSetApplication)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8 *file = nullptr;
            // The string stays the pattern's own, so it is copied into a path and not freed.
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.emplace_back(reinterpret_cast<const char *>(file));
        }
    }
    return files;
}

bool StoreOfferedStrikes(const std::filesystem::path &folder, const std::string &prefix, const std::string &stem,
                         std::span<const PcfFont> strikes)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (folder.empty() || error)
        return false;
    std::vector<std::filesystem::path> kept;
    bool all = true;
    for (const PcfFont &strike : strikes) {
        kept.push_back(OfferedStrikeFile(folder, stem, {strike.pixelHeight, strike.bold}));
        // HoldsStrike stands to the left of && so that one failure does not keep later strikes
        // from being written.
        all = HoldsStrike(kept.back(), strike) && all;
    }
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // With prefix f and stem f-12, f-11-16.pcf goes, while f-12-20.pcf stays even if it is not
        // among these strikes.
        if (name.starts_with(prefix + '-') && name.ends_with(".pcf") && !name.starts_with(stem + '-') &&
            std::ranges::find(kept, entry->path()) == kept.end()) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
    return all;
}

}  // namespace keskor::platform
