#include "GuardedApplication.h"

#include <exception>

#include "Forms.h"

namespace vcl {

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        if (Application)
            Application->ShowException(error.what());
    } catch (...) {
        if (Application)
            Application->ShowException("Unknown error");
    }
    return false;
}

}  // namespace vcl
