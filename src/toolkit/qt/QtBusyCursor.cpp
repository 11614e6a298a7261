// The Qt side of the busy cursor and the message dialogs: an override
// cursor over every window, the layer's one message box.

#include <QCursor>
#include <QGuiApplication>

#include "toolkit/backend/Factory.h"
#include "toolkit/qt/MessageBox.h"

namespace vcl::backend {

void SetBusyCursor(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void ShowErrorBox(const std::string &caption, const std::string &text, int x, int y)
{
    RunMessageBox(caption, text, QMessageBox::Critical, x, y);
}

}  // namespace vcl::backend
