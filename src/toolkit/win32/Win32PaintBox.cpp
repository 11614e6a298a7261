// The Windows side of the paint box: a child window that paints with GDI,
// through an off-screen bitmap so that a new picture never flickers.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "toolkit/Forms.h"
#include "toolkit/PaintBox.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/win32/Peers.h"
#include "toolkit/win32/Win32Text.h"

namespace vcl {

namespace win32 {

namespace {

// Runs one drawing routine, the box's Paint, against a GDI canvas for three destinations: the
// window, the clipboard and an in-memory picture. WM_PAINT draws into a bitmap compatible with the
// screen and copies it across; the other two go through PaintedDib, which draws into a DIB section
// and returns header and rows as plain bytes. Each time the size comes from the window's client
// area and the scale from the holding form's dpi, so Paint works in the design's pixels whatever
// the density. The window class has to be registered before the first window is made, which the
// peer's constructor brings about through its draft.
constexpr wchar_t kPaintBoxClass[] = L"KeskorPaintBox";

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

// A GDI object selected into a device context for the object's life.
class Selected {
public:
    // `owned` says whether the destructor also deletes the object: true for pens, brushes and
    // fonts made for one call, false for stock objects.
    Selected(HDC dc, HGDIOBJ object, bool owned) : dc_(dc), object_(object), owned_(owned)
    {
        previous_ = SelectObject(dc, object);
    }
    ~Selected()
    {
        // The old object goes back first, because GDI does not delete a pen or brush that is still
        // selected into a device context.
        SelectObject(dc_, previous_);
        if (owned_)
            DeleteObject(object_);
    }
    // A copy would restore and delete the same object a second time.
    Selected(const Selected &) = delete;
    Selected &operator=(const Selected &) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ previous_;
    bool owned_;
};

// A pen whose widths and dash lengths are in the design's pixels, drawn
// `scale` device pixels to each.
HPEN MakePen(const TPen &pen, double scale)
{
    LOGBRUSH brush{BS_SOLID, pen.color, 0};
    // At least one device pixel: a width of 0.4 at scale 1 would otherwise round to 0.
    const DWORD width = static_cast<DWORD>(std::max(Round(pen.width * scale), 1));
    if (pen.dashes.empty())
        return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, width, &brush, 0, nullptr);
    std::vector<DWORD> styles;
    for (const double length : pen.dashes)
        styles.push_back(static_cast<DWORD>(std::max(Round(length * scale), 1)));
    // Flat caps keep the gaps open. Round ones would lengthen each dash by half the pen's width at
    // both ends, so a gap of 2 under a pen of width 2 would close.
    return ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_ROUND, width, &brush,
                        static_cast<DWORD>(styles.size()), styles.data());
}

// Paints in the design's pixels on a device context of `dpi` pixels per
// inch: every length is scaled on the way.
class GdiCanvas final : public TCanvas {
public:
    // The size is in device pixels, and the context stays the caller's to delete. A dpi of twice
    // kDesignDpi gives a scale of 2, so 10 design pixels cover 20 on the device.
    GdiCanvas(HDC dc, int deviceWidth, int deviceHeight, int dpi)
        : dc_(dc), deviceWidth_(deviceWidth), deviceHeight_(deviceHeight), scale_(static_cast<double>(dpi) / kDesignDpi)
    {
        // Text then leaves what lies between its strokes; the default mode would fill a box behind
        // it with the background colour.
        SetBkMode(dc, TRANSPARENT);
    }

