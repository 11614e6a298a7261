#include "QtFont.h"

#include <QFontDatabase>
#include <QPalette>
#include <QStringList>
#include <QWidget>

#include <set>
#include <utility>
#include <vector>

#include "WindowsBitmapFont.h"

namespace vcl {

namespace {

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

int StrikeFor(int pixels)
{
    int chosen = kWindowFontStrikes[0];
    for (const int strike : kWindowFontStrikes) {
        if (strike <= pixels)
            chosen = strike;
    }
    return chosen;
}

// The window font's file, read once. Its strikes are converted and handed
// to Qt one at a time, when a font first asks for one: each costs start-up
// time, and most windows use one or two.
class WindowFontStrikes {
public:
    bool Load(int pixels, bool bold)
    {
        const std::pair key{pixels, bold};
        if (loaded_.contains(key))
            return true;
        if (file_.empty() || unavailable_.contains(key))
            return false;
        for (const keskor::platform::PcfFont &strike :
             keskor::platform::BitmapFontToPcf(file_, keskor::platform::StrikeKey{pixels, bold})) {
            const QByteArray pcf(reinterpret_cast<const char *>(strike.pcf.data()),
                                 static_cast<qsizetype>(strike.pcf.size()));
            if (QFontDatabase::addApplicationFontFromData(pcf) >= 0)
                loaded_.insert(key);
        }
        if (!loaded_.contains(key))
            unavailable_.insert(key);
        return loaded_.contains(key);
    }

private:
    std::vector<unsigned char> file_ = keskor::platform::ReadFontFile(kWindowFontFile);
    std::set<std::pair<int, bool>> loaded_;
    std::set<std::pair<int, bool>> unavailable_;
};

bool LoadWindowStrike(int pixels, bool bold)
{
    static WindowFontStrikes strikes;  // Qt's font database, which it feeds, is the program's too
    return strikes.Load(pixels, bold);
}

}  // namespace

bool LoadWindowFonts()
{
    // What the windows are built with, before any control measures text: a
    // font added later makes Qt drop every font it has already looked up,
    // and look them up again. That is the default size in both weights and
    // the next size in bold, for headings; other strikes load when first
    // asked for.
    const int strike = StrikeFor(PixelsOf(TFont{}));
    const bool regular = LoadWindowStrike(strike, false);
    const bool bold = LoadWindowStrike(strike, true);
    LoadWindowStrike(kWindowFontStrikes[1], true);
    return regular && bold;
}

QFont ToQFont(const TFont &font)
{
    QFont result;
    // Metric-compatible first, then look-alikes, then whatever sans there is.
    result.setFamilies({QString::fromStdString(font.name), QStringLiteral("Liberation Sans"),
                        QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    const int pixels = PixelsOf(font);
    const bool bitmapFace = font.name == "MS Sans Serif" && LoadWindowStrike(StrikeFor(pixels), font.style.bold);
    result.setPixelSize(bitmapFace ? StrikeFor(pixels) : pixels);
    result.setBold(font.style.bold);
    result.setItalic(font.style.italic);
    result.setUnderline(font.style.underline);
    result.setStrikeOut(font.style.strikeOut);
    result.setStyleStrategy(QFont::NoAntialias);
    return result;
}

QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

void ApplyFont(QWidget &widget, const TFont &font)
{
    widget.setFont(ToQFont(font));
    if (font.color != clWindowText) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::WindowText, ToQColor(font.color));
        palette.setColor(QPalette::Text, ToQColor(font.color));
        widget.setPalette(palette);
    }
}

}  // namespace vcl
