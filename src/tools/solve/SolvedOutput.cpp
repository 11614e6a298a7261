#include "SolvedOutput.h"

#include <array>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "ColumnNames.h"
#include "CsvWriter.h"
#include "ErrorReport.h"

namespace keskor::solve_cli {
namespace {

using solver::Field;
using solver::Outcome;

constexpr std::array<std::string_view, 9> kMoreColumns = {
    "perimeter", "inradius", "circumradius", "median_a", "median_b", "median_c", "height_a", "height_b", "height_c"};
constexpr std::array<std::string_view, 9> kMoreCaptions = {
    "Perimeter", "Inradius", "Circumradius", "Median A", "Median B", "Median C", "Height A", "Height B", "Height C"};

// The further results in the order of kMoreColumns.
std::array<const std::string *, 9> MoreTexts(const solver::MoreResults &more)
{
    return {&more.perimeter,  &more.inradius,   &more.circumradius, &more.medians[0], &more.medians[1],
            &more.medians[2], &more.heights[0], &more.heights[1],   &more.heights[2]};
}

}  // namespace

std::string BatchOutputHeader(const OutputOptions &options)
{
    std::string header(kBatchOutputHeader);
    if (options.more) {
        for (const std::string_view column : kMoreColumns) {
            header += ',';
            header += column;
        }
    }
    if (options.allSolutions)
        header += ",solution";
    return header;
}

std::string_view OutcomeName(Outcome::Kind kind)
{
    switch (kind) {
    case Outcome::Kind::Finished:
        return "ok";
    case Outcome::Kind::Focus:
        return "focus";
    case Outcome::Kind::Notice:
        return "notice";
    case Outcome::Kind::Error:
        return "error";
    }
    return "";
}

std::string OutcomeMessage(const Outcome &outcome)
{
    switch (outcome.kind) {
    case Outcome::Kind::Finished:
        return {};
    case Outcome::Kind::Focus:
        return std::string(ColumnName(outcome.focus));
    case Outcome::Kind::Notice:
        return outcome.message;
    case Outcome::Kind::Error:
        return vcl::ErrorReportText(outcome.message);
    }
    return {};
}

void AppendCsvRow(std::string &out, const SolvedTriangle &triangle, const OutputOptions &options)
{
    out += OutcomeName(triangle.outcome.kind);
    out += ',';
    AppendCsvField(out, OutcomeMessage(triangle.outcome));
    for (const std::string &text : triangle.state.text) {
        out += ',';
        AppendCsvField(out, text);
    }
    out += ',';
    out += BaseLetter(triangle.state.base);
    out += triangle.state.rightTriangle ? ",1" : ",0";
    if (options.more) {
        for (std::size_t i = 0; i < kMoreColumns.size(); ++i) {
            out += ',';
            if (triangle.more)
                AppendCsvField(out, *MoreTexts(*triangle.more)[i]);
        }
    }
    if (options.allSolutions) {
        out += ',';
        out += std::to_string(triangle.solution);
    }
    out += '\n';
}

void AppendJsonLine(std::string &out, const SolvedTriangle &triangle, const OutputOptions &options)
{
    nlohmann::ordered_json object;
    object["outcome"] = OutcomeName(triangle.outcome.kind);
    object["message"] = OutcomeMessage(triangle.outcome);
    for (std::size_t i = 0; i < solver::kFieldCount; ++i)
        object[std::string(ColumnName(static_cast<Field>(i)))] = triangle.state.text[i];
    object["base"] = BaseLetter(triangle.state.base);
    object["right_triangle"] = triangle.state.rightTriangle;
    if (options.more && triangle.more) {
        const auto texts = MoreTexts(*triangle.more);
        for (std::size_t i = 0; i < kMoreColumns.size(); ++i)
            object[std::string(kMoreColumns[i])] = *texts[i];
    }
    if (options.allSolutions)
        object["solution"] = triangle.solution;
    // Field texts are bytes as typed: a byte that is not UTF-8 becomes U+FFFD
    // rather than making the line invalid JSON.
    out += object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    out += '\n';
}

void AppendTextReport(std::string &out, const SolvedTriangle &triangle)
{
    // Every field caption is at most seven characters, so a tab lines the values up.
    for (std::size_t i = 0; i < solver::kFieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        out += solver::FieldCaption(field);
        out += '\t';
        out += triangle.state[field];
        out += '\n';
    }
    out += solver::kBaseChoiceCaption;
    out += '\t';
    if (triangle.state.base)
        out += solver::BaseCaption(*triangle.state.base);
    out += '\n';
    if (triangle.state.rightTriangle) {
        out += solver::kRightTriangleNotice;
        out += '\n';
    }
    if (triangle.more) {
        const auto texts = MoreTexts(*triangle.more);
        for (std::size_t i = 0; i < kMoreCaptions.size(); ++i) {
            out += kMoreCaptions[i];
            out += '\t';
            out += *texts[i];
            out += '\n';
        }
    }
}

void SolveWithOptions(solver::Mode mode, const solver::TriangleState &input, const numeric::NumberFormat &format,
                      const OutputOptions &options, SolvedTriangle &first, std::optional<SolvedTriangle> &second)
{
    second.reset();
    first.state = input;
    first.solution = 1;
    first.more.reset();
    first.outcome = solver::Calculate(mode, first.state, format);
    if (first.outcome.kind != Outcome::Kind::Finished)
        return;

    const auto addMore = [&](SolvedTriangle &triangle) {
        if (!options.more)
            return;
        solver::MoreResults more;
        const Outcome outcome = solver::CalculateMore(triangle.state, format, more);
        if (outcome.kind == Outcome::Kind::Finished) {
            triangle.more = std::move(more);
        } else {
            triangle.outcome = outcome;
        }
    };
    addMore(first);

    if (!options.allSolutions || mode != solver::Mode::SSA)
        return;
    SolvedTriangle other;
    other.state = input;
    other.solution = 2;
    const std::optional<Outcome> outcome = solver::CalculateSSASecond(other.state, format);
    // Only a second triangle that passes the finishing computation fits.
    if (!outcome || outcome->kind != Outcome::Kind::Finished)
        return;
    other.outcome = *outcome;
    addMore(other);
    second = std::move(other);
}

}  // namespace keskor::solve_cli
