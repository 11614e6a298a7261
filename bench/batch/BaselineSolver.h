#pragma once
// The yardstick for the batch's speed: the same solving steps written in
// ordinary doubles, with strtod to read a field and printf's "%.15g" to
// write one. It makes no claim to the program's exact digits.

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace keskor::bench {

struct BaselineWindow {
    std::array<std::string, 8> text;  // side a..c, angle a..c, area, height
    int base = 0;
    bool rightTriangle = false;
};

enum class BaselineOutcome {
    Ok,
    Focus,
    Notice,
    Error
};

struct BaselineResult {
    BaselineOutcome outcome = BaselineOutcome::Ok;
    std::string message;
};

// mode 0 SSS, 1 SSA, 2 SAA.
BaselineResult BaselineCalculate(int mode, BaselineWindow &window);

// Reads a batch from `in` (simple CSV: no quoted fields) and writes the
// result rows to `out`. Returns the number of rows solved.
std::size_t BaselineBatch(std::FILE *in, std::FILE *out);

// One result row appended to `out`, fields quoted as the program does.
void AppendBaselineRow(std::string &out, const BaselineResult &result, const BaselineWindow &window);

}  // namespace keskor::bench
