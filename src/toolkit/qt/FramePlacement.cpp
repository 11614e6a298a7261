#include "toolkit/qt/FramePlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vcl {

namespace {

QMargins FrameMargins(const QWidget &window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

QMargins ExpectedFrameMargins(const QWidget &window)
{
    const QMargins own = FrameMargins(window);
    if (!own.isNull())
        return own;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && !other->windowFlags().testFlag(Qt::Popup) &&
            !FrameMargins(*other).isNull())
            return FrameMargins(*other);
    }
    return {};
}

QSize ExpectedFrameSize(const QWidget &window)
{
    const QMargins frame = ExpectedFrameMargins(window);
    return window.size().grownBy(frame);
}

void MoveFrameTo(QWidget &window, QPoint corner)
{
    // Not yet made: the place is taken as the frame's, for good.
    if (!window.testAttribute(Qt::WA_WState_Created)) {
        window.move(corner);
        return;
    }
    // Made: a move places the inside, less the frame the window has so far,
    // which is none until the window manager has framed it. So the inside
    // goes where the expected frame leaves room for it.
    const QMargins expected = ExpectedFrameMargins(window);
    const QMargins own = FrameMargins(window);
    window.move(corner + QPoint(expected.left() - own.left(), expected.top() - own.top()));
}

QPoint KeptOnScreen(QPoint corner, QSize frame)
{
    const QScreen *screen = QGuiApplication::screenAt(corner);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return corner;
    const QRect area = screen->availableGeometry();
    const int x = std::max(area.left(), std::min(corner.x(), area.left() + area.width() - frame.width()));
    const int y = std::max(area.top(), std::min(corner.y(), area.top() + area.height() - frame.height()));
    return {x, y};
}

}  // namespace vcl
