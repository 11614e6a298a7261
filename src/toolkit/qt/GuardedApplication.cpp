/*
 * Passes each event on inside a catch-all; an event that throws is reported and returns false.
 */
#include "toolkit/qt/GuardedApplication.h"

#include "toolkit/Events.h"

namespace vcl {

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
    }
    return false;
}

}  // namespace vcl
