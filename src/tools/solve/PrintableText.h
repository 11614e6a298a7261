#pragma once
// Outside text echoed in a diagnostic.

#include <cstddef>
#include <string>
#include <string_view>

namespace keskor::solve_cli {

// `text` made safe to print: printable ASCII stays, every other byte (and
// the backslash) becomes \xNN, and text longer than `limit` is cut short.
std::string Printable(std::string_view text, std::size_t limit = 40);

}  // namespace keskor::solve_cli
