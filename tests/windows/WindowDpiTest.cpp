// The windows at 96, 120, 144 and 192 pixels per inch: every control where
// the design puts it, scaled, inside its window, and every text inside its
// box, with the window font and with the face that stands in for it.
// The windows are made at the system's density (the Wine prefix's
// LogPixels) and told of each other density as a move to another monitor
// would (WM_DPICHANGED). Each measurement is printed, for the record.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "About/About.h"
#include "DrawingWindow/DrawingWindow.h"
#include "Unit1/Unit1.h"
#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/win32/Peers.h"

namespace {

using vcl::win32::HolderOf;
using vcl::win32::PeerOf;
using vcl::win32::ToDevice;

// The longest result the fields show in the tests of the window.
constexpr wchar_t kLongResult[] = L"36.86989764584";

enum class Face {
    StandIn,     // the prefix's fonts: no "MS Sans Serif"
    WindowFace,  // Wine's own "MS Sans Serif" added to the process
};

std::string Narrow(const std::wstring &text)
{
    std::string narrow;
    for (const wchar_t c : text) {
        if (c != L'\r')
            narrow += c == L'\n' ? '|' : c < 0x80 ? static_cast<char>(c) : '?';
    }
    return narrow;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return name;
}

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A window's rectangle in its parent's client coordinates.
RECT PlaceOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

// What a text takes drawn with its window's font, wrapped at `width` where
// the control wraps (the accelerator marks hidden, as the controls draw
// them): the width the text is laid out in, and how far down its ink goes.
struct Drawn {
    int width;
    int inkBottom;
};

Drawn DrawnText(HWND window, const std::wstring &text, int width, bool wrap)
{
    const UINT flags = wrap ? DT_WORDBREAK : DT_SINGLELINE;
    constexpr int kCanvasWidth = 2000;
    constexpr int kCanvasHeight = 200;
    HDC screen = GetDC(window);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kCanvasWidth;
    info.bmiHeader.biHeight = -kCanvasHeight;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    PatBlt(dc, 0, 0, kCanvasWidth, kCanvasHeight, WHITENESS);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    RECT layout{0, 0, wrap ? width : kCanvasWidth, 0};
    DrawTextW(dc, text.c_str(), -1, &layout, DT_CALCRECT | flags);
    RECT area{0, 0, wrap ? width : kCanvasWidth, kCanvasHeight};
    DrawTextW(dc, text.c_str(), -1, &area, flags | DT_NOCLIP);
    GdiFlush();
    int inkBottom = 0;
    const auto *pixels = static_cast<const DWORD *>(bits);
    for (int row = 0; row < kCanvasHeight; ++row) {
        for (int column = 0; column < kCanvasWidth; ++column) {
            if ((pixels[row * kCanvasWidth + column] & 0xFFFFFF) != 0xFFFFFF) {
                inkBottom = row + 1;
                break;
            }
        }
    }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(window, screen);
    return {layout.right, inkBottom};
}

// How wide the room is for the text inside a control's window at `dpi`.
int TextRoom(HWND window, int dpi)
{
    RECT client{};
    GetClientRect(window, &client);
    const std::wstring name = ClassOf(window);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    if (_wcsicmp(name.c_str(), L"Edit") == 0) {
        RECT format{};
        SendMessageW(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        return format.right - format.left;
    }
    if (_wcsicmp(name.c_str(), L"Button") == 0) {
        switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            // The caption starts a little way in and stops as far from the end.
            return client.right - 2 * ToDevice(8, dpi);
        case BS_RADIOBUTTON:
            // After the circle and the gap beside it.
            return client.right - ToDevice(12 + 4, dpi);
        case BS_OWNERDRAW:
            // After the tick and its gap (the OK button).
            return client.right - ToDevice(11 + 4, dpi) - 2 * ToDevice(3, dpi);
        default:
            return client.right - 2 * ToDevice(3, dpi);
        }
    }
    return client.right;
}

std::string FaceOf(HWND window)
{
    HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return Narrow(face) + " " + std::to_string(metrics.tmHeight - metrics.tmInternalLeading);
}

struct Measured {
    std::string form;
    std::string face;
    std::string text;
    RECT place;
    int drawnWidth;
    int inkBottom;
    int roomWidth;
    int roomHeight;
};

// Checks every window of every control of the form at `dpi`: where it is,
// that it lies inside the form, and that its text fits.
std::vector<Measured> CheckForm(vcl::TForm &form, int dpi)
{
    std::vector<Measured> measured;
    const std::string formName = form.Name();
    const vcl::win32::FormPeer &peer = PeerOf(form);
    EXPECT_EQ(peer.dpi, dpi) << formName;
    RECT client{};
    GetClientRect(peer.Window(), &client);
    EXPECT_GE(client.right, ToDevice(peer.clientWidth, dpi)) << formName;
    EXPECT_GE(client.bottom, ToDevice(peer.clientHeight, dpi)) << formName;
    // Below the system's density Wine keeps a frame as wide as its caption
    // needs at the system's density.
    if (dpi >= vcl::win32::SystemDpi()) {
        EXPECT_EQ(client.right, ToDevice(peer.clientWidth, dpi)) << formName;
        EXPECT_EQ(form.ClientWidth(), peer.clientWidth) << formName << ": the design's width, read back";
    }
    for (vcl::TControl *control : form.Controls()) {
        const vcl::win32::WindowHolder &holder = HolderOf(*control);
        const std::string where = formName + "." + control->Name();
        // The control's own window: the design's rectangle, scaled.
        const RECT own = PlaceOf(holder.Window());
        EXPECT_NEAR(own.left, control->Left() * dpi / 96.0, 1) << where;
        EXPECT_NEAR(own.top, control->Top() * dpi / 96.0, 1) << where;
        EXPECT_NEAR(own.right - own.left, control->Width() * dpi / 96.0, 1) << where;
        EXPECT_NEAR(own.bottom - own.top, control->Height() * dpi / 96.0, 1) << where;
        for (HWND window : holder.Windows()) {
            const RECT place = PlaceOf(window);
            EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= client.right &&
                        place.bottom <= client.bottom)
                << where << " lies outside the form";
            if (window != holder.Window()) {  // a radio group's items lie within its box
                EXPECT_TRUE(place.left >= own.left && place.top >= own.top && place.right <= own.right &&
                            place.bottom <= own.bottom)
                    << where << " item outside its box";
            }
            std::wstring text = TextOf(window);
            if (_wcsicmp(ClassOf(window).c_str(), L"Edit") == 0) {
                SetWindowTextW(window, kLongResult);
                text = kLongResult;
            }
            if (text.empty() || ClassOf(window) == L"KeskorPaintBox")
                continue;
            RECT inner{};
            GetClientRect(window, &inner);
            const int room = TextRoom(window, dpi);
            const bool wraps = _wcsicmp(ClassOf(window).c_str(), L"Static") == 0 &&
                               (GetWindowLongPtrW(window, GWL_STYLE) & SS_TYPEMASK) != SS_LEFTNOWORDWRAP;
            const Drawn drawn = DrawnText(window, text, room, wraps);
            const int roomHeight = inner.bottom;
            EXPECT_LE(drawn.width, room) << where << " \"" << Narrow(text) << "\" is cut at the right";
            EXPECT_LE(drawn.inkBottom, roomHeight) << where << " \"" << Narrow(text) << "\" is cut at the bottom";
            measured.push_back(
                {formName, FaceOf(window), Narrow(text), place, drawn.width, drawn.inkBottom, room, roomHeight});
        }
    }
    return measured;
}

