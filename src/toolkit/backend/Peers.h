#pragma once
// The contract between the toolkit's public classes and a window system.
//
// The public classes (Forms.h, Controls.h, StdCtrls.h, ExtCtrls.h, Menus.h,
// Dialogs.h) keep their own state and apply the rules that are the same on
// every system: tab order, default and cancel buttons, radio indices,
// modality, placement, captions and accelerators, guarded handlers. For what
// only the window system can do they call a peer: one object per public
// object, made by the backend's factory (Factory.h). A backend implements
// these interfaces and nothing else; the defaults below are what a system
// without the feature does.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Forms.h"
#include "toolkit/Graphics.h"
#include "toolkit/StdCtrls.h"

namespace vcl::backend {

// A rectangle in the coordinates of whatever holds it: the screen for a
// form's outer frame, the client area for a control.
struct PeerRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct PeerPoint {
    int left = 0;
    int top = 0;
};

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    ControlPeer() = default;
    ControlPeer(const ControlPeer &) = delete;
    ControlPeer &operator=(const ControlPeer &) = delete;

    virtual void SetBounds(const PeerRect &bounds) = 0;
    virtual PeerRect Bounds() const = 0;
    // The control's own visibility, whether or not its form is shown.
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Gives the control the input focus (now, or when its form is next active).
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
    // The control's own font.
    virtual void SetFont(const TFont &font) = 0;
    // The form's font changed and the control has none of its own.
    virtual void FormFontChanged() {}
    virtual void SetCursor(TCursor /*cursor*/) {}
    // What assistive technology calls the control (its label's caption).
    virtual void SetAccessibleName(const std::string & /*name*/) {}
};

class LabelPeer : public ControlPeer {
public:
    virtual void SetCaption(const std::string &caption) = 0;
    virtual void SetTextFlags(TAlignment alignment, bool wordWrap) = 0;
    virtual void SetBorderStyle(TStaticBorderStyle /*style*/) {}
    // True once the program has hidden the caption: it comes and goes.
    virtual bool HiddenByProgram() const { return !Visible(); }
};

class EditPeer : public ControlPeer {
public:
    virtual std::string Text() const = 0;
    // Text set from code: shown from its first character.
    virtual void SetText(const std::string &text) = 0;
    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    // The most UTF-16 units the user may enter; 0 is the system's own limit.
    virtual void SetMaxLength(int length) = 0;
};

class ButtonPeer : public ControlPeer {
public:
    virtual void SetCaption(const std::string &caption) = 0;
    // The button shows the OK picture beside its caption.
    virtual void ShowOkGlyph() {}
};

// Where a radio group's items go inside its box: they share the height
// below the caption evenly, in one column. Offsets from the box's corner.
std::vector<PeerRect> RadioItemPlaces(int boxWidth, int boxHeight, int textHeight, int count);

class RadioGroupPeer : public ControlPeer {
public:
    virtual void SetCaption(const std::string &caption) = 0;
    // Makes one item per entry, none selected.
    virtual void SetItems(const std::vector<std::string> &items) = 0;
    // Shows the index as selected (-1: none) and makes that item (else the
    // first) the group's one tab stop.
    virtual void ShowSelected(int index) = 0;
};

class PaintBoxPeer : public ControlPeer {
public:
    // Paints the box again soon, by calling TPaintBox::Paint from the event loop.
    virtual void Invalidate() = 0;
    // What assistive technology says for the picture.
    virtual void SetDescription(const std::string & /*description*/) {}
    // Puts the picture, painted now at the box's size, on the clipboard as
    // an image, with `svg` beside it as SVG text where it is not empty.
    virtual void CopyToClipboard(const std::string &svg) = 0;
    // The picture, painted now at the box's size as it shows on the screen.
    virtual TBitmap Picture() = 0;
};

class MenuItemPeer {
public:
    virtual ~MenuItemPeer() = default;
    MenuItemPeer() = default;
    MenuItemPeer(const MenuItemPeer &) = delete;
    MenuItemPeer &operator=(const MenuItemPeer &) = delete;

    virtual void SetCaption(const std::string &caption) = 0;
    virtual void SetShortCut(const std::string &shortcut) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Appends a sub-item, making this item's drop-down menu on first use.
    virtual void Add(MenuItemPeer &item) = 0;
};

class MainMenuPeer {
public:
    virtual ~MainMenuPeer() = default;
    MainMenuPeer() = default;
    MainMenuPeer(const MainMenuPeer &) = delete;
    MainMenuPeer &operator=(const MainMenuPeer &) = delete;

