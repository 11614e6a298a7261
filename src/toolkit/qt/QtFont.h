#pragma once
// Turning the designer's fonts and colours into Qt's.

#include <QColor>
#include <QFont>
#include <QStringView>

#include <optional>

#include "toolkit/Graphics.h"

class QWidget;

namespace vcl {

// Makes the window font available: Debian's fonts-wine ships a bitmap
// "MS Sans Serif" that fontconfig does not offer by itself. Loads the
// default size in both weights (other strikes load when first asked for).
// True when it loaded.
bool LoadWindowFonts();

// The Qt font for a designed font, sized in pixels at 96 pixels per inch.
// Falls back to a similar sans font when the designed face is missing.
QFont ToQFont(const TFont &font);

// The regular window face standing for its bold form, for text drawn
// twice, the second time one pixel to the right: the bold strikes are made
// so (each glyph over itself one pixel to the right, one pixel wider), and
// drawing them this way spares Qt setting up a second face before the
// first frame. Empty for any other font.
std::optional<QFont> ClassicBoldStandIn(const QFont &font);

QColor ToQColor(TColor color);

// The font without fallback fonts for characters it lacks, when it is the
// window face: their list is a search of all the system's fonts, made when
// a font is first set up, and the face has every character of the
// program's own texts. A window that shows other text gets them back
// (AllowFallbacks, KeepTextDrawable). Any other font as it is.
QFont WithoutFallbacks(QFont font);

// The widget and its children draw with fallback fonts from now on, as for
// file names or a help file's text.
void AllowFallbacks(QWidget &widget);

// True when the window face has every character of the text.
bool WindowFaceHas(QStringView text);

// AllowFallbacks when the text has a character the window face lacks; call
// before the widget shows the text.
void KeepTextDrawable(QWidget &widget, QStringView text);

// Sets the widget's font (WithoutFallbacks, unless the widget has been
// given them) and, unless it follows the system, its text colour.
void ApplyFont(QWidget &widget, const TFont &font);

}  // namespace vcl
