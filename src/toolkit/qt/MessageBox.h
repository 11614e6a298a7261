#pragma once
// The one modal message box of the layer, behind the message dialogs and the
// default error report.

#include <string>

#include <QMessageBox>

namespace vcl {

// Shows a box with one OK button (default and cancel), application modal,
// its frame's top-left corner at (x, y) or centred where negative. Returns
// once it is closed, with the window that was active before active again.
void RunMessageBox(const std::string &caption, const std::string &text, QMessageBox::Icon icon, int x, int y);

}  // namespace vcl
