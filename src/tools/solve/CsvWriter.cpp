/*
 * Puts a CSV field in quotes, doubling inner ones: a"b becomes "a""b".
 */
#include "tools/solve/CsvWriter.h"

namespace keskor::solve_cli::detail {

void AppendQuoted(std::string &out, std::string_view field)
{
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace keskor::solve_cli::detail
