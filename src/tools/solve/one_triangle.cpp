#include "one_triangle.h"

#include "report_text.h"

namespace keskor::solve {

using solver::Field;
using solver::Outcome;

std::array<Field, 3> InputFields(solver::Mode mode) {
    switch (mode) {
    case solver::Mode::SSS: return {Field::SideA, Field::SideB, Field::SideC};
    case solver::Mode::SSA: return {Field::SideA, Field::SideB, Field::AngleA};
    case solver::Mode::SAA: return {Field::SideA, Field::AngleA, Field::AngleB};
    }
    return {Field::SideA, Field::SideB, Field::SideC};
}

int SolveOneTriangle(const OneTriangleRequest &request, const numeric::NumberFormat &format, std::ostream &out,
                     std::ostream &err) {
    solver::TriangleState state;
    const std::array<Field, 3> inputs = InputFields(request.mode);
    for (std::size_t i = 0; i < inputs.size(); ++i) state[inputs[i]] = request.values[i];
    state.base = request.base;
    const solver::TriangleState before = state;

    const Outcome outcome = solver::Calculate(static_cast<int>(request.mode), state, format);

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

}  // namespace keskor::solve
