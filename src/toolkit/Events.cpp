/*
 * Runs handlers and other program code so that an escaping exception ends in the application's
 * error report; without an application object the message is dropped.
 */
#include "toolkit/Events.h"

#include <exception>

#include "toolkit/Forms.h"

namespace vcl {

namespace {

void Report(const std::string &message)
{
    if (Application)
        Application->ShowException(message);
}

}  // namespace

void ReportCurrentException()
{
    try {
        // Rethrown to learn its type; with no exception being handled this would end the program.
        throw;
    } catch (const std::exception &error) {
        Report(error.what());
    } catch (...) {
        Report("Unknown error");
    }
}

void InvokeGuarded(const std::function<void()> &code)
{
    try {
        code();
    } catch (...) {
        ReportCurrentException();
    }
}

void InvokeHandler(const TNotifyEvent &handler, TComponent *sender)
{
    if (handler)
        InvokeGuarded([&] { handler(sender); });
}

}  // namespace vcl
