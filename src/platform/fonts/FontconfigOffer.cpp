#include "platform/fonts/FontconfigOffer.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string_view>
#include <system_error>

#include "platform/files/ReplaceFile.h"
#include "platform/fonts/SmallFile.h"

namespace keskor::platform {

namespace {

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
std::string SelectionRules(const std::string &folder, const std::vector<std::string> &files)
{
    std::string accept, patterns;
    for (const std::string &file : files) {
        accept += "<glob>" + XmlText(file) + "</glob>";
        patterns += "<pattern><patelt name=\"file\"><string>" + XmlText(file) + "</string></patelt></pattern>";
    }
    return "<?xml version=\"1.0\"?><fontconfig><selectfont><acceptfont>" + accept + patterns +
           "</acceptfont><rejectfont><glob>" + XmlText(folder) + "/*</glob></rejectfont></selectfont></fontconfig>";
}

// The file holds the strike's bytes, or is made to.
bool HoldsStrike(const std::filesystem::path &path, const PcfFont &strike)
{
    if (ReadSmallFile(path, strike.pcf.size()) == strike.pcf)
        return true;
    const std::string_view bytes(reinterpret_cast<const char *>(strike.pcf.data()), strike.pcf.size());
    return files::ReplaceFile(path.string(), bytes).empty();
}

}  // namespace

std::vector<bool> OfferStrikesToFontconfig(const std::filesystem::path &folder, const std::string &name,
                                           std::span<const PcfFont> strikes)
{
    std::vector<bool> listed(strikes.size(), false);
    const std::string folderName = folder.string();
    // A name of a file is matched as a pattern in which these stand for
    // other characters.
    if (folder.empty() || name.empty() || folderName.find_first_of("*?") != std::string::npos)
        return listed;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return listed;
    std::vector<std::string> files;
    for (const PcfFont &strike : strikes) {
        const std::filesystem::path path =
            folder / (name + '-' + std::to_string(strike.pixelHeight) + (strike.bold ? "-bold" : "") + ".pcf");
        files.push_back(HoldsStrike(path, strike) ? path.string() : std::string());
    }
    std::vector<std::string> written;
    std::ranges::copy_if(files, std::back_inserter(written), [](const std::string &file) { return !file.empty(); });
    FcConfig *config = FcConfigGetCurrent();  // the configuration Qt lists fonts by, read now rather than then
    if (written.empty() || config == nullptr)
        return listed;
    const std::string rules = SelectionRules(folderName, written);
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rules.c_str()), FcFalse) ||
        !FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8 *>(folderName.c_str())))
        return listed;
    if (const FcFontSet *set = FcConfigGetFonts(config, FcSetApplication)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8 *file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
                continue;
            const auto found = std::ranges::find(files, reinterpret_cast<const char *>(file));
            if (found != files.end())
                listed[static_cast<std::size_t>(found - files.begin())] = true;
        }
    }
    return listed;
}

}  // namespace keskor::platform
