#pragma once
// How a solved triangle is written: the window's captions as plain text, a
// CSV row, or one JSON object on one line. With --more each form also
// carries the further results; with --all-solutions each triangle says
// which solution it is.

#include <optional>
#include <string>
#include <string_view>

#include "MoreResults.h"
#include "Triangle.h"

namespace keskor::solve_cli {

struct OutputOptions {
    bool allSolutions = false;  // both triangles of the ambiguous two-sides case
    bool more = false;          // perimeter, radii, medians and heights
    bool json = false;          // JSON objects instead of text or CSV
};

// One calculation's result: its outcome, the fields after the run, the
// further results (when asked for and the run finished), and which
// solution it is (1 principal, 2 second).
struct SolvedTriangle {
    solver::Outcome outcome;
    solver::TriangleState state;
    std::optional<solver::MoreResults> more;
    int solution = 1;
};

// The batch's CSV header with the columns `options` add.
std::string BatchOutputHeader(const OutputOptions &options);

// The message column: empty, the empty field's column, the notice, or the
// error report's text.
std::string OutcomeMessage(const solver::Outcome &outcome);
std::string_view OutcomeName(solver::Outcome::Kind kind);

void AppendCsvRow(std::string &out, const SolvedTriangle &triangle, const OutputOptions &options);
void AppendJsonLine(std::string &out, const SolvedTriangle &triangle, const OutputOptions &options);
// The captions and texts, one a line, as the one-triangle command prints them.
void AppendTextReport(std::string &out, const SolvedTriangle &triangle);

// Solves `state` in `mode` and adds what `options` ask for: the further
// results, and the second triangle of a two-sides case. `first` gets the
// principal solution; `second` is set when a second triangle fits.
void SolveWithOptions(solver::Mode mode, const solver::TriangleState &input, const numeric::NumberFormat &format,
                      const OutputOptions &options, SolvedTriangle &first, std::optional<SolvedTriangle> &second);

}  // namespace keskor::solve_cli
