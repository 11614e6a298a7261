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

}  // namespace