    virtual void Add(MenuItemPeer &item) = 0;
};

// How a form is to appear when shown.
struct ShowRequest {
    bool first = false;  // the first showing
    // Where its outer frame goes on the first showing (centred over the
    // main form); none: where it was designed, kept on the screen.
    std::optional<FormPlace> place;
    // The main form, when this is another form (its owner window).
    class FormPeer *mainForm = nullptr;
    // Made the active window; otherwise shown and raised, the active window
    // keeping the focus.
    bool activate = true;
};

class FormPeer {
public:
    virtual ~FormPeer() = default;
    FormPeer() = default;
    FormPeer(const FormPeer &) = delete;
    FormPeer &operator=(const FormPeer &) = delete;

    virtual TWindowHandle Handle() const = 0;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string &caption) = 0;

    // The outer frame on the screen.
    virtual PeerRect Frame() const = 0;
    // The outer size the frame will have once shown (the same once it is).
    virtual PeerRect ExpectedFrame() const { return Frame(); }
    // The outer top-left corner on the screen: the frame's, which a system
    // may know without measuring the frame.
    virtual PeerPoint Corner() const
    {
        const PeerRect frame = Frame();
        return {frame.left, frame.top};
    }
    // Moves the outer top-left corner.
    virtual void MoveTo(int left, int top) = 0;
    // Moves one edge of it, the other staying where it is. A system that
    // must make the window to tell where it is may note one edge until the
    // other is given.
    virtual void MoveLeftTo(int left) { MoveTo(left, Corner().top); }
    virtual void MoveTopTo(int top) { MoveTo(Corner().left, top); }

    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Sets the client size; the form hears of every later change of it
    // through TForm::Resized.
    virtual void SetClientSize(int width, int height) = 0;

    // The form's border style or icons changed.
    virtual void FrameChanged() = 0;
    // The form is built and its creation event has run (CreateForm).
    virtual void Created() {}
    virtual void SetFont(const TFont &font) = 0;
    virtual void SetMenu(MainMenuPeer *menu) = 0;
    // The default button changed (either may be null).
    virtual void DefaultButtonChanged(TButton * /*previous*/, TButton * /*now*/) {}

    virtual bool Visible() const = 0;
    virtual void Show(const ShowRequest &request) = 0;
    virtual void Hide() = 0;
    // Asks the window to close, as its close box does: the form hears it
    // through TForm::WindowClosing.
    virtual void RequestClose() = 0;

    // A modal showing: entered before the form shows; the loop runs until
    // `finished` holds (QuitModalLoop wakes it to look); left after it.
    virtual void EnterModal() = 0;
    virtual void RunModalLoop(const std::function<bool()> &finished) = 0;
    virtual void QuitModalLoop() = 0;
    virtual void LeaveModal() = 0;
};

class TimerPeer {
public:
    virtual ~TimerPeer() = default;
    TimerPeer() = default;
    TimerPeer(const TimerPeer &) = delete;
    TimerPeer &operator=(const TimerPeer &) = delete;

    // Starts afresh: TTimer::Tick every `milliseconds` (more than 0).
    virtual void Start(unsigned milliseconds) = 0;
    virtual void Stop() = 0;
};

// What the help engine is asked, with the main form's peer as its owner.
struct HelpRequest {
    FormPeer *owner;
    const std::string &file;
    unsigned command;
    unsigned long data;
    const std::vector<std::string> &folders;
    const std::string &programTitle;  // the help window is named after it
};

class ApplicationPeer {
public:
    virtual ~ApplicationPeer() = default;
    ApplicationPeer() = default;
    ApplicationPeer(const ApplicationPeer &) = delete;
    ApplicationPeer &operator=(const ApplicationPeer &) = delete;

    // The look: style, palette, window font.
    virtual void Initialize() {}
    virtual void SetDesktopIdentity(const std::string & /*desktopId*/, const TPixelImage & /*icon*/) {}
    // Before the main form first shows.
    virtual void WillRun(FormPeer & /*mainForm*/) {}
    // Processes events until `terminated` holds (Quit wakes it to look).
    virtual void RunLoop(const std::function<bool()> &terminated) = 0;
    virtual void ProcessMessages(std::chrono::milliseconds wait) = 0;
    virtual void Quit() = 0;
    virtual bool Help(const HelpRequest &request) = 0;
};

}  // namespace vcl::backend
