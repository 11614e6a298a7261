// Parsing the command line: the forms that are accepted, and the usage
// errors.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/solve/CommandLine.h"
#include "tools/solve/Usage.h"

namespace {

using keskor::solve_cli::CommandLine;
using keskor::solve_cli::ParseCommandLine;
using Action = CommandLine::Action;
using keskor::solver::Base;
using keskor::solver::Mode;

// Arguments start at the mode or first option, without a program name. The separator stands in for
// the user's default, and fixing it to a point keeps the expected results the same whatever locale
// the tests run in.
CommandLine Parse(std::vector<std::string_view> args, const std::string &separator = ".")
{
    return ParseCommandLine(args, separator);
}

TEST(CommandLine, OneTriangleTakesModeAndThreeValues)
{
    const CommandLine line = Parse({"ssa", "6", "7", "25"});
    // ASSERT rather than EXPECT: with any other action the checks on the triangle below would only
    // add noise, and the parser's own message says why it refused.
    ASSERT_EQ(line.action, Action::OneTriangle) << line.error;
    EXPECT_EQ(line.one.mode, Mode::SSA);
    // No --base was given, so this is the default.
    EXPECT_EQ(line.one.base, Base::A);
    // The values are compared as text, since the command line hands them on as typed.
    EXPECT_EQ(line.one.values, (std::array<std::string, 3>{"6", "7", "25"}));
    EXPECT_EQ(line.format.decimalSeparator, ".");
}

// Every mode of the mode table is taken in either case, and the usage
// reminder and --help name each one.
TEST(CommandLine, TakesEveryModeOfTheTableAndItsTextsNameThem)
{
    for (const keskor::solver::ModeRow &row : keskor::solver::kModeTable) {
        std::string lower(row.name);
        // Plain offset arithmetic, such as 'S' - 'A' + 'a' = 's'. It holds only while the table's
        // names are made of capitals A to Z; a digit or hyphen would turn into some other
        // character.
        for (char &c : lower)
            c = static_cast<char>(c - 'A' + 'a');
        for (const std::string_view name : {row.name, std::string_view(lower)}) {
            const CommandLine line = Parse({name, "1", "1", "1"});
            ASSERT_EQ(line.action, Action::OneTriangle) << name << ": " << line.error;
            EXPECT_EQ(line.one.mode, row.mode) << name;
        }
        EXPECT_NE(keskor::solve_cli::UsageText().find(lower), std::string_view::npos) << lower;
        // The help must give the mode a line of its own, indented by two spaces and followed by
        // two more, so a mention in running text does not count.
        EXPECT_NE(keskor::solve_cli::HelpText().find("\n  " + lower + "  "), std::string_view::npos) << lower;
    }
}

TEST(CommandLine, OptionsGoAnywhereAndTakeTheirValueEitherWay)
{
    // Both spellings must give the same result. They also show that "-2" is taken as a value
    // although it starts with a dash, that the base may be in lower case, and that the three
    // values keep their order when options stand between them.
    for (const std::vector<std::string_view> &args :
         {std::vector<std::string_view>{"--base", "c", "SAA", "1", "-2", "3", "--decimal-separator", ","},
          std::vector<std::string_view>{"saa", "--base=C", "1", "--decimal-separator=,", "-2", "3"}}) {
        const CommandLine line = Parse(args);
        ASSERT_EQ(line.action, Action::OneTriangle) << line.error;
        EXPECT_EQ(line.one.mode, Mode::SAA);
        EXPECT_EQ(line.one.base, Base::C);
        EXPECT_EQ(line.one.values, (std::array<std::string, 3>{"1", "-2", "3"}));
        EXPECT_EQ(line.format.decimalSeparator, ",");
    }
}

TEST(CommandLine, DoubleDashEndsTheOptions)
{
    // Without the "--", the "-h" could ask for help; after it, both option names are plain values
    // and make up the three that a triangle needs.
    const CommandLine line = Parse({"sss", "--", "--base", "-h", "3"});
    ASSERT_EQ(line.action, Action::OneTriangle) << line.error;
    EXPECT_EQ(line.one.values, (std::array<std::string, 3>{"--base", "-h", "3"}));
}

TEST(CommandLine, DefaultSeparatorIsTheUsers)
{
    EXPECT_EQ(Parse({"sss", "1", "1", "1"}, ",").format.decimalSeparator, ",");
    // These two bytes are one character in UTF-8, the Arabic decimal separator U+066B, so the
    // length rule counts characters and not bytes.
    EXPECT_EQ(Parse({"sss", "1", "1", "1"}, "\xD9\xAB").format.decimalSeparator, "\xD9\xAB");
    EXPECT_EQ(Parse({"--decimal-separator", "\xD9\xAB", "--batch"}).format.decimalSeparator, "\xD9\xAB");
}

TEST(CommandLine, BatchReadsStandardInputOrOneFile)
{
    const CommandLine stdinLine = Parse({"--batch"});
    ASSERT_EQ(stdinLine.action, Action::Batch);
    // A lone dash stands for standard input when no file is named.
    EXPECT_EQ(stdinLine.batchFile, "-");
    const CommandLine fileLine = Parse({"--batch", "rows.csv"});
    ASSERT_EQ(fileLine.action, Action::Batch);
    EXPECT_EQ(fileLine.batchFile, "rows.csv");
}

TEST(CommandLine, HelpAnswersWhenReachedBeforeAnError)
{
    EXPECT_EQ(Parse({"--help"}).action, Action::Help);
    // Only one of the three values is there, yet help wins: the number of values is judged after
    // the arguments have been read.
    EXPECT_EQ(Parse({"sss", "1", "-h"}).action, Action::Help);
    EXPECT_EQ(Parse({"--bogus", "--help"}).action, Action::UsageError);  // read in order
}

struct UsageCase {
    // Views into string literals, which live as long as the program; a case built from a temporary
    // string would leave them dangling.
    std::vector<std::string_view> args;
    std::string error;
};

// The arguments, so that the test's name reads the same on every run.
void PrintTo(const UsageCase &c, std::ostream *os)
{
    *os << "keskor-solve";
    // Each argument is printed quoted and escaped, so an empty one or a tab can still be seen.
    for (const std::string_view arg : c.args)
        *os << ' ' << ::testing::PrintToString(std::string(arg).c_str());
}

class CommandLineUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CommandLineUsageTest, IsAUsageError)
{
    const CommandLine line = Parse(GetParam().args);
    EXPECT_EQ(line.action, Action::UsageError);
    EXPECT_EQ(line.error, GetParam().error);
}

