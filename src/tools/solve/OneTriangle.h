#pragma once
// One Calculate command from the command line, on a fresh window whose
// three input fields hold the given values.

#include <ostream>
#include <string>

#include "numeric/NumberFormat.h"
#include "solver/Triangle.h"
#include "tools/solve/CommandLine.h"
#include "tools/solve/SolvedOutput.h"

namespace keskor::solve_cli {

// Runs the command. The fields, the base and the right-angle notice go to
// `out` (when the run finished, or wrote something before it stopped); an
// error notice or error report goes to `err` with the text the window shows.
// Returns the exit status: 0 when the run finished, 1 otherwise.
int SolveOneTriangle(const OneTriangleRequest &request, const numeric::NumberFormat &format, std::ostream &out,
                     std::ostream &err);

// The same with output options: the further results, the second triangle
// of a two-sides case (after an empty line), or one JSON object a line, which
// is written whatever the outcome. With a non-empty `svgFile` a finished
// triangle is also drawn there.
int SolveOneTriangle(const OneTriangleRequest &request, const numeric::NumberFormat &format,
                     const OutputOptions &options, const std::string &svgFile, std::ostream &out, std::ostream &err);

}  // namespace keskor::solve_cli