    int Width() const override { return Round(deviceWidth_ / scale_); }
    int Height() const override { return Round(deviceHeight_ / scale_); }
    void Clear(TColor color) override
    {
        // Already in device pixels, so not scaled. FillRect leaves out the right and bottom edges,
        // which makes these bounds cover the surface exactly.
        const RECT all{0, 0, deviceWidth_, deviceHeight_};
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    void Line(TPointF from, TPointF to, const TPen &pen) override { Polyline({from, to}, pen); }
    void Polyline(const std::vector<TPointF> &points, const TPen &pen) override
    {
        // Lives until the method returns, so the pen is still selected during the GDI call and is
        // deleted after it.
        const Selected selectedPen(dc_, MakePen(pen, scale_), true);
        const std::vector<POINT> corners = Corners(points);
        ::Polyline(dc_, corners.data(), static_cast<int>(corners.size()));
    }
    void Polygon(const std::vector<TPointF> &points, const TPen &pen, std::optional<TColor> fill) override
    {
        const Selected selectedPen(dc_, MakePen(pen, scale_), true);
        // Without a fill the stock null brush leaves the inside untouched; being a stock object,
        // it is not owned.
        const Selected selectedBrush(dc_, fill ? CreateSolidBrush(*fill) : GetStockObject(NULL_BRUSH),
                                     fill.has_value());
        const std::vector<POINT> corners = Corners(points);
        ::Polygon(dc_, corners.data(), static_cast<int>(corners.size()));
    }
    void Arc(TPointF centre, double radius, double startDegrees, double sweepDegrees, const TPen &pen) override
    {
        const Selected selectedPen(dc_, MakePen(pen, scale_), true);
        // Angles start at three o'clock. With centre (50, 50), radius 10 and scale 1, 0 degrees
        // gives (60, 50) and 90 degrees gives (50, 40), straight above.
        const auto along = [&](double degrees) {
            const double radians = degrees * std::numbers::pi / 180;
            // Counter-clockwise as seen: y grows downwards.
            return PointOf({centre.x + radius * std::cos(radians), centre.y - radius * std::sin(radians)});
        };
        const POINT start = along(startDegrees);
        const POINT end = along(startDegrees + sweepDegrees);
        const POINT topLeft = PointOf({centre.x - radius, centre.y - radius});
        const POINT bottomRight = PointOf({centre.x + radius, centre.y + radius});
        // The two end points alone do not tell which way round to go. From 0 degrees, a sweep of
        // -90 must run clockwise to the bottom; the other direction would draw the remaining 270
        // degrees.
        SetArcDirection(dc_, sweepDegrees > 0 ? AD_COUNTERCLOCKWISE : AD_CLOCKWISE);
        ::Arc(dc_, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, start.x, start.y, end.x, end.y);
    }
    void Text(TPointF at, const std::string &text, TTextAnchor anchor, const TFont &font) override
    {
        const std::wstring face = Widen(font.name);
        // A negative height asks for the height of the characters rather than of the whole cell. A
        // font height of 0 or less falls back to 13, which at scale 2 requests -26.
        const Selected selectedFont(dc_,
                                    CreateFontW(-Round((font.height > 0 ? font.height : 13) * scale_), 0, 0, 0,
                                                font.style.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                                ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str()),
                                    true);
        SetTextColor(dc_, font.color);
        TEXTMETRICW metrics{};
        // Measures the font selected above, so it has to follow the selection.
        GetTextMetricsW(dc_, &metrics);
        const UINT across = anchor == TTextAnchor::Start ? TA_LEFT : anchor == TTextAnchor::End ? TA_RIGHT : TA_CENTER;
        // The y given to TextOutW is the top of the cell, while `at` is its vertical middle, hence
        // half the height is taken off: at.y 20, scale 2 and a height of 30 give 40 - 15 = 25.
        SetTextAlign(dc_, across | TA_TOP | TA_NOUPDATECP);
        const std::wstring shown = Widen(text);
        // Rounded once, from the unrounded centre, as at 96 pixels per inch.
        TextOutW(dc_, Round(at.x * scale_), Round(at.y * scale_ - metrics.tmHeight / 2.0), shown.c_str(),
                 static_cast<int>(shown.size()));
    }

private:
    // Each point is rounded from the origin by itself, so shapes that share a point meet on the
    // same pixel.
    POINT PointOf(TPointF point) const { return {Round(point.x * scale_), Round(point.y * scale_)}; }

    std::vector<POINT> Corners(const std::vector<TPointF> &points) const
    {
        std::vector<POINT> corners;
        for (const TPointF &point : points)
            corners.push_back(PointOf(point));
        return corners;
    }

    HDC dc_;
    int deviceWidth_;
    int deviceHeight_;
    double scale_;
};

// The density of the form that holds the box.
int BoxDpi(TPaintBox &box)
{
    return HolderOf(box).form.dpi;
}

void PaintNow(HWND window)
{
    PAINTSTRUCT paint{};
    // Also marks the window as up to date, so it is called even when there is nothing to draw;
    // otherwise WM_PAINT would keep coming.
    HDC screen = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    const int width = client.right;
    const int height = client.bottom;
    auto *box = dynamic_cast<TPaintBox *>(ControlOf(window));
    if (box && width > 0 && height > 0) {
        HDC memory = CreateCompatibleDC(screen);
        // Made from the screen's context: a new memory context holds a monochrome bitmap, and one
        // compatible with that would lose the colours.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        {
            GdiCanvas canvas(memory, width, height, BoxDpi(*box));
            canvas.Clear(GetSysColor(COLOR_WINDOW));
            box->Paint(canvas);
        }
        BitBlt(screen, 0, 0, width, height, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
    EndPaint(window, &paint);
}

LRESULT CALLBACK PaintBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // the picture covers it all
    case WM_PAINT:
        // Nothing may unwind through the system's code.
        try {
            PaintNow(window);
        } catch (...) {
            ReportCurrentException();
        }
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void RegisterPaintBoxClass()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = PaintBoxProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kPaintBoxClass;
    RegisterClassExW(&windowClass);
    registered = true;
}

WindowDraft PaintBoxDraft()
{
    RegisterPaintBoxClass();
    return {kPaintBoxClass, 0};
}

// A global memory block holding `size` bytes copied from `bytes`, for the clipboard.
HGLOBAL GlobalCopy(const void *bytes, std::size_t size)
{
    // The clipboard requires movable memory. The caller owns the returned block until the
    // clipboard accepts it.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return nullptr;
    if (void *target = GlobalLock(memory)) {
        std::memcpy(target, bytes, size);
        GlobalUnlock(memory);
        return memory;
    }
    GlobalFree(memory);
    return nullptr;
}

// The box painted now into a 32-bit DIB section of the box's size, white
// below the picture: its header, then its rows (bottom-up, or top-down when
// asked) of blue, green, red and a byte the system leaves 0.
std::vector<unsigned char> PaintedDib(HWND window, TPaintBox &box, bool topDown = false)
{
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right;
    const int height = client.bottom;
    if (width <= 0 || height <= 0)
        return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height is how a DIB says that its top row comes first.
    info.bmiHeader.biHeight = topDown ? -height : height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<unsigned char> dib;
    if (bitmap && bits) {
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        {
            GdiCanvas canvas(memory, width, height, BoxDpi(box));
            // White rather than the system's window colour, so an exported picture does not follow
            // the user's colour settings.
            canvas.Clear(0xFFFFFF);
            box.Paint(canvas);
        }
        // GDI may hold drawing calls back in a batch; they must be finished before the bits are
        // read directly.
        GdiFlush();
        // Rows of 4-byte pixels need no padding: 100 by 50 pixels take 20000 bytes after the
        // header.
        const std::size_t rows = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        dib.resize(sizeof info.bmiHeader + rows);
        std::memcpy(dib.data(), &info.bmiHeader, sizeof info.bmiHeader);
        // The bits belong to the bitmap and go when it is deleted, so they are copied out first.
        std::memcpy(dib.data() + sizeof info.bmiHeader, bits, rows);
        SelectObject(memory, previous);
    }
    if (bitmap)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return dib;
}

// The same painting as the screen's (through the same GDI calls), as opaque
// 0xAARRGGBB pixels, top row first.
TBitmap PaintedPicture(HWND window, TPaintBox &box)
{
    const std::vector<unsigned char> dib = PaintedDib(window, box, true);
    if (dib.empty())
        return {};
    BITMAPINFOHEADER header{};
    std::memcpy(&header, dib.data(), sizeof header);
    // The header of a top-down DIB carries the height negated; this turns it positive again.
    TBitmap picture{header.biWidth, -header.biHeight, {}};
    const unsigned char *pixel = dib.data() + sizeof header;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    for (std::uint32_t &value : picture.pixels) {
        // Bytes 10, 20, 30, 00 (hex) become 0xFF302010. The alpha is set here, since the fourth
        // byte's 0 would mean fully transparent.
        value = 0xFF000000u | (std::uint32_t{pixel[2]} << 16) | (std::uint32_t{pixel[1]} << 8) | pixel[0];
        pixel += 4;
    }
    return picture;
}

class PaintBoxPeer final : public WindowPeer<backend::PaintBoxPeer> {
public:
    PaintBoxPeer(FormPeer &form, TPaintBox &box) : WindowPeer(PaintBoxDraft(), form, &box), box_(box) {}

