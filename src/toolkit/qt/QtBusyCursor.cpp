// The Qt side of the busy cursor: an override cursor over every window.

#include <QCursor>
#include <QGuiApplication>

#include "Forms.h"

namespace vcl {

TBusyCursor::TBusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

TBusyCursor::~TBusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace vcl
