#pragma once
// The command line of keskor-solve:
//   keskor-solve [--base A|B|C] [--decimal-separator CHAR] [OUTPUT OPTIONS] [--svg FILE]
//                sss|ssa|saa|sas|asa V1 V2 V3
//   keskor-solve [--decimal-separator CHAR] [OUTPUT OPTIONS] [--jobs N] --batch [FILE]
//   keskor-solve --help
// where the output options are --all-solutions, --more and --json.
// Option names are recognised only in full and before "--"; any other
// argument, "-5" included, is a mode, a value or the batch file.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/NumberFormat.h"
#include "solver/Triangle.h"
#include "tools/solve/SolvedOutput.h"

namespace keskor::solve_cli {

struct OneTriangleRequest {
    solver::Mode mode = solver::Mode::SSS;
    solver::Base base = solver::Base::A;
    std::array<std::string, 3> values;  // the three inputs, in the order the mode names them
};

struct CommandLine {
    enum class Action {
        Help,
        OneTriangle,
        Batch,
        UsageError
    };
    Action action = Action::UsageError;
    std::string error;  // what is wrong, for UsageError
    numeric::NumberFormat format;
    bool separatorGiven = false;  // --decimal-separator, not the locale's
    OneTriangleRequest one;
    std::string batchFile = "-";  // "-" is standard input
    OutputOptions output;
    std::string svgFile;  // one triangle: draw it here when not empty
    unsigned jobs = 0;    // batch: rows solved at the same time; 0 is one per core
};

// `args` excludes the program name. `defaultSeparator` is the user's decimal
// separator, used unless --decimal-separator names another.
CommandLine ParseCommandLine(const std::vector<std::string_view> &args, const std::string &defaultSeparator);

}  // namespace keskor::solve_cli