    void CopyToClipboard(const std::string &svg) override
    {
        // Painted before the clipboard is opened, so other programs are not kept waiting, and a
        // failed painting leaves the old contents in place.
        const std::vector<unsigned char> dib = PaintedDib(Window(), box_);
        if (dib.empty() || !OpenClipboard(Window()))
            return;
        // Clears the old formats and makes this window the owner, which has to come before any
        // SetClipboardData.
        EmptyClipboard();
        // The system owns what SetClipboardData takes; what it refuses is freed here.
        if (HGLOBAL image = GlobalCopy(dib.data(), dib.size()); image && !SetClipboardData(CF_DIB, image))
            GlobalFree(image);
        if (!svg.empty()) {
            // Programs that register the same name get the same format number. The text is copied
            // with its closing null, hence size + 1.
            const UINT svgFormat = RegisterClipboardFormatW(L"image/svg+xml");
            if (HGLOBAL text = GlobalCopy(svg.c_str(), svg.size() + 1); text && !SetClipboardData(svgFormat, text))
                GlobalFree(text);
        }
        CloseClipboard();
    }

    TBitmap Picture() override { return PaintedPicture(Window(), box_); }

    // Only marks the window: the painting comes with a later WM_PAINT, and several calls before it
    // end in one painting.
    void Invalidate() override { InvalidateRect(Window(), nullptr, FALSE); }
    // The system's accessibility proxy names a window of an unknown class by its text.
    void SetDescription(const std::string &description) override { GiveText(description); }

private:
    // Not owned: the box must outlive its peer.
    TPaintBox &box_;
};

}  // namespace

}  // namespace win32

std::unique_ptr<backend::PaintBoxPeer> backend::MakePaintBoxPeer(TForm &form, TPaintBox &box)
{
    return std::make_unique<win32::PaintBoxPeer>(win32::PeerOf(form), box);
}

}  // namespace vcl
