#pragma once
// Details of the classic look that the base style draws otherwise: the
// default button's black frame, accelerator underlines one pixel thick
// whatever the font, and radio indicators drawn pixel for pixel, as crisp
// as the bitmap text beside them. It also fills the base's frames and
// bevels a line at a time where the base would stroke them, for speed,
// with the base's very pixels (ClassicFrames.h).

#include <QProxyStyle>

namespace vcl {

class ClassicLookStyle final : public QProxyStyle {
public:
    // Takes ownership of base.
    explicit ClassicLookStyle(QStyle *base);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

}  // namespace vcl
