// Window-free rules of the layer: the error report's final period, where a
// dialog goes, which letter a caption underlines and how a caption reads.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Events.h"

namespace {

struct ReportCase {
    const char *message;
    const char *shown;
};

// Each case prints what it is given and what it expects, so that the
// test's name reads the same on every run: quoted, on one line, line breaks
// as \r and \n, other control characters and bytes above 127 as \xHH.
std::string Quoted(const char *text)
{
    std::string out = "\"";
    for (; *text != '\0'; ++text) {
        // A plain char may be signed, which would make a byte such as 0xC3 negative: it would fall
        // into the wrong range and give a negative index into kHex.
        const auto byte = static_cast<unsigned char>(*text);
        if (byte == '\r' || byte == '\n') {
            out += byte == '\r' ? "\\r" : "\\n";
        } else if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') {
            constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            // High half first, then low half: 0xC3 gives \xC3. The quote becomes \x22 and the
            // backslash \x5C, so neither can be taken for part of the surrounding text.
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out + "\"";
}

// GoogleTest finds this through the argument's namespace, so it has to stay beside ReportCase.
// Without it the struct's raw bytes would be printed, and those are pointers that can change from
// run to run.
void PrintTo(const ReportCase &c, std::ostream *os)
{
    *os << Quoted(c.message) << " -> " << Quoted(c.shown);
}

class ErrorReportText : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ErrorReportText, AppendsPeriodOnlyAfterCharactersSortingAfterIt)
{
    // The qualifier is required, because the bare name means the fixture class above.
    EXPECT_EQ(vcl::ErrorReportText(GetParam().message), GetParam().shown);
}

// The last character is compared with the period, 0x2E. "!" (0x21), ")" (0x29), "," (0x2C) and "-"
// (0x2D) lie below it and add nothing; "/" (0x2F), digits and letters lie above it and get a
// period. A text already ending in a period and an empty text stay as they are.
INSTANTIATE_TEST_SUITE_P(Cases, ErrorReportText,
                         ::testing::Values(ReportCase{"'abc' is not a valid floating point value",
                                                      "'abc' is not a valid floating point value."},
                                           ReportCase{"Floating point overflow", "Floating point overflow."},
                                           ReportCase{"Sin(b)=1.5", "Sin(b)=1.5."},  // digit
                                           ReportCase{"That is not a real triangle!", "That is not a real triangle!"},
                                           ReportCase{"(see above)", "(see above)"},  // ")" sorts before "."
                                           ReportCase{"Done.", "Done."},
                                           ReportCase{"a,", "a,"},                           // "," sorts before "."
                                           ReportCase{"a-", "a-"}, ReportCase{"a/", "a/."},  // "/" sorts after "."
                                           ReportCase{"", ""}, ReportCase{"caf\xC3\xA9", "caf\xC3\xA9."}),
                         [](const auto &info) {
                             // Test names must be unique and may hold no punctuation, so the index
                             // is used instead of the message.
                             return "Case" + std::to_string(info.index);
                         });  // bytes above 127 sort after "."

struct PlaceCase {
    int x, y;
    vcl::ScreenPoint expected;
};

void PrintTo(const PlaceCase &c, std::ostream *os)
{
    *os << "(" << c.x << ", " << c.y << ") -> (" << c.expected.x << ", " << c.expected.y << ")";
}

class DialogPlace : public ::testing::TestWithParam<PlaceCase> {};

// A 200 x 100 dialog on a 1024 x 768 screen whose usable area starts at (0, 20).
TEST_P(DialogPlace, NegativeCoordinateKeepsCentredValue)
{
    const PlaceCase &c = GetParam();
    // Centred values come from the usable area: x = 0 + (1024 - 200) / 2 = 412 and y = 20 + (748 -
    // 100) / 2 = 344.
    EXPECT_EQ(vcl::DialogPlace(c.x, c.y, 200, 100, 0, 20, 1024, 748), c.expected);
}

// Each axis is decided by itself. Zero counts as a given coordinate, even though y = 0 lies above
// the usable area, and -300 means the same as -1.
INSTANTIATE_TEST_SUITE_P(Cases, DialogPlace,
                         ::testing::Values(PlaceCase{338, 221, {338, 221}}, PlaceCase{0, 0, {0, 0}},
                                           PlaceCase{-1, 221, {412, 221}}, PlaceCase{-300, 221, {412, 221}},
                                           PlaceCase{308, -1, {308, 344}}, PlaceCase{-1, -1, {412, 344}}),
                         [](const auto &info) { return "Case" + std::to_string(info.index); });

struct AcceleratorCase {
    const char *caption;
    // Zero stands for a caption without an accelerator.
    char letter;
};

void PrintTo(const AcceleratorCase &c, std::ostream *os)
{
    *os << Quoted(c.caption) << " -> ";
    // Writing the zero itself would put a NUL character into the printed case.
    if (c.letter == 0)
        *os << "none";
    else
        *os << c.letter;
}

class CaptionAccelerator : public ::testing::TestWithParam<AcceleratorCase> {};

TEST_P(CaptionAccelerator, IsTheUpperCasedLetterAfterASingleAmpersand)
{
    EXPECT_EQ(vcl::CaptionAccelerator(GetParam().caption), GetParam().letter);
}

// A doubled ampersand is a literal one and is consumed as a pair, so "A && &B" goes on to find B.
// An ampersand at the very end has no letter after it.
INSTANTIATE_TEST_SUITE_P(Cases, CaptionAccelerator,
                         ::testing::Values(AcceleratorCase{"Side &A", 'A'}, AcceleratorCase{"Calc&ulate", 'U'},
                                           AcceleratorCase{"Angle a", 0}, AcceleratorCase{"A && B", 0},
                                           AcceleratorCase{"A && &B", 'B'}, AcceleratorCase{"trailing &", 0},
                                           AcceleratorCase{"", 0}),
                         [](const auto &info) { return "Case" + std::to_string(info.index); });

struct CaptionTextCase {
    const char *caption;
    const char *text;
};

void PrintTo(const CaptionTextCase &c, std::ostream *os)
{
    *os << Quoted(c.caption) << " -> " << Quoted(c.text);
}

class CaptionText : public ::testing::TestWithParam<CaptionTextCase> {};

TEST_P(CaptionText, DropsAcceleratorMarksAndReadsLineBreaksAsLineFeeds)
{
    EXPECT_EQ(vcl::CaptionText(GetParam().caption), GetParam().text);
}

// Pairs are taken from the left: in "A &&& B" the first two ampersands give one and the third is
// dropped as a mark, leaving "A & B". A final single ampersand marks nothing and stays. Only the
// pair \r\n turns into \n; a lone \r is kept.
INSTANTIATE_TEST_SUITE_P(Cases, CaptionText,
                         ::testing::Values(CaptionTextCase{"Side &A", "Side A"}, CaptionTextCase{"Height:", "Height:"},
                                           CaptionTextCase{"A && B", "A & B"}, CaptionTextCase{"A &&& B", "A & B"},
                                           CaptionTextCase{"trailing &", "trailing &"}, CaptionTextCase{"&", "&"},
                                           CaptionTextCase{"Enter:\r\nSide A\r\nSide B", "Enter:\nSide A\nSide B"},
                                           CaptionTextCase{"lone\rcarriage\nreturn\r", "lone\rcarriage\nreturn\r"},
                                           CaptionTextCase{"", ""}),
                         [](const auto &info) { return "Case" + std::to_string(info.index); });

}  // namespace
