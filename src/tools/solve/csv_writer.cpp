/*
 * Appends fields to CSV text, quoting only those whose commas, quotes, line-end characters or
 * outer blanks call for it.
 */
#include "csv_writer.h"

namespace keskor::solve {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool CsvNeedsQuotes(std::string_view field) {
    // front() and back() below need at least one character.
    if (field.empty()) return false;
    if (IsBlank(field.front()) || IsBlank(field.back())) return true;
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

void AppendCsvField(std::string &out, std::string_view field) {
    if (!CsvNeedsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        // Inside the quotes, a"b is written a""b.
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace keskor::solve
