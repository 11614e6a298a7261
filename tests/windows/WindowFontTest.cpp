// The window font on Windows: its own face where the system has it, and
// where it is missing a face in its place that takes no more room, so that
// results and notices stay inside their boxes.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "toolkit/win32/Win32Font.h"

namespace {

using vcl::TFont;
using vcl::win32::FontHandle;

struct Drawn {
    std::wstring face;
    int digits;    // "0123456789"
    int sentence;  // "This is a right triangle."
};

Drawn Draw(const FontHandle &font)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font.Get());
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SIZE digits{};
    SIZE sentence{};
    GetTextExtentPoint32W(dc, L"0123456789", 10, &digits);
    GetTextExtentPoint32W(dc, L"This is a right triangle.", 25, &sentence);
    SelectObject(dc, old);
    DeleteDC(dc);
    return {face, digits.cx, sentence.cx};
}

// The window's fonts and the room their bitmap strike takes.
struct Case {
    const char *name;
    TFont font;
    int digits;
    int sentence;
};
const Case kCases[] = {
    {"fields_8pt", TFont{}, 60, 102},
    {"notice_9pt_bold", TFont{.size = 9, .style = vcl::fsBold}, 70, 127},
    {"heading_13px_bold", TFont{.size = 10, .style = vcl::fsBold, .height = 13}, 80, 153},
    {"large_16px", TFont{.size = 12, .style = vcl::fsPlain, .height = 16}, 90, 152},
};

class WindowFont : public testing::TestWithParam<Case> {};

// The tests' Wine prefix has none of Wine's own fonts, so there the face
// given instead is measured: it must take no more room than the window font
// would, without being made needlessly small.
TEST_P(WindowFont, TakesNoMoreRoomThanTheWindowFont)
{
    const Case &c = GetParam();
    const Drawn drawn = Draw(FontHandle(c.font));
    RecordProperty("face", std::string(drawn.face.begin(), drawn.face.end()));
    EXPECT_LE(drawn.digits, c.digits);
    EXPECT_LE(drawn.sentence, c.sentence);
    EXPECT_GT(drawn.digits, c.digits / 2) << "made smaller than needed";
}

INSTANTIATE_TEST_SUITE_P(Strikes, WindowFont, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// With the window font at hand it is used as it is, at its own size.
TEST(WindowFont, OwnFaceIsUsedAsItIs)
{
    const wchar_t *file = L"Z:\\usr\\share\\wine\\fonts\\sserife.fon";
    if (AddFontResourceExW(file, FR_PRIVATE, nullptr) == 0)
        GTEST_SKIP() << "no sserife.fon (Debian package fonts-wine)";
    for (const Case &c : kCases) {
        const Drawn drawn = Draw(FontHandle(c.font));
        EXPECT_EQ(drawn.face, L"MS Sans Serif") << c.name;
        EXPECT_EQ(drawn.digits, c.digits) << c.name;
        EXPECT_EQ(drawn.sentence, c.sentence) << c.name;
    }
    RemoveFontResourceExW(file, FR_PRIVATE, nullptr);
}

// Away from 96 pixels per inch the room is the design's scaled: the face in
// the window font's place here, the window font itself below.
TEST(WindowFont, ScaledWithTheDensity)
{
    for (const int dpi : {120, 144, 192}) {
        for (const Case &c : kCases) {
            const Drawn drawn = Draw(FontHandle(c.font, dpi));
            EXPECT_LE(drawn.digits, MulDiv(c.digits, dpi, 96)) << c.name << " at " << dpi;
            EXPECT_LE(drawn.sentence, MulDiv(c.sentence, dpi, 96)) << c.name << " at " << dpi;
            EXPECT_GT(drawn.digits, c.digits / 2) << c.name << " at " << dpi << ": made smaller than needed";
        }
    }
}

// Wine keeps the fonts it has made for the process's life: this test adds
// the window font before it makes any (ctest runs each test on its own).
TEST(WindowFont, OwnFaceScaledWithTheDensity)
{
    const wchar_t *file = L"Z:\\usr\\share\\wine\\fonts\\sserife.fon";
    if (AddFontResourceExW(file, FR_PRIVATE, nullptr) == 0)
        GTEST_SKIP() << "no sserife.fon (Debian package fonts-wine)";
    // 8 points at 144 per inch: the 16-pixel strike, as wide as the design.
    // The strikes stop there: above, the outline companion stands in.
    const Drawn at144 = Draw(FontHandle(TFont{}, 144));
    EXPECT_EQ(at144.face, L"MS Sans Serif");
    EXPECT_EQ(at144.digits, 90);
    // At 192 no strike comes near 22 pixels.
    const Drawn at192 = Draw(FontHandle(TFont{}, 192));
    EXPECT_NE(at192.face, L"MS Sans Serif");
    EXPECT_LE(at192.digits, 120);
    EXPECT_GT(at192.digits, 90) << "no larger than the largest strike";
    // A box as tall as the 12-pixel link's text at 96 stays so at 144: a
    // smaller strike is taken than the 16-pixel one, whose lines are 20 high.
    const TFont link{.size = 9, .style = vcl::fsPlain, .height = 12};
    HDC dc = CreateCompatibleDC(nullptr);
    const FontHandle fitted(link, 144, 19);
    const HGDIOBJ old = SelectObject(dc, fitted.Get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_LE(metrics.tmHeight, 19);
    RemoveFontResourceExW(file, FR_PRIVATE, nullptr);
}

}  // namespace
