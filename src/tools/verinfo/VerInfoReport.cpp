/*
 * Renders one file's version values as text or as JSON. Both forms walk the same list of keys and
 * values, so they agree on names and order and differ in escaping and in what they give when
 * nothing was found.
 */
#include "tools/verinfo/VerInfoReport.h"

#include "GetVerInfo/GetVerInfo.h"
#include "tools/text/TerminalText.h"
#include "tools/verinfo/JsonText.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace keskor::tools {

namespace {

using Field = std::pair<std::string_view, const std::string *>;

// The ten values in key-table order, then the language name.
std::array<Field, VersionKeys.size() + 1> Fields(const TProjInfo &info)
{
    // The pairs hold pointers, not copies, so info must outlive them.
    std::array<Field, VersionKeys.size() + 1> fields;
    // The index doubles as the enum value: VersionKeys and VersionKey must keep the same order.
    for (std::size_t i = 0; i < VersionKeys.size(); ++i)
        fields[i] = {VersionKeys[i], &info.Value(static_cast<VersionKey>(i))};
    fields.back() = {"Language", &info.Language()};
    return fields;
}

}  // namespace

std::string TextReport(const TProjInfo &info, bool found)
{
    if (!found)
        return "No version information found.\n";
    std::string out;
    for (const auto &[key, value] : Fields(info))
        out.append(key).append(": ").append(TerminalText(*value)).append("\n");
    return out;
}

std::string JsonReport(std::string_view file, const TProjInfo &info, bool found)
{
    std::string out = "{\"file\": " + JsonFileName(file) + ", \"found\": " + (found ? "true" : "false");
    // Runs even when nothing was found, so each object has the same members.
    for (const auto &[key, value] : Fields(info))
        out.append(", ").append(JsonString(key)).append(": ").append(JsonString(*value));
    out += "}\n";
    return out;
}

}  // namespace keskor::tools
