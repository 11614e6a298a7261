// A row's mode and base: every name in either case, and the near misses a
// word-wide or letter-index match could let through.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/solve/ModeBaseParsing.h"

namespace {

using keskor::solve_cli::ParseBase;
using keskor::solve_cli::ParseMode;
using keskor::solver::Base;
using keskor::solver::Mode;

TEST(ModeBaseParsing, TakesEveryModeInEitherCase)
{
    const struct {
        std::string text;
        Mode mode;
    } cases[] = {
        {"SSS", Mode::SSS}, {"sss", Mode::SSS}, {"SsA", Mode::SSA}, {"ssa", Mode::SSA}, {"SAA", Mode::SAA},
        {"saA", Mode::SAA}, {"sAs", Mode::SAS}, {"SAS", Mode::SAS}, {"asa", Mode::ASA}, {"AsA", Mode::ASA},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseMode(c.text), c.mode) << c.text;
}

TEST(ModeBaseParsing, RefusesWhatIsNotAModeName)
{
    // Bytes one bit away from a letter (a control byte, a high byte, a
    // digit), names cut short or run on, and a name's letters reordered.
    const std::vector<std::string> texts = {
        "",    "S",   "SS",  "SSSS", "SSAS", "AAS", "SSC", "S\x13S", "\xD3SS", "S3S", "SS\x01", std::string("S\0S", 3),
        "SS ", " SS", "ass", "XYZ",
    };
    for (const std::string &text : texts)
        EXPECT_EQ(ParseMode(text), std::nullopt) << ::testing::PrintToString(text);
}

TEST(ModeBaseParsing, TakesABaseLetterAndNothingElse)
{
    EXPECT_EQ(ParseBase("A"), Base::A);
    EXPECT_EQ(ParseBase("b"), Base::B);
    EXPECT_EQ(ParseBase("C"), Base::C);
    EXPECT_EQ(ParseBase("c"), Base::C);
    for (const std::string text : {"", "D", "d", "@", "`", "AB", "a ", "\xC1", "1"})
        EXPECT_EQ(ParseBase(text), std::nullopt) << ::testing::PrintToString(text);
}

}  // namespace
