#include "toolkit/qt/QtFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/fonts/FontconfigOffer.h"
#include "platform/fonts/StrikeCache.h"
#include "platform/fonts/WindowsBitmapFont.h"

namespace vcl {

namespace {

// The window face, drawn from the bitmap strikes the program loads.
constexpr const char *kWindowFace = "MS Sans Serif";

// The 96-dpi "MS Sans Serif" strikes (11, 13 and 16 pixels) of fonts-wine.
constexpr const char *kWindowFontFile = "/usr/share/wine/fonts/sserife.fon";

// Its character heights; a bitmap face is never drawn larger than asked, so
// a size between two of them takes the smaller (9 point gets the 8 point
// strike), which keeps every caption inside its box.
constexpr int kWindowFontStrikes[] = {11, 13, 16};

// Points to pixels at 96 dpi, rounded, unless a pixel height is given.
int PixelsOf(const TFont &font)
{
    return font.height > 0 ? font.height : (font.size * 96 + 36) / 72;
}

// Set on a widget that has shown text beyond the window face's characters.
constexpr const char *kMergesFonts = "keskorMergesFonts";

// The family of the strikes drawn as squares, followed by their size.
constexpr const char *kSquaresFamily = "Keskor Window Squares";

// Device pixels to the window's pixel: above 1 on a scaled screen.
qreal DeviceRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// The strike drawn for `strike` window pixels at the device ratio, 0 when
// the file has none of that size: a bitmap face is drawn at its own size,
// so a smaller one would leave the glyphs small between scaled advances.
int DeviceStrike(int strike)
{
    const qreal scaled = strike * DeviceRatio();
    const int device = static_cast<int>(std::lround(scaled));
    if (std::abs(scaled - device) > 1e-6)
        return 0;
    return std::ranges::find(kWindowFontStrikes, device) != std::end(kWindowFontStrikes) ? device : 0;
}

// True when the screen is scaled by a whole number above 1: there the
// window font is drawn as squares, each pixel of the bitmap enlarged.
bool ScaledByWholeNumber()
{
    const qreal ratio = DeviceRatio();
    return ratio >= 2 && std::abs(ratio - std::round(ratio)) < 1e-6;
}

int StrikeFor(int pixels)
{
    int chosen = kWindowFontStrikes[0];
    for (const int strike : kWindowFontStrikes) {
        if (strike <= pixels)
            chosen = strike;
    }
    return chosen;
}

// The strike of the window font's default size.
int DefaultStrike()
{
    return StrikeFor(PixelsOf(TFont{}));
}

// The window font's file, read when first needed. Its strikes are converted
// and handed to Qt only when asked for: each costs start-up time, and most
// windows use one or two.
class WindowFontStrikes {
public:
    // Before Qt first lists its fonts. The strikes are offered to fontconfig
    // as files of the cache folder, named after the font file's state, which
    // it lists with the system's fonts (describing them from its own cache
    // after the first time): the font file is not even read. Strikes it does
    // not list are converted (or taken from the strike cache), handed to Qt
    // in memory, and stored for the next start. True when every strike is
    // loaded.
    bool LoadBeforeListing(std::span<const keskor::platform::StrikeKey> keys)
    {
        const std::string stamp = keskor::platform::FontFileStamp(kWindowFontFile);
        if (stamp.empty())
            return false;  // no font file
        const std::filesystem::path cache = keskor::platform::FontCacheFolder();
        const std::filesystem::path folder = cache.empty() ? cache : cache / "fontconfig";
        const std::string name = std::filesystem::path(kWindowFontFile).stem().string();
        const std::string stem = name + '-' + stamp;
        std::vector<std::filesystem::path> files;
        for (const auto &key : keys)
            files.push_back(keskor::platform::OfferedStrikeFile(folder, stem, key));
        const std::vector<bool> listed = keskor::platform::OfferToFontconfig(folder, files);
        std::vector<keskor::platform::StrikeKey> offered, missing;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (listed[i]) {
                tried_[Key(keys[i])] = true;
                offered.push_back(keys[i]);
            } else {
                missing.push_back(keys[i]);
            }
        }
        if (!missing.empty()) {
            const std::vector<keskor::platform::PcfFont> strikes = Convert(missing);
            for (const keskor::platform::PcfFont &strike : strikes)
                tried_[{strike.pixelHeight, strike.bold}] = AddToQt(strike);
            keskor::platform::StoreOfferedStrikes(folder, name, stem, strikes);
        }
        // Qt lists its fonts now (it would at the first control anyway). A
        // list made before the strikes were offered would not show them:
        // those then go to Qt as well.
        if (!offered.empty() && QFontDatabase::styles(QLatin1String(kWindowFace)).isEmpty()) {
            for (const keskor::platform::PcfFont &strike : Convert(offered))
                tried_[{strike.pixelHeight, strike.bold}] = AddToQt(strike);
        }
        return Loaded(keys);
    }

