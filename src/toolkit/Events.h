#pragma once
// Event handlers and the one place where the layer calls them.

#include <functional>
#include <string>

#include "classes/ErrorReport.h"  // the default error report's text

namespace vcl {

class TComponent;

// An event handler: takes the sender, which the program's handlers ignore.
using TNotifyEvent = std::function<void(TComponent *sender)>;

// Runs a handler. An exception that escapes it ends the handler and is shown
// by the application's default error report; it never unwinds into Qt.
void InvokeHandler(const TNotifyEvent &handler, TComponent *sender);

// Runs any piece of program code under the same rule as a handler.
void InvokeGuarded(const std::function<void()> &code);

// From inside a catch block: shows the exception being handled by the
// default error report. For the backends' last line of defence around the
// window system's own calls, where nothing may unwind.
void ReportCurrentException();

}  // namespace vcl
