#pragma once
// The Windows side of controls and forms: the windows that the
// platform-neutral headers keep behind their peers.

#include <windows.h>

#include <functional>
#include <map>
#include <vector>

#include "Win32Font.h"

namespace vcl {

class TControl;
class TForm;

class FormPeer;

class ControlPeer {
public:
    // The control's window, a child of its form's window; a command id other
    // than 0 is the one its notifications carry.
    explicit ControlPeer(HWND window, FormPeer *form = nullptr, UINT id = 0) : window(window), form(form), id(id) {}
    virtual ~ControlPeer();
    ControlPeer(const ControlPeer &) = delete;
    ControlPeer &operator=(const ControlPeer &) = delete;

    // The window that holds the keyboard focus when the control is focused.
    virtual HWND FocusWindow() const { return window; }
    // Every window of the control, the main one first.
    virtual std::vector<HWND> Windows() const { return {window}; }
    // Lays out the control's inner windows after a move or a new font.
    virtual void LayOut() {}

    HWND window;
    FormPeer *form;
    UINT id;
    win32::FontHandle ownFont;  // empty while the form's font is used
};

class FormPeer {
public:
    HWND window = nullptr;
    win32::FontHandle font;
    // What WM_COMMAND runs, by command id: button clicks, menu items.
    std::map<UINT, std::function<void()>> commands;
    HACCEL accelerators = nullptr;  // built from the menu on first need
    bool acceleratorsStale = true;
    HWND focus = nullptr;  // the focused control while the form is inactive or hidden
    int clientWidth = 0;
    int clientHeight = 0;
    bool modal = false;
    bool shownBefore = false;
};

inline ControlPeer::~ControlPeer()
{
    if (form && id)
        form->commands.erase(id);
    if (IsWindow(window))
        DestroyWindow(window);
}

namespace win32 {

// The form behind a top-level window of the program, or null.
TForm *FormOf(HWND window);
// The control behind a child window, or null.
TControl *ControlOf(HWND window);
// A fresh command id for WM_COMMAND.
UINT NewCommandId();
// Makes a control's window on the form, with the form's font.
HWND CreateControlWindow(TForm *form, const wchar_t *windowClass, DWORD style, DWORD exStyle, UINT id = 0);
// Marks the window as belonging to the control.
void TieToControl(HWND window, TControl *control);
// The font a control's windows use: its own, else its form's.
HFONT ControlFont(const TControl &control);
// Every top-level form window of the program.
std::vector<TForm *> Forms();

}  // namespace win32

}  // namespace vcl
