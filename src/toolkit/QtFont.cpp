#include "QtFont.h"

#include <QFontDatabase>
#include <QPalette>
#include <QStringList>
#include <QWidget>

#include "WindowsBitmapFont.h"

namespace vcl {

namespace {

// The 96-dpi "MS Sans Serif" strikes (11, 13 and 16 pixels) of fonts-wine.
constexpr const char *kWindowFontFiles[] = {
    "/usr/share/wine/fonts/sserife.fon",
};

// Its character heights; a bitmap face is never drawn larger than asked, so
// a size between two of them takes the smaller (9 point gets the 8 point
// strike), which keeps every caption inside its box.
constexpr int kWindowFontStrikes[] = {11, 13, 16};

int StrikeFor(int pixels)
{
    int chosen = kWindowFontStrikes[0];
    for (const int strike : kWindowFontStrikes) {
        if (strike <= pixels)
            chosen = strike;
    }
    return chosen;
}

}  // namespace

bool LoadWindowFonts()
{
    static const bool loaded = [] {
        bool any = false;
        for (const char *file : kWindowFontFiles) {
            for (const keskor::platform::PcfFont &strike : keskor::platform::ReadBitmapFontAsPcf(file)) {
                const QByteArray pcf(reinterpret_cast<const char *>(strike.pcf.data()),
                                     static_cast<qsizetype>(strike.pcf.size()));
                any = QFontDatabase::addApplicationFontFromData(pcf) >= 0 || any;
            }
        }
        return any;
    }();
    return loaded;
}

QFont ToQFont(const TFont &font)
{
    QFont result;
    // Metric-compatible first, then look-alikes, then whatever sans there is.
    result.setFamilies({QString::fromStdString(font.name), QStringLiteral("Liberation Sans"),
                        QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    // Points to pixels at 96 dpi, rounded, unless a pixel height is given.
    const int pixels = font.height > 0 ? font.height : (font.size * 96 + 36) / 72;
    const bool bitmapFace = font.name == "MS Sans Serif" && LoadWindowFonts();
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
