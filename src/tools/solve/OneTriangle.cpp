/*
 * Solves one triangle from three typed values and turns the outcome into output, error text and an
 * exit status. The values are placed in the mode's input fields, solved into a first and possibly
 * a second triangle, and written as JSON lines or a text report. Failure text follows on the error
 * stream, and a drawing is attempted only after a finished run.
 */
#include "tools/solve/OneTriangle.h"

#include <fstream>
#include <optional>

#include "classes/ErrorReport.h"
#include "tools/solve/PrintableText.h"
#include "tools/solve/TriangleDrawing.h"

namespace keskor::solve_cli {

using solver::Field;
using solver::Outcome;

namespace {

// The error notice or error report on `err`, as the window words it.
void ReportFailure(const Outcome &outcome, std::ostream &err)
{
    switch (outcome.kind) {
    case Outcome::Kind::Finished:
        break;
    case Outcome::Kind::Focus:
        err << solver::FieldCaption(outcome.focus) << " is empty.\n";
        break;
    case Outcome::Kind::Notice:
        err << outcome.message << '\n';
        break;
    case Outcome::Kind::Error:
        err << vcl::ErrorReportText(outcome.message) << '\n';
        break;
    }
}

bool WriteDrawing(const solver::TriangleState &state, const numeric::NumberFormat &format, const std::string &path,
                  std::ostream &err)
{
    // Drawn before the file is opened, since opening truncates: a triangle that cannot be drawn
    // leaves an existing file as it was.
    const std::optional<std::string> drawing = DrawTriangle(state, format);
    if (!drawing) {
        err << "keskor-solve: cannot draw this triangle: its sides are out of the drawing's range; '"
            << Printable(path, 4096) << "' is not written\n";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(drawing->data(), static_cast<std::streamsize>(drawing->size()));
    // Closing flushes what is still buffered, so a late write error, such as a full disk, is
    // caught by the test below.
    if (file)
        file.close();
    if (!file) {
        err << "keskor-solve: cannot write the drawing to '" << Printable(path, 4096) << "'\n";
        return false;
    }
    return true;
}

}  // namespace

int SolveOneTriangle(const OneTriangleRequest &request, const numeric::NumberFormat &format, std::ostream &out,
                     std::ostream &err)
{
    return SolveOneTriangle(request, format, OutputOptions{}, {}, out, err);
}

int SolveOneTriangle(const OneTriangleRequest &request, const numeric::NumberFormat &format,
                     const OutputOptions &options, const std::string &svgFile, std::ostream &out, std::ostream &err)
{
    solver::TriangleState input;
    const std::array<Field, 3> inputs = solver::InputFields(request.mode);
    // Values pair with fields by position: values[i] goes to the i-th field InputFields names for
    // this mode.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        input[inputs[i]] = request.values[i];
    input.base = request.base;

    SolvedTriangle first;
    std::optional<SolvedTriangle> second;
    SolveWithOptions(request.mode, input, format, options, first, second);

    std::string text;
    if (options.json) {
        AppendJsonLine(text, ResultOf(first), options);
        // A run that failed is still reported if it changed any field text; one that stopped with
        // the inputs untouched prints no report.
        if (second)
            AppendJsonLine(text, ResultOf(*second), options);
    } else if (first.outcome.kind == Outcome::Kind::Finished || first.state.text != input.text) {
        AppendTextReport(text, ResultOf(first));
        if (second) {
            text += '\n';
            AppendTextReport(text, ResultOf(*second));
        }
    }
    out << text;
    // Writes nothing for a finished run, so it needs no test here.
    ReportFailure(first.outcome, err);
    if (first.outcome.kind != Outcome::Kind::Finished)
        return 1;
    // Only the first triangle is drawn. A failed drawing gives status 1 even though the results
    // are already written.
    if (!svgFile.empty() && !WriteDrawing(first.state, format, svgFile, err))
        return 1;
    return 0;
}

}  // namespace keskor::solve_cli
