#include "toolkit/win32/Win32Font.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/win32/Win32Dpi.h"
#include "toolkit/win32/Win32Text.h"

namespace vcl::win32 {

namespace {

// The window font's face. Every Windows has it; a Wine prefix made without
// Wine's own fonts does not, and Wine then hands out a wider sans face that
// would cut the results and notices off at the boxes' right edges.
constexpr const char *kWindowFace = "MS Sans Serif";
// Its outline companion, drawn at any size, with the same widths where the
// window font has a strike (Windows 2000 and later).
constexpr const char *kOutlineFace = "Microsoft Sans Serif";
// The window font's largest strike is 16 pixels high: where the height
// asked is much larger, the outline face is drawn instead, so that a dense
// screen does not get small text. Percent of the height asked.
constexpr int kSmallestStrikeShare = 85;

// What the window font's bitmap strikes take for two texts that stand for
// what the windows show (digits of a result, a notice's sentence), in
// pixels. A bitmap face is never drawn larger than asked, so a height
// between two strikes gets the smaller one.
struct StrikeWidths {
    int height;
    int digits[2];    // "0123456789": normal, bold
    int sentence[2];  // "This is a right triangle.": normal, bold
};
constexpr StrikeWidths kWindowFaceStrikes[] = {
    {11, {60, 70}, {102, 127}},
    {13, {70, 80}, {128, 153}},
    {16, {90, 100}, {152, 177}},
};
constexpr wchar_t kDigits[] = L"0123456789";
constexpr wchar_t kSentence[] = L"This is a right triangle.";

const StrikeWidths &StrikeFor(int height)
{
    const StrikeWidths *chosen = &kWindowFaceStrikes[0];
    for (const StrikeWidths &strike : kWindowFaceStrikes) {
        if (strike.height <= height)
            chosen = &strike;
    }
    return *chosen;
}

HFONT MakeFont(const TFont &font, int height)
{
    // A negative height asks for the character height, without the
    // internal leading, as the designer measured it.
    return CreateFontW(-height, 0, 0, 0, font.style.bold ? FW_BOLD : FW_NORMAL, font.style.italic, font.style.underline,
                       font.style.strikeOut, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, Widen(font.name).c_str());
}

// A memory device context with a font selected, for measuring.
class Measure {
public:
    explicit Measure(HFONT font) : dc_(CreateCompatibleDC(nullptr)), old_(SelectObject(dc_, font)) {}
    ~Measure()
    {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    Measure(const Measure &) = delete;
    Measure &operator=(const Measure &) = delete;

    std::wstring Face() const
    {
        wchar_t face[LF_FACESIZE] = {};
        const int length = GetTextFaceW(dc_, static_cast<int>(std::size(face)), face);
        return std::wstring(face, static_cast<std::size_t>(std::max(length - 1, 0)));
    }
    int LineHeight() const
    {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        return metrics.tmHeight;
    }
    int CharacterHeight() const
    {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        return metrics.tmHeight - metrics.tmInternalLeading;
    }
    int Width(const wchar_t *text, int length) const
    {
        SIZE size{};
        GetTextExtentPoint32W(dc_, text, length, &size);
        return size.cx;
    }

private:
    HDC dc_;
    HGDIOBJ old_;
};

bool SameFace(const std::wstring &a, const std::wstring &b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

bool TakesNoMoreThan(HFONT font, const TextRoom &room)
{
    const Measure measure(font);
    return measure.Width(kDigits, static_cast<int>(std::size(kDigits)) - 1) <= room.digits &&
           measure.Width(kSentence, static_cast<int>(std::size(kSentence)) - 1) <= room.sentence &&
           (room.lineHeight == 0 || measure.LineHeight() <= room.lineHeight);
}

}  // namespace

int CharacterHeight(const TFont &font)
{
    return font.height > 0 ? font.height : (font.size * 96 + 36) / 72;
}

TextRoom WindowFontRoom(const TFont &font, int dpi)
{
    const StrikeWidths &strike = StrikeFor(CharacterHeight(font));
    const bool bold = font.style.bold;
    return {ToDevice(strike.digits[bold], dpi), ToDevice(strike.sentence[bold], dpi)};
}

namespace {

// What fitting a font chose: the face drawn and its height in pixels.
struct Fitted {
    std::string name;
    int height;
};

// The window font fitted to its room (see FontHandle), and what was chosen.
HFONT FitFont(const TFont &font, int dpi, int lineHeight, Fitted &chosen)
{
    const int height = ToDevice(CharacterHeight(font), dpi);
    chosen = {font.name, height};
    HFONT fitted = MakeFont(font, height);
    if (!fitted || font.name != kWindowFace)
        return fitted;
    // At 96 pixels per inch the window font is what the boxes were made
    // for. Elsewhere its strike for the height asked may be wider than the
    // boxes grew; and where it is missing, the face given instead is wider.
    // Either is made smaller until it takes no more room than the design
    // scaled, down to half its height. A strike may also be taller than a
    // box that was as tall as the text: the box's height is kept too.
    const bool ownFace = SameFace(Measure(fitted).Face(), Widen(kWindowFace));
    if (dpi == kDesignDpi && ownFace)
        return fitted;
    TFont drawn = font;
    if (ownFace && Measure(fitted).CharacterHeight() * 100 < height * kSmallestStrikeShare) {
        drawn.name = kOutlineFace;
        if (HFONT outline = MakeFont(drawn, height)) {
            DeleteObject(fitted);
            fitted = outline;
            chosen.name = drawn.name;
        }
    }
    TextRoom room = WindowFontRoom(font, dpi);
    if (dpi != kDesignDpi)
        room.lineHeight = lineHeight;
    for (int smaller = height; smaller >= std::max(height / 2, 1); --smaller) {
        HFONT candidate = smaller == height ? fitted : MakeFont(drawn, smaller);
        if (!candidate)
            break;
        if (TakesNoMoreThan(candidate, room)) {
            if (candidate != fitted) {
                DeleteObject(fitted);
                fitted = candidate;
                chosen.height = smaller;
            }
            return fitted;
        }
        if (candidate != fitted)
            DeleteObject(candidate);
    }
    return fitted;
}

// A font as fitting sees it: its face, height and styles at a density.
struct FitRequest {
    std::string name;
    int height;
    TFontStyles style;
    int dpi;
    int lineHeight;