    // True for each strike that is (now) loaded.
    bool Load(std::span<const keskor::platform::StrikeKey> keys)
    {
        std::vector<keskor::platform::StrikeKey> missing;
        for (const auto &key : keys) {
            if (!tried_.contains(Key(key)))
                missing.push_back(key);
        }
        for (const keskor::platform::PcfFont &strike : Convert(missing))
            tried_[{strike.pixelHeight, strike.bold}] = AddToQt(strike);
        return Loaded(keys);
    }

    // True when the strike is loaded; never loads it.
    bool Loaded(keskor::platform::StrikeKey key) const
    {
        const auto found = tried_.find(Key(key));
        return found != tried_.end() && found->second;
    }
    bool Loaded(std::span<const keskor::platform::StrikeKey> keys) const
    {
        // A strike not in the file stays unloaded.
        return std::ranges::all_of(keys, [this](const auto &key) { return Loaded(key); });
    }

    // The strike as squares, for a screen scaled by a whole number; true
    // when it is (now) loaded.
    bool LoadSquares(keskor::platform::StrikeKey key)
    {
        auto [place, added] = squares_.try_emplace(Key(key), false);
        if (added && !File().empty()) {
            for (const keskor::platform::PcfFont &strike :
                 keskor::platform::BitmapFontToSquares(File(), std::span(&key, 1), kSquaresFamily)) {
                const QByteArray ttf(reinterpret_cast<const char *>(strike.pcf.data()),
                                     static_cast<qsizetype>(strike.pcf.size()));
                place->second = QFontDatabase::addApplicationFontFromData(ttf) >= 0;
            }
        }
        return place->second;
    }

    // Each character's advance in the strike, in pixels; empty without it.
    const std::map<char32_t, int> &Advances(keskor::platform::StrikeKey key)
    {
        auto [place, added] = advances_.try_emplace(Key(key));
        if (added) {
            for (const auto &[code, advance] : keskor::platform::StrikeAdvances(File(), key))
                place->second.emplace(code, advance);
        }
        return place->second;
    }

private:
    static std::pair<int, bool> Key(const keskor::platform::StrikeKey &key) { return {key.pixelHeight, key.bold}; }

    // Qt then lists its fonts again when next asked for one.
    static bool AddToQt(const keskor::platform::PcfFont &strike)
    {
        const QByteArray pcf(reinterpret_cast<const char *>(strike.pcf.data()),
                             static_cast<qsizetype>(strike.pcf.size()));
        return QFontDatabase::addApplicationFontFromData(pcf) >= 0;
    }

    const std::vector<unsigned char> &File()
    {
        if (!file_) {
            file_ = keskor::platform::ReadFontFile(kWindowFontFile);
            // Converted strikes are kept between runs, as long as this file stays the same.
            source_ = keskor::platform::DescribeFontSource(kWindowFontFile, *file_);
        }
        return *file_;
    }

    // The strikes named that the file has.
    std::vector<keskor::platform::PcfFont> Convert(std::span<const keskor::platform::StrikeKey> keys)
    {
        if (keys.empty() || File().empty())
            return {};
        return keskor::platform::CachedBitmapFontToPcf(keskor::platform::FontCacheFolder(), source_, File(), keys);
    }

