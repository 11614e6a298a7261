#include "toolkit/qt/WholeScaleStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace vcl {

namespace {

// Device pixels to the window pixel where the painter draws: a whole number
// above 1 when the element should be drawn at 1x and enlarged, else 1. The
// painter may draw into a window on a scaled screen or into an image of any
// scale, so the scale is the one its drawing actually gets.
int WholeScale(const QPainter &painter)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != device.m22())
        return 1;  // rotated, sheared or stretched: left to the base
    const qreal scale = device.m11();
    if (scale < 2 || scale != std::round(scale))
        return 1;
    return static_cast<int>(scale);
}

// Draws into an image at 1x, in the painter's coordinates over `area`, with
// the painter's font, pens and brushes; then onto the painter, enlarged.
template <typename Draw>
void DrawEnlarged(QPainter &painter, const QRect &area, const Draw &draw)
{
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter small(&image);
        small.translate(-area.topLeft());
        small.setFont(painter.font());
        small.setPen(painter.pen());
        small.setBrush(painter.brush());
        small.setBrushOrigin(painter.brushOrigin());
        small.setBackground(painter.background());
        small.setBackgroundMode(painter.backgroundMode());
        small.setLayoutDirection(painter.layoutDirection());
        small.setRenderHints(painter.renderHints());
        draw(small);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area, image);
    painter.restore();
}

// Whether the element is drawn enlarged from 1x.
bool Enlarges(const QPainter *painter, const QStyleOption *option)
{
    return painter && option && !option->rect.isEmpty() && WholeScale(*painter) > 1;
}

}  // namespace

WholeScaleStyle::WholeScaleStyle(QStyle *base) : QProxyStyle(base) {}

void WholeScaleStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (!Enlarges(painter, option)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    DrawEnlarged(*painter, option->rect,
                 [&](QPainter &small) { QProxyStyle::drawPrimitive(element, option, &small, widget); });
}

void WholeScaleStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (!Enlarges(painter, option)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    DrawEnlarged(*painter, option->rect,
                 [&](QPainter &small) { QProxyStyle::drawControl(element, option, &small, widget); });
}

void WholeScaleStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                         const QWidget *widget) const
{
    if (!Enlarges(painter, option)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    DrawEnlarged(*painter, option->rect,
                 [&](QPainter &small) { QProxyStyle::drawComplexControl(control, option, &small, widget); });
}

void WholeScaleStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                                   bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    if (!painter || text.isEmpty() || WholeScale(*painter) == 1) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // A text is not clipped to its box: the image takes in whatever it covers.
    const QRect area = rect.united(painter->fontMetrics().boundingRect(rect, flags, text));
    DrawEnlarged(*painter, area, [&](QPainter &small) {
        QProxyStyle::drawItemText(&small, rect, flags, palette, enabled, text, textRole);
    });
}

}  // namespace vcl
