#pragma once
// On a screen scaled by a whole number, the window's frames and bevels as
// the text beside them is drawn: the 1x drawing enlarged pixel for pixel.
// The base style draws its lines one device pixel thick at any scale, so a
// sunken field or a button's bevel at 2x would be thinner than the text;
// here each element is drawn at 1x into an image, which is then enlarged
// without smoothing. At 1x and at fractional scales it draws as the base.

#include <QProxyStyle>

namespace vcl {

class WholeScaleStyle final : public QProxyStyle {
public:
    // Takes ownership of base.
    explicit WholeScaleStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    // Text too: a text centred in a box an odd number of pixels wider than
    // the text falls between two window pixels, and lands on a whole one at
    // 1x only.
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

}  // namespace vcl