    std::optional<std::vector<unsigned char>> file_;
    keskor::platform::FontSource source_;
    std::map<std::pair<int, bool>, bool> tried_;  // strike -> loaded
    std::map<std::pair<int, bool>, std::map<char32_t, int>> advances_;
    std::map<std::pair<int, bool>, bool> squares_;  // strike -> loaded
};

WindowFontStrikes &WindowStrikes()
{
    static WindowFontStrikes strikes;  // Qt's font database, which it feeds, is the program's too
    return strikes;
}

bool LoadWindowStrikes(std::span<const keskor::platform::StrikeKey> keys)
{
    return WindowStrikes().Load(keys);
}

// A size in window pixels that may be fractional: set in points, which
// take fractions, and which Qt turns into pixels at the screen's logical
// resolution.
void SetPixels(QFont &font, qreal pixels)
{
    const QScreen *screen = qGuiApp ? qGuiApp->primaryScreen() : nullptr;
    font.setPointSizeF(pixels * 72.0 / (screen ? screen->logicalDotsPerInchY() : 96.0));
}

// Texts whose room in the bitmap face the look-alike must not exceed: the
// characters of results (the longest result among them), and those of
// captions in groups of a kind, so that no kind is much wider on its own.
constexpr const char16_t *kRoomSamples[] = {
    u"-1.79769313486232E308",      u"0123456789.",  u"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    u"abcdefghijklmnopqrstuvwxyz", u" &:.,;!?'()-",
};

// The bitmap face's width of a text; -1 when a character is missing.
int BitmapWidth(const std::map<char32_t, int> &advances, const QString &text)
{
    int width = 0;
    for (const char32_t code : text.toUcs4()) {
        const auto found = advances.find(code);
        if (found == advances.end())
            return -1;
        width += found->second;
    }
    return width;
}

// The look-alike's size, in window pixels, at which each sample takes no
// more room than in the bitmap strike it stands for (which drew at 1x):
// results and captions then keep to the boxes laid out for the bitmap face.
// 0 when the strike's advances are unknown.
qreal LookAlikePixels(QFont lookAlike, keskor::platform::StrikeKey strike)
{
    static std::map<std::pair<QString, std::pair<int, bool>>, qreal> sizes;  // by families and strike
    const auto key = std::pair(lookAlike.families().join(u','), std::pair(strike.pixelHeight, strike.bold));
    if (const auto known = sizes.find(key); known != sizes.end())
        return known->second;
    const std::map<char32_t, int> &advances = WindowStrikes().Advances(strike);
    qreal chosen = 0;
    if (!advances.empty()) {
        for (qreal pixels = strike.pixelHeight; pixels >= strike.pixelHeight * 0.6; pixels -= 0.25) {
            SetPixels(lookAlike, pixels);
            const QFontMetricsF metrics(lookAlike);
            const bool fits = std::ranges::all_of(kRoomSamples, [&](const char16_t *sample) {
                const QString text = QString::fromUtf16(sample);
                const int room = BitmapWidth(advances, text);
                return room < 0 || metrics.horizontalAdvance(text) <= room;
            });
            chosen = pixels;
            if (fits)
                break;
        }
    }
    sizes.emplace(key, chosen);
    return chosen;
}

}  // namespace

bool LoadWindowFonts()
{
    // What the main window is built with, before any control measures
    // text: a font added later makes Qt drop every font it has already
    // looked up, and look them up again. That is the default size in both
    // weights; other strikes (the About window's heading) load when first
    // asked for, after the main window is on screen.
    if (DeviceRatio() != 1.0)
        return false;  // scaled: strikes load when a size has one
    const keskor::platform::StrikeKey defaults[] = {{DefaultStrike(), false}, {DefaultStrike(), true}};
    return WindowStrikes().LoadBeforeListing(defaults);
}

