#pragma once
// What the headless backend recorded, and how a test acts as the user.
//
// Forms have no frame (the outer size is the client size) and the screen is
// endless, unless a test gives them one (SetFrameExtents, SetScreen); a
// control's focus is its form's record. Nothing blocks: a modal
// showing runs the test's modal script once, and a form the script leaves
// open is closed as by its close box. Message boxes are answered at once
// (their one button, OK) after the test's message-box script has run.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Dialogs.h"

namespace vcl {
class TForm;
class TRadioGroup;
class TButton;
class TPaintBox;
}  // namespace vcl

namespace vcl::headless {

struct MessageBoxRecord {
    std::string caption;
    std::string text;
    int x;
    int y;
};

struct HelpRecord {
    std::string file;
    unsigned command;
    unsigned long data;
    std::string programTitle;
    bool ownedByMainForm;
    std::vector<std::string> folders;
};

// Every box and help request so far, oldest first; Reset forgets them and
// the scripts.
const std::vector<MessageBoxRecord> &MessageBoxes();
const std::vector<HelpRecord> &HelpRequests();
void Reset();  // also the frame extents and the screen

// Runs while the box is up, before it is answered.
void SetMessageBoxScript(std::function<void(const MessageBoxRecord &)> script);
// Runs inside a form's modal showing, with the form shown.
void SetModalScript(std::function<void(TForm &)> script);

// Every form's frame from now on: this many pixels around its client area.
void SetFrameExtents(int left, int top, int right, int bottom);
// The screen's work area from now on (none: endless, as after Reset).
struct ScreenArea {
    int left;
    int top;
    int width;
    int height;
};
void SetScreen(std::optional<ScreenArea> area);

// How many busy cursors are up.
int BusyCursors();
// Runs the handler of every running timer once; how many ran.
int FireTimers();
// True once the application was told to quit.
bool QuitRequested();

// As the user: picks the group's item, clicks the button (only when it is
// enabled and visible), closes the form with its close box.
void ChooseItem(TRadioGroup &group, int index);
void ClickButton(TButton &button);
void CloseBox(TForm &form);

// What a paint box last put on the clipboard: its picture's canvas calls
// and the SVG text beside it.
struct ClipboardRecord {
    std::vector<std::string> picture;
    std::string svg;
};
const ClipboardRecord &Clipboard();

// A save dialog as it was asked for, over its owner.
struct SaveDialogRecord {
    const TForm *owner;
    TSaveRequest request;
};
// Every save dialog since Reset, oldest first.
const std::vector<SaveDialogRecord> &SaveDialogs();
// Answers each save dialog as the user would (the name typed and the kind
// chosen in the list), or none to cancel. Without a script it is cancelled.
void SetSaveDialogScript(std::function<std::optional<TSaveChoice>(const SaveDialogRecord &)> script);

// The form last shown as the active window (null: none since Reset).
TForm *ActiveForm();

// A paint box's picture has the box's size and is white: the headless
// backend draws no pixels.

// Paints the box now, at its size, and returns the canvas calls, one line
// each (see RecordingCanvas.h); how often it asked to be painted again; what
// assistive technology would say for it.
std::vector<std::string> Paint(TPaintBox &box);
int Invalidations(const TPaintBox &box);
std::string AccessibleDescription(const TPaintBox &box);

// What the form's showings were: how many, and whether it last showed as a
// dialog of another window.
int ShowCount(const TForm &form);
bool ShownAsDialog(const TForm &form);

}  // namespace vcl::headless
