#include "CsvWriter.h"

namespace keskor::solve_cli {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A plain loop: string_view::find_first_of calls memchr once per character.
bool HasSpecial(std::string_view field)
{
    for (const char c : field) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    }
    return false;
}

}  // namespace

bool CsvNeedsQuotes(std::string_view field)
{
    if (field.empty())
        return false;
    if (IsBlank(field.front()) || IsBlank(field.back()))
        return true;
    return HasSpecial(field);
}

void AppendCsvField(std::string &out, std::string_view field)
{
    if (!CsvNeedsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace keskor::solve_cli
