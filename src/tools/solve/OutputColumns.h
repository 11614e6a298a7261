#pragma once
// The columns of a solved triangle's output, in one table: each column's
// name (the CSV header and the JSON key), its caption in the one-triangle
// report, the options that bring it in, and where its value comes from. The
// CSV header, the CSV row, the JSON object and the report are all made from
// that table, so they cannot disagree on names or order.

#include <string>
#include <string_view>

#include "solver/MoreResults.h"
#include "solver/Triangle.h"

namespace keskor::solve_cli {

struct OutputOptions {
    bool allSolutions = false;  // both triangles of the ambiguous two-sides case
    bool more = false;          // perimeter, radii, medians and heights
    bool json = false;          // JSON objects instead of text or CSV
};

// One calculation's result as the columns read it.
struct RowResult {
    const solver::Outcome &outcome;
    const solver::TriangleState &state;
    const solver::MoreResults *more = nullptr;  // null unless asked for and the run finished
    int solution = 1;                           // 1 principal, 2 second
};

// The CSV header with the columns `options` add.
std::string BatchOutputHeader(const OutputOptions &options);

void AppendCsvRow(std::string &out, const RowResult &row, const OutputOptions &options);
void AppendJsonLine(std::string &out, const RowResult &row, const OutputOptions &options);
// The captions and values, one a line, as the one-triangle command prints them.
void AppendTextReport(std::string &out, const RowResult &row);

// "side_a" ... "angle_c", "area", "height": a field's column.
std::string_view ColumnName(solver::Field field);

}  // namespace keskor::solve_cli
