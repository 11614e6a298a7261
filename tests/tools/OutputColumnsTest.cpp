// The output's columns come from one table: the CSV header, the CSV row, the
// JSON object and the help must name the same columns in the same order.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tools/solve/ColumnNames.h"
#include "tools/solve/OutputColumns.h"
#include "tools/solve/SolvedOutput.h"
#include "tools/solve/Usage.h"

namespace {

using keskor::solve_cli::OutputOptions;
using keskor::solve_cli::SolvedTriangle;
using keskor::solver::Field;
using keskor::solver::Mode;

// Solves a triangle from three sides, writes it as a CSV row and as a JSON object, and compares
// both with the header that BatchOutputHeader gives for the same options. That header is also the
// reference for the help text. Solve fixes sides B and C at 4 and 5 and lets side A vary, from a
// finished right triangle to an empty field that stops the solver. Split and JsonKeys take the
// written lines apart again, independently of the code that wrote them.
const keskor::numeric::NumberFormat kPoint{"."};

std::vector<std::string> Split(const std::string &line)
{
    // Begins with one empty part, so a line with n commas gives n + 1 parts and empty columns at
    // the end are counted: "a,," gives three. Quotes have no meaning here, so it suits lines whose
    // fields hold no comma.
    std::vector<std::string> parts(1);
    for (const char c : line) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::vector<std::string> JsonKeys(const std::string &line)
{
    // A name counts as a key when a colon follows its closing quote, which keeps the quoted values
    // out. The keys come in the order of the text, so comparing the lists checks the order too.
    static const std::regex key("\"([a-z_]+)\":");
    std::vector<std::string> keys;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), key); it != std::sregex_iterator(); ++it)
        keys.push_back((*it)[1]);
    return keys;
}

SolvedTriangle Solve(const std::string &a, const OutputOptions &options)
{
    keskor::solver::TriangleState input;
    input[Field::SideA] = a;
    input[Field::SideB] = "4";
    input[Field::SideC] = "5";
    SolvedTriangle first;
    std::optional<SolvedTriangle> second;
    // The second triangle is dropped, as three sides fix a single one.
    keskor::solve_cli::SolveWithOptions(Mode::SSS, input, kPoint, options, first, second);
    return first;
}

TEST(OutputColumns, RowAndObjectFollowTheHeader)
{
    // The four combinations of the two options that add columns. The designated initializers must
    // follow the order in which the members are declared.
    const OutputOptions optionSets[] = {
        {}, {.more = true}, {.allSolutions = true}, {.allSolutions = true, .more = true}};
    for (const OutputOptions &options : optionSets) {
        const std::string header = keskor::solve_cli::BatchOutputHeader(options);
        const std::vector<std::string> names = Split(header);
        // Keeps the choice of allSolutions, so the two headers differ by the further results alone
        // and the solution column is not taken for one of them.
        const std::vector<std::string> withoutMore =
            Split(keskor::solve_cli::BatchOutputHeader({.allSolutions = options.allSolutions}));
        // A finished row has every column; a row that stopped at an empty
        // field has no further results, which JSON leaves out.
        for (const std::string a : {"3", ""}) {
            SCOPED_TRACE(header + " side_a=" + a);
            const SolvedTriangle triangle = Solve(a, options);
            std::string row;
            keskor::solve_cli::AppendCsvRow(row, keskor::solve_cli::ResultOf(triangle), options);
            ASSERT_EQ(row.back(), '\n');
            row.pop_back();
            // CSV keeps the number of columns for a stopped row as well, with empty fields in
            // place of the missing results.
            EXPECT_EQ(Split(row).size(), names.size()) << row;

            std::string object;
            keskor::solve_cli::AppendJsonLine(object, keskor::solve_cli::ResultOf(triangle), options);
            std::vector<std::string> expected;
            for (const std::string &name : names) {
                // With an empty side A and more set, triangle.more is empty, so the nine names
                // from perimeter to height_c are not expected in the object, while the others
                // still are.
                const bool further = std::find(withoutMore.begin(), withoutMore.end(), name) == withoutMore.end();
                if (!further || triangle.more)
                    expected.push_back(name);
            }
            EXPECT_EQ(JsonKeys(object), expected) << object;
        }
    }
}

// Every length of a field comes out whole and in its place, a long one and
// one to quote included.
TEST(OutputColumns, FieldsOfEveryLengthAreWrittenWhole)
{
    std::vector<std::string> sides;
    // Leading zeros lengthen the text and leave the value at 3, so the row keeps its results while
    // side A grows: "3", "03", "003" and so on.
    for (std::size_t digits = 1; digits <= 40; ++digits)
        sides.push_back(std::string(digits - 1, '0') + "3");
    sides.push_back(std::string(600, '0') + "3");  // longer than the row's room
    sides.push_back(" 3");                         // quoted: a blank at its start
    for (const OutputOptions &options : {OutputOptions{}, OutputOptions{.more = true}}) {
        for (const std::string &side : sides) {
            SCOPED_TRACE(side.size());
            const SolvedTriangle triangle = Solve(side, options);
            ASSERT_EQ(triangle.outcome.kind, keskor::solver::Outcome::Kind::Finished);
            // Text already in the string must survive, since rows are appended to it. Its 7 bytes
            // are what substr(7) skips below.
            std::string row = "before\n";
            keskor::solve_cli::AppendCsvRow(row, keskor::solve_cli::ResultOf(triangle), options);
            const std::string quoted = side.front() == ' ' ? "\"" + side + "\"" : side;
            // The angles are taken from the state, as their digits are not the subject here. The
            // others are those of the 3, 4, 5 triangle: angle c 90, area 6, height 2 * 6 / 4 = 3
            // on base B, and 1 for the right angle.
            const std::string expected = "before\nok,," + quoted + ",4,5," + triangle.state[Field::AngleA] + "," +
                                         triangle.state[Field::AngleB] + ",90,6,3,B,1";
            ASSERT_EQ(row.substr(0, expected.size()), expected);
            EXPECT_EQ(Split(row.substr(7)).size(), Split(keskor::solve_cli::BatchOutputHeader(options)).size());
            EXPECT_EQ(row.back(), '\n');
        }
    }
}

TEST(OutputColumns, HelpNamesTheColumnsOfTheTable)
{
    const std::string help(keskor::solve_cli::HelpText());
    const std::string plain = keskor::solve_cli::BatchOutputHeader({});
    const std::string more = keskor::solve_cli::BatchOutputHeader({.more = true});
    EXPECT_NE(help.find("\n  " + std::string(keskor::solve_cli::kBatchInputHeader) + "\n"), std::string::npos);
    EXPECT_NE(help.find("\n  " + plain + "\n"), std::string::npos) << plain;
    // Skips the shared columns and the comma after them, because the help lists the further
    // results on a line of their own.
    EXPECT_NE(help.find("\n  " + more.substr(plain.size() + 1) + "\n"), std::string::npos) << more;
    // The solution number comes after the other columns, so adding it moves none of them.
    EXPECT_EQ(keskor::solve_cli::BatchOutputHeader({.allSolutions = true}), plain + ",solution");
}

}  // namespace
