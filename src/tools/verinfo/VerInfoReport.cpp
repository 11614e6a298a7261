#include "VerInfoReport.h"

#include "GetVerInfo.h"
#include "JsonText.h"
#include "TerminalText.h"

#include <array>
#include <utility>

namespace keskor::tools {

namespace {

using Getter = const std::string &(TProjInfo::*)() const;

// The ten properties in key-table order, then the language name.
constexpr std::array<std::pair<std::string_view, Getter>, 11> kFields{{
    {"FileVersion", &TProjInfo::FileVersion},
    {"FileDescription", &TProjInfo::FileDescription},
    {"LegalCopyright", &TProjInfo::LegalCopyright},
    {"Comments", &TProjInfo::Comments},
    {"CompanyName", &TProjInfo::CompanyName},
    {"InternalName", &TProjInfo::InternalName},
    {"LegalTrademarks", &TProjInfo::LegalTrademarks},
    {"OriginalFilename", &TProjInfo::OriginalFilename},
    {"ProductName", &TProjInfo::ProductName},
    {"ProductVersion", &TProjInfo::ProductVersion},
    {"Language", &TProjInfo::Language},
}};

}  // namespace

std::string TextReport(const TProjInfo &info, bool found)
{
    if (!found)
        return "No version information found.\n";
    std::string out;
    for (const auto &[key, getter] : kFields)
        out.append(key).append(": ").append(TerminalText((info.*getter)())).append("\n");
    return out;
}

std::string JsonReport(std::string_view file, const TProjInfo &info, bool found)
{
    std::string out = "{\"file\": " + JsonFileName(file) + ", \"found\": " + (found ? "true" : "false");
    for (const auto &[key, getter] : kFields)
        out.append(", ").append(JsonString(key)).append(": ").append(JsonString((info.*getter)()));
    out += "}\n";
    return out;
}

}  // namespace keskor::tools
