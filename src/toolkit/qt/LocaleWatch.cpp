/*
 * Rereads the separator only for a LocaleChange sent to the application object, and lets every
 * event through.
 */
#include "toolkit/qt/LocaleWatch.h"

#include <QCoreApplication>
#include <QEvent>

#include "toolkit/Forms.h"

namespace vcl {

bool LocaleWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        application_.ReadDecimalSeparator();
    return false;
}

}  // namespace vcl
