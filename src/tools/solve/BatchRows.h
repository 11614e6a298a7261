#pragma once
// One batch row: checked, solved on a fresh window, and written out as CSV
// or a JSON line. Shared by the single-job loop and the parallel workers.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/NumberFormat.h"
#include "solver/Triangle.h"
#include "tools/solve/CsvReader.h"
#include "tools/solve/SolvedOutput.h"

namespace keskor::solve_cli {

// The line on standard error for a row that is skipped, for the single-job
// loop and the parallel workers alike.
std::string RowSkippedText(const CsvRecord &record, std::string_view why);

class RowSolver {
public:
    RowSolver(const numeric::NumberFormat &format, const OutputOptions &options);

    // Appends the row's results to `out` and returns an empty text, or
    // returns why the row cannot be solved (and appends nothing). The
    // record's fields may be taken over.
    std::string Solve(CsvRecord &record, std::string &out);

private:
    const numeric::NumberFormat &format_;
    OutputOptions options_;
    bool plain_;  // no option changes the output: the lean path
    solver::TriangleState state_;
    SolvedTriangle first_;
    std::optional<SolvedTriangle> second_;
};

}  // namespace keskor::solve_cli