    friend bool operator==(const FitRequest &, const FitRequest &) = default;
};

}  // namespace

FontHandle::FontHandle(const TFont &font, int dpi, int lineHeight)
{
    // Fitting measures texts in fonts it makes (about a millisecond a font
    // under Wine), and the controls ask for the same few fonts again and
    // again: what it chose is kept for the process, the fonts being fixed.
    static std::vector<std::pair<FitRequest, Fitted>> known;
    const FitRequest request{font.name, CharacterHeight(font), font.style, dpi, dpi == kDesignDpi ? 0 : lineHeight};
    const auto found =
        std::find_if(known.begin(), known.end(), [&](const auto &entry) { return entry.first == request; });
    if (found != known.end()) {
        TFont drawn = font;
        drawn.name = found->second.name;
        font_ = MakeFont(drawn, found->second.height);
        return;
    }
    Fitted chosen;
    font_ = FitFont(font, dpi, lineHeight, chosen);
    if (font_)
        known.emplace_back(request, std::move(chosen));
}

FontHandle &FontHandle::operator=(FontHandle &&other) noexcept
{
    if (this != &other) {
        Reset();
        font_ = other.font_;
        other.font_ = nullptr;
    }
    return *this;
}

void FontHandle::Reset()
{
    if (font_)
        DeleteObject(font_);
    font_ = nullptr;
}

bool HasOwnColour(const TFont &font)
{
    return (font.color & 0xFF000000u) == 0;
}

COLORREF ToColorRef(TColor colour)
{
    // Both are 0x00BBGGRR.
    return static_cast<COLORREF>(colour & 0x00FFFFFFu);
}

void ApplyFont(HWND window, HFONT font)
{
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), IsWindowVisible(window));
}

}  // namespace vcl::win32