void Print(int dpi, Face face, const std::vector<Measured> &measured)
{
    for (const Measured &m : measured)
        std::printf("dpi %3d %-11s %-10s %-32s %-24s at %4ld,%4ld %4ldx%-3ld text %4dx%-3d room %4dx%d\n", dpi,
                    face == Face::WindowFace ? "window-face" : "stand-in", m.form.c_str(), m.text.c_str(),
                    m.face.c_str(), m.place.left, m.place.top, m.place.right - m.place.left,
                    m.place.bottom - m.place.top, m.drawnWidth, m.inkBottom, m.roomWidth, m.roomHeight);
}

const wchar_t kWindowFaceFile[] = L"Z:\\usr\\share\\wine\\fonts\\sserife.fon";

struct Density {
    int dpi;  // 0: the system's, as the windows start
    Face face;
};

// The main window, the About window and the drawing window, as the program
// makes them, with the face under test. Wine keeps the fonts it has made
// for the life of the process: each face is tested in a process of its own.
class AtDensity : public testing::TestWithParam<Density> {
protected:
    void SetUp() override
    {
        if (GetParam().face == Face::WindowFace) {
            faceAdded_ = AddFontResourceExW(kWindowFaceFile, FR_PRIVATE, nullptr) != 0;
            if (!faceAdded_)
                GTEST_SKIP() << "no sserife.fon (Debian package fonts-wine)";
        }
        vcl::Application->CreateForm(Form1);
        vcl::Application->CreateForm(frmAbout);
        Form1->Show();
        Form1->mnuViewDrawing->Click();
        ASSERT_NE(Form1->frmDrawing, nullptr);
    }

