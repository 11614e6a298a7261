// The Qt side of the screen's work area: the available geometry of the
// screen the window is on (before it shows: the one Qt would put it on).

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "toolkit/backend/Factory.h"

namespace vcl {

std::optional<backend::PeerRect> backend::ScreenWorkArea(const FormPeer &form)
{
    const auto *window = static_cast<const QWidget *>(form.Handle());
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QRect area = screen->availableGeometry();
    return PeerRect{area.x(), area.y(), area.width(), area.height()};
}

}  // namespace vcl
