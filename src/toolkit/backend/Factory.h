#pragma once
// The factory every backend defines (the one linked in is the one used):
// a peer for each public object, and the few services that are no object's.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/Dialogs.h"
#include "toolkit/backend/Peers.h"

namespace vcl {
class TCustomLabel;
class TEdit;
class TMenuItem;
class TMainMenu;
class TPaintBox;
class TRadioGroup;
class TTimer;
}  // namespace vcl

namespace vcl::backend {

// The program's one connection to the window system. The program takes no
// options: the system sees the program's name alone.
std::unique_ptr<ApplicationPeer> MakeApplicationPeer(TApplication &application, int &argc, char **argv);
std::unique_ptr<FormPeer> MakeFormPeer(TForm &form);

// Controls are made on their form's client area. The public object is not
// yet whole when its peer is made: keep the reference, use it later.
std::unique_ptr<LabelPeer> MakeLabelPeer(TForm &form, TCustomLabel &label);
std::unique_ptr<EditPeer> MakeEditPeer(TForm &form, TEdit &edit);
// The user's click calls TButton::Click.
std::unique_ptr<ButtonPeer> MakeButtonPeer(TForm &form, TButton &button);
// The user's choice of an item calls `userSelected` with its index.
std::unique_ptr<RadioGroupPeer> MakeRadioGroupPeer(TForm &form, TRadioGroup &group,
                                                   std::function<void(int)> userSelected);

// Paints by calling TPaintBox::Paint with a canvas of the box's size.
std::unique_ptr<PaintBoxPeer> MakePaintBoxPeer(TForm &form, TPaintBox &box);

// The user's choice calls TMenuItem::Click.
std::unique_ptr<MenuItemPeer> MakeMenuItemPeer(TForm &form, TMenuItem &item);
std::unique_ptr<MainMenuPeer> MakeMainMenuPeer(TForm &form, TMainMenu &menu);

// Its time calls TTimer::Tick, from the event loop.
std::unique_ptr<TimerPeer> MakeTimerPeer(TTimer &timer);

// A modal box with the stop icon and one OK button (default and cancel),
// over every window of the program; its frame's top-left corner at (x, y),
// a negative coordinate keeping the screen-centred value. Returns once it
// is closed, with the window that was active before active again.
void ShowErrorBox(const std::string &caption, const std::string &text, int x, int y);

// A modal save-file dialog over `owner` offering the request's kinds of
// file; the name as the user gave it (UTF-8) and the kind chosen in the
// list, or none when cancelled.
std::optional<TSaveChoice> AskSaveFileName(FormPeer &owner, const TSaveRequest &request);

// The available area (without panels and task bars) of the screen the form
// is on, or would first show on; none where the system has no screen edge.
std::optional<PeerRect> ScreenWorkArea(const FormPeer &form);

// The busy cursor over every window, on or off.
void SetBusyCursor(bool busy);

}  // namespace vcl::backend
