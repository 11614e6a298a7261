/*
 * Drops one warning, matched by how its text begins, and hands all other messages to the handler
 * that was installed before.
 */
#include "toolkit/qt/MessageFilter.h"

#include <QString>
#include <QtGlobal>

namespace vcl {

namespace {

QtMessageHandler previousMessageHandler = nullptr;

void FilterMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Failed to compute left/right minimum bearings")))
        return;
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
    else
        qt_message_output(type, context, message);
}

}  // namespace

void InstallMessageFilter()
{
    // Install once per removal: a second call would save the filter as its own predecessor, and it
    // would call itself endlessly.
    previousMessageHandler = qInstallMessageHandler(FilterMessages);
}

void RemoveMessageFilter()
{
    qInstallMessageHandler(previousMessageHandler);
}

}  // namespace vcl