// An option's name is reported only up to its "=", with control bytes escaped. Among the
// separators, "\xD9" is the first half of a two-byte character and "\xC0\xAE" an overlong form of
// the point; neither is valid UTF-8. The tests are named by index because the arguments hold
// characters that a test name cannot, so a case inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineUsageTest,
    ::testing::Values(
        UsageCase{{}, "no mode given"},
        UsageCase{{"abc", "1", "2", "3"}, "unknown mode 'abc' (sss, ssa, saa, sas or asa)"},
        UsageCase{{"sss", "1", "2"}, "a triangle needs a mode and three values"},
        UsageCase{{"sss", "1", "2", "3", "4"}, "a triangle needs a mode and three values"},
        UsageCase{{"--base", "D", "sss", "1", "2", "3"}, "unknown base 'D' (A, B or C)"},
        UsageCase{{"sss", "1", "2", "3", "--base"}, "--base needs a value"},
        UsageCase{{"--frobnicate", "sss"}, "unknown option '--frobnicate'"},
        UsageCase{{"--bad\x1b[2J=1"}, "unknown option '--bad\\x1b[2J'"},
        UsageCase{{"--batch", "a.csv", "b.csv"}, "--batch reads one file at most"},
        UsageCase{{"--batch", "--base", "A"}, "--base is for one triangle; a batch gives the base in each row"},
        UsageCase{{"--decimal-separator", "", "sss", "1", "2", "3"},
                  "the decimal separator must be a single character"},
        UsageCase{{"--decimal-separator", ".,", "--batch"}, "the decimal separator must be a single character"},
        UsageCase{{"--decimal-separator", "\xD9", "--batch"}, "the decimal separator must be a single character"},
        UsageCase{{"--decimal-separator", "\xC0\xAE", "--batch"}, "the decimal separator must be a single character"},
        UsageCase{{"--decimal-separator", "\t", "--batch"}, "the decimal separator cannot be a control character"},
        UsageCase{{"--decimal-separator", "5", "--batch"},
                  "the decimal separator cannot be a digit, a sign, \"E\" or a blank"},
        UsageCase{{"--decimal-separator", "e", "--batch"},
                  "the decimal separator cannot be a digit, a sign, \"E\" or a blank"},
        // XML cannot hold these, so a drawing could not show the numbers.
        UsageCase{{"--decimal-separator", "\xEF\xBF\xBE", "--batch"}, "the decimal separator cannot be a noncharacter"},
        UsageCase{{"--decimal-separator", "\xEF\xB7\x90", "--batch"},
                  "the decimal separator cannot be a noncharacter"}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

}  // namespace
