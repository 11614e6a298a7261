/*
 * Closing runs the form's callback first, then accepts the event.
 */
#include "toolkit/qt/FormWindow.h"

#include <QCloseEvent>

namespace vcl {

void FormWindow::closeEvent(QCloseEvent *event)
{
    onClose_();
    event->accept();
}

}  // namespace vcl