QFont ToQFont(const TFont &font)
{
    QFont result;
    const int pixels = PixelsOf(font);
    const int device = DeviceStrike(StrikeFor(pixels));
    const keskor::platform::StrikeKey strike{device, font.style.bold};
    const bool bitmapFace = font.name == kWindowFace && device > 0 && LoadWindowStrikes({&strike, 1});
    const bool squares = font.name == kWindowFace && ScaledByWholeNumber() &&
                         WindowStrikes().LoadSquares({StrikeFor(pixels), font.style.bold});
    // Metric-compatible first, then look-alikes, then whatever sans there is.
    // A bitmap face without a strike of the right size is left out: Qt would
    // draw its nearest strike unscaled.
    QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                         QStringLiteral("sans-serif")};
    if (bitmapFace || font.name != kWindowFace)
        families.prepend(QString::fromStdString(font.name));
    if (squares) {
        families.prepend(QStringLiteral("%1 %2").arg(QLatin1String(kSquaresFamily)).arg(StrikeFor(pixels)));
        result.setHintingPreference(QFont::PreferNoHinting);  // the squares lie on the pixels already
    }
    result.setFamilies(families);
    result.setPixelSize(StrikeFor(pixels));
    result.setBold(font.style.bold);
    result.setItalic(font.style.italic);
    result.setUnderline(font.style.underline);
    result.setStrikeOut(font.style.strikeOut);
    result.setStyleStrategy(QFont::NoAntialias);
    // A look-alike standing for the bitmap face takes no more room than it.
    if (font.name == kWindowFace && !bitmapFace && !squares) {
        if (const qreal size = LookAlikePixels(result, {StrikeFor(pixels), font.style.bold}); size > 0)
            SetPixels(result, size);
    }
    return result;
}

std::optional<QFont> ClassicBoldStandIn(const QFont &font)
{
    // Only the bitmap face, bold (ToQFont names it first only when its
    // strike is there), at its own size on an unscaled screen, and with
    // nothing drawn across the glyphs that would come out twice.
    if (font.weight() != QFont::Bold || font.italic() || font.underline() || font.strikeOut() ||
        font.letterSpacing() != 0 || DeviceRatio() != 1.0 || font.families().value(0) != QLatin1String(kWindowFace))
        return std::nullopt;
    if (!WindowStrikes().Loaded({font.pixelSize(), false}))
        return std::nullopt;
    QFont regular = font;
    regular.setBold(false);
    regular.setLetterSpacing(QFont::AbsoluteSpacing, 1);  // each glyph one pixel wider, as in the bold strike
    return regular;
}

QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

bool WindowFaceHas(QStringView text)
{
    // Printable ASCII is in every strike of the face, and line breaks and
    // tabs are laid out, never drawn; anything else is looked up in the
    // default strike (the strikes share their characters).
    const auto plain = [](QChar c) {
        return (c.unicode() >= 0x20 && c.unicode() < 0x7F) || c == u'\n' || c == u'\r' || c == u'\t';
    };
    if (std::ranges::all_of(text, plain))
        return true;
    const std::map<char32_t, int> &advances = WindowStrikes().Advances({DefaultStrike(), false});
    return std::ranges::all_of(text.toUcs4(), [&advances](char32_t code) { return advances.contains(code); });
}

QFont WithoutFallbacks(QFont font)
{
    if (font.families().value(0) == QLatin1String(kWindowFace))
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    return font;
}

void AllowFallbacks(QWidget &widget)
{
    widget.setProperty(kMergesFonts, true);  // for good: a later font keeps the fallbacks
    QFont font = widget.font();
    if (font.styleStrategy() & QFont::NoFontMerging) {
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::NoFontMerging));
        widget.setFont(font);
    }
}

void KeepTextDrawable(QWidget &widget, QStringView text)
{
    if ((widget.font().styleStrategy() & QFont::NoFontMerging) && !WindowFaceHas(text))
        AllowFallbacks(widget);
}

void ApplyFont(QWidget &widget, const TFont &font)
{
    const QFont qtFont = widget.property(kMergesFonts).toBool() ? ToQFont(font) : WithoutFallbacks(ToQFont(font));
    widget.setFont(qtFont);
    if (font.color != clWindowText) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::WindowText, ToQColor(font.color));
        palette.setColor(QPalette::Text, ToQColor(font.color));
        widget.setPalette(palette);
    }
}

}  // namespace vcl
