#include "tools/solve/OutputColumns.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <utility>

#include <nlohmann/json.hpp>

#include "classes/ErrorReport.h"
#include "tools/solve/ColumnNames.h"
#include "tools/solve/CsvWriter.h"
#include "tools/solve/RowBytes.h"

namespace keskor::solve_cli {
namespace {

using solver::Field;
using solver::MoreResults;
using solver::Outcome;

// Which output options bring a column in.
enum class ColumnSet : unsigned char {
    Always,
    More,
    AllSolutions
};

// One column's value in one row.
struct Cell {
    enum class Kind : unsigned char {
        Missing,  // an empty CSV field, no JSON key, no report line
        Word,     // the program's own word: never needs CSV quotes
        Text,     // any text, quoted in CSV when it needs it
        Report,   // the error report of the message in `text`, made when written
        Flag,     // 1 or 0 in CSV, true or false in JSON
        Number    // a whole number
    };
    Kind kind = Kind::Missing;
    std::string_view text;  // Word, Text and Report
    int number = 0;         // Flag (1 set, 0 not) and Number
};

constexpr Cell Word(std::string_view word)
{
    return {Cell::Kind::Word, word, 0};
}

constexpr Cell Text(std::string_view text)
{
    return {Cell::Kind::Text, text, 0};
}

using CellReader = Cell (*)(const RowResult &row);

struct OutputColumn {
    std::string_view name;  // the CSV header's and the JSON key
    // The one-triangle report's caption; empty when the report leaves the
    // column out. A flag's caption is the report's line when it is set.
    std::string_view caption;
    ColumnSet set;
    CellReader value;
    CellReader shown = nullptr;  // the report's value, when not `value`
};

Cell OutcomeWord(const RowResult &row)
{
    switch (row.outcome.kind) {
    case Outcome::Kind::Finished:
        return Word("ok");
    case Outcome::Kind::Focus:
        return Word("focus");
    case Outcome::Kind::Notice:
        return Word("notice");
    case Outcome::Kind::Error:
        return Word("error");
    }
    return Word("");
}

Cell Message(const RowResult &row);  // names the empty field's column: after the table

template <Field F>
Cell FieldText(const RowResult &row)
{
    return Text(row.state[F]);
}

Cell Letter(const RowResult &row)
{
    return Word(BaseLetter(row.state.base));
}

Cell Caption(const RowResult &row)
{
    return Word(row.state.base ? solver::BaseCaption(*row.state.base) : std::string_view());
}

Cell RightTriangle(const RowResult &row)
{
    return {Cell::Kind::Flag, {}, row.state.rightTriangle ? 1 : 0};
}

template <std::string MoreResults::*Member>
Cell MoreText(const RowResult &row)
{
    return row.more ? Text(row.more->*Member) : Cell{};
}

template <std::array<std::string, 3> MoreResults::*Member, std::size_t Side>
Cell MoreSideText(const RowResult &row)
{
    return row.more ? Text((row.more->*Member)[Side]) : Cell{};
}

Cell Solution(const RowResult &row)
{
    return {Cell::Kind::Number, {}, row.solution};
}

using Set = ColumnSet;
using solver::FieldCaption;

// The output's columns, in order. A new column is one line here.
constexpr std::array kColumns = {
    OutputColumn{"outcome", "", Set::Always, OutcomeWord},
    OutputColumn{"message", "", Set::Always, Message},
    OutputColumn{"side_a", FieldCaption(Field::SideA), Set::Always, FieldText<Field::SideA>},
    OutputColumn{"side_b", FieldCaption(Field::SideB), Set::Always, FieldText<Field::SideB>},
    OutputColumn{"side_c", FieldCaption(Field::SideC), Set::Always, FieldText<Field::SideC>},
    OutputColumn{"angle_a", FieldCaption(Field::AngleA), Set::Always, FieldText<Field::AngleA>},
    OutputColumn{"angle_b", FieldCaption(Field::AngleB), Set::Always, FieldText<Field::AngleB>},
    OutputColumn{"angle_c", FieldCaption(Field::AngleC), Set::Always, FieldText<Field::AngleC>},
    OutputColumn{"area", FieldCaption(Field::Area), Set::Always, FieldText<Field::Area>},
    OutputColumn{"height", FieldCaption(Field::Height), Set::Always, FieldText<Field::Height>},
    OutputColumn{"base", solver::kBaseChoiceCaption, Set::Always, Letter, Caption},
    OutputColumn{"right_triangle", solver::kRightTriangleNotice, Set::Always, RightTriangle},
    OutputColumn{"perimeter", "Perimeter", Set::More, MoreText<&MoreResults::perimeter>},
    OutputColumn{"inradius", "Inradius", Set::More, MoreText<&MoreResults::inradius>},
    OutputColumn{"circumradius", "Circumradius", Set::More, MoreText<&MoreResults::circumradius>},
    OutputColumn{"median_a", "Median A", Set::More, MoreSideText<&MoreResults::medians, 0>},
    OutputColumn{"median_b", "Median B", Set::More, MoreSideText<&MoreResults::medians, 1>},
    OutputColumn{"median_c", "Median C", Set::More, MoreSideText<&MoreResults::medians, 2>},
    OutputColumn{"height_a", "Height A", Set::More, MoreSideText<&MoreResults::heights, 0>},
    OutputColumn{"height_b", "Height B", Set::More, MoreSideText<&MoreResults::heights, 1>},
    OutputColumn{"height_c", "Height C", Set::More, MoreSideText<&MoreResults::heights, 2>},
    OutputColumn{"solution", "", Set::AllSolutions, Solution},
};

// Every column has its own name: the JSON object is put together without
// looking names up.
constexpr bool NamesAreDifferent()
{
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        for (std::size_t j = i + 1; j < kColumns.size(); ++j) {
            if (kColumns[i].name == kColumns[j].name)
                return false;
        }
    }
    return true;
}
static_assert(NamesAreDifferent());

// The fields' columns, in the fields' order, give ColumnName.
constexpr std::size_t kFirstFieldColumn = 2;
constexpr CellReader kFieldReaders[] = {FieldText<Field::SideA>,  FieldText<Field::SideB>,  FieldText<Field::SideC>,
                                        FieldText<Field::AngleA>, FieldText<Field::AngleB>, FieldText<Field::AngleC>,
                                        FieldText<Field::Area>,   FieldText<Field::Height>};
constexpr bool FieldColumnsInOrder()
{
    for (std::size_t i = 0; i < solver::kFieldCount; ++i) {
        if (kColumns[kFirstFieldColumn + i].value != kFieldReaders[i])
            return false;
    }
    return true;
}
static_assert(FieldColumnsInOrder());

Cell Message(const RowResult &row)
{
    switch (row.outcome.kind) {
    case Outcome::Kind::Finished:
        break;
    case Outcome::Kind::Focus:
        return Word(kColumns[kFirstFieldColumn + static_cast<std::size_t>(row.outcome.focus)].name);
    case Outcome::Kind::Notice:
        return Text(row.outcome.message);
    case Outcome::Kind::Error:
        return {Cell::Kind::Report, row.outcome.message, 0};
    }
    return Word("");
}

constexpr bool Wanted(ColumnSet set, const OutputOptions &options)
{
    switch (set) {
    case ColumnSet::Always:
        return true;
    case ColumnSet::More:
        return options.more;
    case ColumnSet::AllSolutions:
        return options.allSolutions;
    }
    return false;
}

template <typename Out>
void AppendNumber(Out &out, int number)
{
    char digits[16];
    const char *end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out += std::string_view(digits, static_cast<std::size_t>(end - digits));
}

// Inlined into each column, where the kind of most cells is known. `Out` is
// the output itself or a row put together first (RowBytes).
template <typename Out>
[[gnu::always_inline]] inline void AppendCsvCell(Out &out, const Cell &cell)
{
    switch (cell.kind) {
    case Cell::Kind::Missing:
        break;
    case Cell::Kind::Word:
        out += cell.text;
        break;
    case Cell::Kind::Text:
        AddCsvField(out, cell.text);
        break;
    case Cell::Kind::Report:
        AddCsvField(out, vcl::ErrorReportText(cell.text));
        break;
    case Cell::Kind::Flag:
        out += cell.number != 0 ? '1' : '0';
        break;
    case Cell::Kind::Number:
        AppendNumber(out, cell.number);
        break;
    }
}

// One column of a CSV row. The column is known when compiling, so its reader
// is called directly: the table costs the row writing nothing.
template <std::size_t I, typename Out>
void AppendCsvColumn(Out &out, const RowResult &row, const OutputOptions &options)
{
    constexpr OutputColumn column = kColumns[I];
    if (!Wanted(column.set, options))
        return;
    if constexpr (I != 0)
        out += ',';
    AppendCsvCell(out, column.value(row));
}

template <std::size_t First, typename Out, std::size_t... I>
void AppendCsvColumns(Out &out, const RowResult &row, const OutputOptions &options, std::index_sequence<I...>)
{
    (AppendCsvColumn<First + I>(out, row, options), ...);
}

// The columns every row has come first, then those the options add. The
// latter are written apart, so that the plain row stays small enough for
// the compiler to inline all its appends.
constexpr std::size_t CountAlwaysColumns()
{
    std::size_t count = 0;
    while (count < kColumns.size() && kColumns[count].set == ColumnSet::Always)
        ++count;
    for (std::size_t i = count; i < kColumns.size(); ++i) {
        if (kColumns[i].set == ColumnSet::Always)
            return 0;  // out of place: fails the assertion below
    }
    return count;
}
constexpr std::size_t kAlwaysColumns = CountAlwaysColumns();
static_assert(kAlwaysColumns > 0, "the columns every row has come first");

[[gnu::noinline]] void AppendOptionColumns(std::string &out, const RowResult &row, const OutputOptions &options)
{
    AppendCsvColumns<kAlwaysColumns>(out, row, options, std::make_index_sequence<kColumns.size() - kAlwaysColumns>());
}

}  // namespace