    void TearDown() override
    {
        delete frmAbout;
        frmAbout = nullptr;
        delete Form1;
        Form1 = nullptr;
        if (faceAdded_)
            RemoveFontResourceExW(kWindowFaceFile, FR_PRIVATE, nullptr);
    }

    std::vector<vcl::TForm *> Forms() const { return {Form1, frmAbout, Form1->frmDrawing}; }

    // Tells every window it now shows at `dpi`, with the frame scaled as
    // the system suggests it.
    void MoveToDensity(int dpi)
    {
        for (vcl::TForm *form : Forms()) {
            const vcl::win32::FormPeer &peer = PeerOf(*form);
            RECT frame{};
            GetWindowRect(peer.Window(), &frame);
            RECT suggested{frame.left, frame.top, frame.left + MulDiv(frame.right - frame.left, dpi, peer.dpi),
                           frame.top + MulDiv(frame.bottom - frame.top, dpi, peer.dpi)};
            SendMessageW(peer.Window(), 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi),
                         reinterpret_cast<LPARAM>(&suggested));
        }
    }

    void CheckAll(int dpi, bool print)
    {
        for (vcl::TForm *form : Forms()) {
            const std::vector<Measured> measured = CheckForm(*form, dpi);
            if (print)
                Print(dpi, GetParam().face, measured);
        }
    }

private:
    bool faceAdded_ = false;
};

TEST_P(AtDensity, EveryControlAndTextInsideItsBox)
{
    const int system = vcl::win32::SystemDpi();
    const int dpi = GetParam().dpi;
    if (dpi == 0) {
        // What the prefix's LogPixels makes: the windows start at that density.
        std::printf("system density: %d\n", system);
        CheckAll(system, true);
        return;
    }
    MoveToDensity(dpi);
    CheckAll(dpi, true);
    // And back: nothing drifts from the design by rounding.
    MoveToDensity(system);
    CheckAll(system, false);
}

const Density kDensities[] = {
    {0, Face::StandIn},      {96, Face::StandIn},     {120, Face::StandIn},   {144, Face::StandIn},
    {192, Face::StandIn},    {0, Face::WindowFace},   {96, Face::WindowFace}, {120, Face::WindowFace},
    {144, Face::WindowFace}, {192, Face::WindowFace},
};

INSTANTIATE_TEST_SUITE_P(Densities, AtDensity, testing::ValuesIn(kDensities),
                         [](const testing::TestParamInfo<Density> &info) {
                             return (info.param.dpi == 0 ? std::string("system") : std::to_string(info.param.dpi)) +
                                    (info.param.face == Face::WindowFace ? "_window_face" : "_stand_in");
                         });

}  // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Keskor");
    return RUN_ALL_TESTS();
}
