#pragma once
// The program's style, whose standard icons are read from their image files
// only when first drawn.
//
// A style's standard icon is loaded from image files, and the first image
// read makes Qt look through all its image-format plugins. The menu bar asks
// for its overflow button's icon when it is built and a button with a glyph
// asks for its glyph, yet neither is drawn at start-up (the overflow button
// only shows when the menus don't fit, the glyph only on a window still
// hidden). Deferring the read keeps that work out of start-up.

#include <QProxyStyle>

namespace vcl {

class DeferredIconStyle final : public QProxyStyle {
public:
    // Takes ownership of base.
    explicit DeferredIconStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

}  // namespace vcl