std::string BatchOutputHeader(const OutputOptions &options)
{
    std::string header;
    for (const OutputColumn &column : kColumns) {
        if (!Wanted(column.set, options))
            continue;
        if (!header.empty())
            header += ',';
        header += column.name;
    }
    return header;
}

// The columns every row has, written the general way: for a row whose
// fields need quotes or do not fit RowBytes.
[[gnu::noinline]] void AppendAlwaysColumns(std::string &out, const RowResult &row, const OutputOptions &options)
{
    AppendCsvColumns<0>(out, row, options, std::make_index_sequence<kAlwaysColumns>());
}

// Flattened: the plain row is the batch's hot path, and the compiler would
// otherwise call out for each comma. It is put together on the stack first.
[[gnu::flatten]] void AppendCsvRow(std::string &out, const RowResult &row, const OutputOptions &options)
{
    RowBytes bytes;
    AppendCsvColumns<0>(bytes, row, options, std::make_index_sequence<kAlwaysColumns>());
    if (bytes.Spilled()) {
        AppendAlwaysColumns(out, row, options);
    } else {
        out += bytes.Text();
    }
    if (options.more || options.allSolutions)
        AppendOptionColumns(out, row, options);
    out += '\n';
}

void AppendJsonLine(std::string &out, const RowResult &row, const OutputOptions &options)
{
    // The members are put in one after another: the names are different, so
    // no member needs looking up, and room for all is taken at once.
    nlohmann::ordered_json::object_t members;
    members.reserve(kColumns.size());
    for (const OutputColumn &column : kColumns) {
        if (!Wanted(column.set, options))
            continue;
        const Cell cell = column.value(row);
        switch (cell.kind) {
        case Cell::Kind::Missing:
            break;
        case Cell::Kind::Word:
        case Cell::Kind::Text:
            members.emplace_back(column.name, cell.text);
            break;
        case Cell::Kind::Report:
            members.emplace_back(column.name, vcl::ErrorReportText(cell.text));
            break;
        case Cell::Kind::Flag:
            members.emplace_back(column.name, cell.number != 0);
            break;
        case Cell::Kind::Number:
            members.emplace_back(column.name, cell.number);
            break;
        }
    }
    const nlohmann::ordered_json object(std::move(members));
    // Field texts are bytes as typed: a byte that is not UTF-8 becomes U+FFFD
    // rather than making the line invalid JSON.
    out += object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    out += '\n';
}

void AppendTextReport(std::string &out, const RowResult &row)
{
    // Every field caption is at most seven characters, so a tab lines the
    // fields' values up.
    for (const OutputColumn &column : kColumns) {
        if (column.caption.empty())
            continue;
        const Cell cell = (column.shown ? column.shown : column.value)(row);
        switch (cell.kind) {
        case Cell::Kind::Missing:
            break;
        case Cell::Kind::Flag:
            if (cell.number != 0) {
                out += column.caption;
                out += '\n';
            }
            break;
        case Cell::Kind::Word:
        case Cell::Kind::Text:
            out += column.caption;
            out += '\t';
            out += cell.text;
            out += '\n';
            break;
        case Cell::Kind::Report:
        case Cell::Kind::Number:
            break;  // the message and the solution are not in the report
        }
    }
}

std::string_view ColumnName(Field field)
{
    return kColumns[kFirstFieldColumn + static_cast<std::size_t>(field)].name;
}

}  // namespace keskor::solve_cli
