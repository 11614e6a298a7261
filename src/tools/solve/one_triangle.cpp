/*
 * Solves a single triangle and turns the outcome into printed text and an exit status. The mode
 * decides which three fields the request's values fill; the solver then works on that state in
 * place. The shorter SolveOneTriangle prints the plain form, and the longer one hands over to it
 * unless more solutions, extra output, JSON or a drawing was asked for. Results go to `out`,
 * failures to `err`.
 */
#include "one_triangle.h"

#include <fstream>
#include <optional>

#include "report_text.h"
#include "triangle_drawing.h"

namespace keskor::solve {

using solver::Field;
using solver::Outcome;

// The order is that of the request's values: for ASA the first value is angle a, the second side c
// and the third angle b.
std::array<Field, 3> InputFields(solver::Mode mode) {
    switch (mode) {
    case solver::Mode::SSS: return {Field::SideA, Field::SideB, Field::SideC};
    case solver::Mode::SSA: return {Field::SideA, Field::SideB, Field::AngleA};
    case solver::Mode::SAA: return {Field::SideA, Field::AngleA, Field::AngleB};
    case solver::Mode::SAS: return {Field::SideA, Field::SideB, Field::AngleC};
    case solver::Mode::ASA: return {Field::AngleA, Field::SideC, Field::AngleB};
    }
    return {Field::SideA, Field::SideB, Field::SideC};
}

int SolveOneTriangle(const OneTriangleRequest &request, const numeric::NumberFormat &format, std::ostream &out,
                     std::ostream &err) {
    solver::TriangleState state;
    const std::array<Field, 3> inputs = InputFields(request.mode);
    for (std::size_t i = 0; i < inputs.size(); ++i) state[inputs[i]] = request.values[i];
    state.base = request.base;
    // Kept to tell afterwards whether the run changed any field text.
    const solver::TriangleState before = state;

    const Outcome outcome = solver::Solve(request.mode, state, format);

    // A run that stopped early still prints its fields if it had changed one; otherwise only the
    // message appears.
    if (outcome.kind == Outcome::Kind::Finished || state.text != before.text) {
        // Every caption is at most seven characters, so a tab lines the values up.
        for (std::size_t i = 0; i < solver::kFieldCount; ++i) {
            const auto field = static_cast<Field>(i);
            out << FieldCaption(field) << '\t' << state[field] << '\n';
        }
        out << kBaseGroupCaption << '\t' << BaseCaption(state.base) << '\n';
        if (state.rightTriangle) out << kRightTriangleNotice << '\n';
    }

    switch (outcome.kind) {
    case Outcome::Kind::Finished: return 0;
    case Outcome::Kind::Focus: err << FieldCaption(outcome.focus) << " is empty.\n"; break;
    case Outcome::Kind::Notice: err << outcome.message << '\n'; break;
    case Outcome::Kind::Error: err << ErrorReportText(outcome.message) << '\n'; break;
    }
    return 1;
}

namespace {

// The error notice or error report on `err`, as the plain form prints it.
void ReportFailure(const Outcome &outcome, std::ostream &err) {
    switch (outcome.kind) {
    case Outcome::Kind::Finished: break;
    case Outcome::Kind::Focus: err << FieldCaption(outcome.focus) << " is empty.\n"; break;
    case Outcome::Kind::Notice: err << outcome.message << '\n'; break;
    case Outcome::Kind::Error: err << ErrorReportText(outcome.message) << '\n'; break;
    }
}

// The file is opened in binary mode so that line ends are written unchanged, and an existing file
// is replaced.
bool WriteDrawing(const solver::TriangleState &state, const numeric::NumberFormat &format, const std::string &path,
                  std::ostream &err) {
    const std::string drawing = DrawTriangle(state, format);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(drawing.data(), static_cast<std::streamsize>(drawing.size()));
    // Buffered bytes may reach the disk only on closing, so the file is closed before the last
    // check to catch a late write error.
    if (file) file.close();
    if (!file) {
        err << "keskor-solve: cannot write the drawing to '" << Printable(path, 4096) << "'\n";
        return false;
    }
    return true;
}

}  // namespace

int SolveOneTriangle(const OneTriangleRequest &request, const numeric::NumberFormat &format,
                     const OutputOptions &options, const std::string &svgFile, std::ostream &out, std::ostream &err) {
    const bool plain = !options.allSolutions && !options.more && !options.json && svgFile.empty();
    if (plain) return SolveOneTriangle(request, format, out, err);

    solver::TriangleState input;
    const std::array<Field, 3> inputs = InputFields(request.mode);
    for (std::size_t i = 0; i < inputs.size(); ++i) input[inputs[i]] = request.values[i];
    input.base = request.base;

    SolvedTriangle first;
    std::optional<SolvedTriangle> second;
    SolveWithOptions(request.mode, input, format, options, first, second);

    std::string text;
    if (options.json) {
        // JSON gets a line for the first result even when the calculation did not finish, unlike
        // the text form below.
        AppendJsonLine(text, first, options);
        if (second) AppendJsonLine(text, *second, options);
    } else if (first.outcome.kind == Outcome::Kind::Finished || first.state.text != input.text) {
        AppendTextReport(text, first);
        if (second) {
            text += '\n';
            AppendTextReport(text, *second);
        }
    }
    out << text;
    // Prints nothing for a finished outcome, so no check is needed here.
    ReportFailure(first.outcome, err);
    // The first result alone decides the status. The drawing is attempted only after it finished,
    // shows that result, and turns the status to 1 if it cannot be written.
    if (first.outcome.kind != Outcome::Kind::Finished) return 1;
    if (!svgFile.empty() && !WriteDrawing(first.state, format, svgFile, err)) return 1;
    return 0;
}

}  // namespace keskor::solve
