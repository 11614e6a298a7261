#pragma once
// The program's key rules on the way from the message queue to the windows.

#include <windows.h>

namespace vcl {

class TForm;

namespace win32 {

// Hands one message to its window: first the form's accelerator table (menu
// shortcuts beat the focused control), then the controls' accelerators
// (Alt with an underlined letter), then the dialog keys (Tab, arrows, Enter
// for the default button, Esc for the cancel button).
void DispatchOne(MSG &message);

// The form's shortcut table, made from its menu; null without shortcuts.
HACCEL Accelerators(TForm &form);

// The accelerator entry for a portable shortcut ("Ctrl+X", "F1"); false
// when the text names no key this table knows.
bool ParseShortCut(const char *text, ACCEL &entry);

}  // namespace win32
}  // namespace vcl
