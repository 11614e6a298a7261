#include "toolkit/qt/ClassicFrames.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "toolkit/qt/PixelExactPainting.h"

namespace vcl {

namespace {

// Two pixels thick, as the base's Windows shades: `outerTop` along the top
// and left, `outerBottom` along the bottom and right, and inside them
// `innerTop` and `innerBottom` the same way. Needs at least 3 by 3.
void FillShades(QPainter &painter, const QRect &r, const QColor &outerTop, const QColor &outerBottom,
                const QColor &innerTop, const QColor &innerBottom)
{
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // Each corner: its row along the top or bottom, its column down the side.
    const auto corner = [&](QRect row, QRect column, const QColor &colour) {
        painter.fillRect(row, colour);
        painter.fillRect(column, colour);
    };
    corner(QRect(x, y, w - 1, 1), QRect(x, y + 1, 1, h - 2), outerTop);
    corner(QRect(x, y + h - 1, w, 1), QRect(x + w - 1, y, 1, h - 1), outerBottom);
    if (w > 4 && h > 4) {
        corner(QRect(x + 1, y + 1, w - 3, 1), QRect(x + 1, y + 2, 1, h - 4), innerTop);
        corner(QRect(x + 1, y + h - 2, w - 2, 1), QRect(x + w - 2, y + 1, 1, h - 3), innerBottom);
    }
}

// Below 3 by 3 the base's corners shrink to points, or to nothing.
bool LargeEnough(const QRect &r)
{
    return r.width() >= 3 && r.height() >= 3;
}

}  // namespace

bool FillSunkenFrame(QPainter &painter, const QStyleOption &option)
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(&option);
    if (!frame || frame->lineWidth != 2 || !(option.state & QStyle::State_Sunken) ||
        (option.state & QStyle::State_Raised) || !PaintsUnscaled(painter) || !LargeEnough(option.rect))
        return false;
    // Dark over light outside, black over the window's colour inside.
    const QPalette &palette = option.palette;
    const QColor outerTop = palette.dark().color(), outerBottom = palette.light().color();
    const QColor innerTop = palette.shadow().color(), innerBottom = palette.window().color();
    if (!AllOpaque({outerTop, outerBottom, innerTop, innerBottom}))
        return false;
    FillShades(painter, option.rect, outerTop, outerBottom, innerTop, innerBottom);
    return true;
}

bool FillRaisedButtonPanel(QPainter &painter, const QStyleOption &option)
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(&option);
    if (!button || !(option.state & QStyle::State_Raised) ||
        (option.state & (QStyle::State_Sunken | QStyle::State_On)) || !PaintsUnscaled(painter) ||
        !LargeEnough(option.rect))
        return false;
    // Light over black outside, the face's colour over dark inside, the face within.
    const QPalette &palette = option.palette;
    const QBrush &face = palette.button();
    const QColor outerTop = palette.light().color(), outerBottom = palette.shadow().color();
    const QColor innerTop = face.color(), innerBottom = palette.dark().color();
    if (face.style() != Qt::SolidPattern || !AllOpaque({outerTop, outerBottom, innerTop, innerBottom}))
        return false;
    FillShades(painter, option.rect, outerTop, outerBottom, innerTop, innerBottom);
    const QRect r = option.rect;
    if (r.width() > 4 && r.height() > 4)
        painter.fillRect(r.adjusted(2, 2, -2, -2), innerTop);
    return true;
}

bool FillGroupBoxFrame(QPainter &painter, const QStyleOption &option)
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(&option);
    if (!frame || frame->lineWidth != 1 || frame->midLineWidth != 0 || (frame->features & QStyleOptionFrame::Flat) ||
        painter.brush().style() != Qt::NoBrush || !PaintsUnscaled(painter) || option.rect.width() < 5 ||
        option.rect.height() < 5)
        return false;
    const QColor dark = option.palette.dark().color(), light = option.palette.light().color();
    if (!AllOpaque({dark, light}))
        return false;
    // A dark outline one pixel in from the bottom and right, a light one
    // just inside it and along the bottom and right edges.
    const QRect r = option.rect;
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    painter.fillRect(QRect(x, y, w - 1, 1), dark);
    painter.fillRect(QRect(x, y + h - 2, w - 1, 1), dark);
    painter.fillRect(QRect(x, y + 1, 1, h - 3), dark);
    painter.fillRect(QRect(x + w - 2, y + 1, 1, h - 3), dark);
    painter.fillRect(QRect(x + 1, y + 1, w - 3, 1), light);
    painter.fillRect(QRect(x + 1, y + 2, 1, h - 4), light);
    painter.fillRect(QRect(x, y + h - 1, w, 1), light);
    painter.fillRect(QRect(x + w - 1, y, 1, h - 1), light);
    return true;
}

}  // namespace vcl
