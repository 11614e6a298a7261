#pragma once
// Writing CSV fields: a field is quoted (with "" for each quote inside) when
// it holds a comma, a quote, a line end, or a blank at either end, so that
// any reader that follows RFC 4180 gets the text back unchanged.

#include <string>
#include <string_view>

namespace keskor::solve_cli {

bool CsvNeedsQuotes(std::string_view field);

// Appends `field`, quoted when it needs it, to `out`.
void AppendCsvField(std::string &out, std::string_view field);

}  // namespace keskor::solve_cli
