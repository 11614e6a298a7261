#include "tools/solve/BatchRows.h"

#include <cstddef>

#include "tools/solve/ColumnNames.h"
#include "tools/solve/ModeBaseParsing.h"
#include "tools/solve/PrintableText.h"

namespace keskor::solve_cli {
namespace {

using solver::Field;
using solver::Outcome;

constexpr std::size_t kFirstFieldColumn = 2;  // side_a; mode and base come first
constexpr std::size_t kInputFieldCount = kBatchInputColumns - kFirstFieldColumn;
// Room that every field text of a row is given once: more than any display
// text needs. Two texts that are not held in the string itself swap by their
// pointers alone, where short held texts would be copied three times.
constexpr std::size_t kFieldRoom = 32;

void MakeRoom(std::string &text)
{
    if (text.capacity() < kFieldRoom)
        text.reserve(kFieldRoom);
}

// Why the row cannot be solved, empty when it can; fills mode and base.
std::string CheckRow(const CsvRecord &record, solver::Mode &mode, solver::Base &base)
{
    if (!record.error.empty())
        return record.error;
    if (record.fields.size() != kBatchInputColumns)
        return std::to_string(record.fields.size()) + (record.fields.size() == 1 ? " column" : " columns") +
               ", expected " + std::to_string(kBatchInputColumns);
    const std::optional<solver::Mode> parsedMode = ParseMode(record.fields[0]);
    if (!parsedMode)
        return "unknown mode '" + Printable(record.fields[0]) + "' (" + ModeChoices(Letters::Upper) + ")";
    const std::optional<solver::Base> parsedBase = ParseBase(record.fields[1]);
    if (!parsedBase)
        return "unknown base '" + Printable(record.fields[1]) + "' (A, B or C)";
    mode = *parsedMode;
    base = *parsedBase;
    return {};
}

}  // namespace

std::string RowSkippedText(const CsvRecord &record, std::string_view why)
{
    // A row whose quoted field ran over line ends names all the lines it took.
    std::string text = "keskor-solve: ";
    if (record.lastLine > record.line) {
        text += "lines ";
        text += std::to_string(record.line);
        text += '-';
        text += std::to_string(record.lastLine);
    } else {
        text += "line ";
        text += std::to_string(record.line);
    }
    text += ": ";
    text += why;
    text += "; row skipped\n";
    return text;
}

RowSolver::RowSolver(const numeric::NumberFormat &format, const OutputOptions &options)
    : format_(format), options_(options), plain_(!options.allSolutions && !options.more && !options.json)
{
    for (std::string &text : state_.text)
        MakeRoom(text);
}

std::string RowSolver::Solve(CsvRecord &record, std::string &out)
{
    solver::Mode mode = solver::Mode::SSS;
    solver::Base base = solver::Base::A;
    if (std::string why = CheckRow(record, mode, base); !why.empty())
        return why;

    // A fresh window: the six texts as typed, area and height empty, the
    // notice hidden. Swapping hands the reader back storage to reuse.
    for (std::size_t i = 0; i < kInputFieldCount; ++i) {
        std::string &field = record.fields[kFirstFieldColumn + i];
        MakeRoom(field);
        state_.text[i].swap(field);
    }
    state_[Field::Area].clear();
    state_[Field::Height].clear();
    state_.base = base;
    state_.rightTriangle = false;

    if (plain_) {
        const Outcome outcome = solver::Calculate(mode, state_, format_);
        AppendCsvRow(out, RowResult{outcome, state_}, options_);
        return {};
    }
    SolveWithOptions(mode, state_, format_, options_, first_, second_);
    const auto append = options_.json ? AppendJsonLine : AppendCsvRow;
    append(out, ResultOf(first_), options_);
    if (second_)
        append(out, ResultOf(*second_), options_);
    return {};
}

}  // namespace keskor::solve_cli
