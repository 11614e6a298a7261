#pragma once
// Turning the designer's fonts and colours into Qt's.

#include <QColor>
#include <QFont>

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

// Sets the widget's font and, unless it follows the system, its text colour.
void ApplyFont(QWidget &widget, const TFont &font);

}  // namespace vcl
