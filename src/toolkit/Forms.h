#pragma once
// Forms and the application object.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classes/TComponent.h"
#include "toolkit/Events.h"
#include "toolkit/Graphics.h"

namespace vcl {

class TButton;
class TControl;
class TMainMenu;
namespace backend {
class FormPeer;
class ApplicationPeer;
struct Access;
}  // namespace backend

// A system window handle: the platform's own window object (an HWND, a
// QWidget), untyped.
using TWindowHandle = void *;

enum class TFormBorderStyle {
    bsSizeable,
    bsSingle
};

// Where a form first appears: where it was put, or centred over the main
// form (the application owns the forms, so no other owner form exists).
enum class TPosition {
    poDesigned,
    poOwnerFormCenter
};

// The outer top-left corner of a window of the given outer size centred over
// another: half the difference of the sizes, truncated toward zero, added to
// the other's corner; a negative coordinate becomes 0.
struct FormPlace {
    int left;
    int top;
    friend bool operator==(const FormPlace &, const FormPlace &) = default;
};
FormPlace CentredOver(int ownerLeft, int ownerTop, int ownerWidth, int ownerHeight, int width, int height);

// A rectangle on the screen: its top-left corner and its size.
struct TRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TRect &, const TRect &) = default;
};

struct TBorderIcons {
    bool systemMenu = true;
    bool minimize = true;
    bool maximize = true;
};

// A top-level window. Its controls lie on a client area below the menu bar;
// their places are in client coordinates.
class TForm : public TComponent {
public:
    explicit TForm(TComponent *owner);
    ~TForm() override;

    // The system window (the whole top-level window).
    TWindowHandle Handle() const;

    std::string Caption() const;
    void SetCaption(const std::string &caption);

    // The outer top-left corner on the screen.
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);

    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);
    // The outer frame on the screen, as it is or, before the form first
    // shows, as the window system is expected to make it.
    TRect BoundsRect() const;
    // The part of the form's screen that windows may take (without the
    // panels and task bars); none where the system knows no screen edge.
    std::optional<TRect> WorkArea() const;

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    const TBorderIcons &BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(const TBorderIcons &icons);

    // Applied when the form is first shown; later showings keep its place.
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }

    // The font of every control that has no font of its own.
    const TFont &Font() const { return font_; }
    void SetFont(const TFont &font);

    TMainMenu *Menu() const { return menu_; }
    void SetMenu(TMainMenu *menu);

    TButton *DefaultButton() const { return defaultButton_; }
    void SetDefaultButton(TButton *button);
    TButton *CancelButton() const { return cancelButton_; }
    void SetCancelButton(TButton *button) { cancelButton_ = button; }
    // The visible, enabled control whose caption underlines this letter
    // (upper case), first in tab order; null when none.
    TControl *AcceleratedControl(char letter) const;

    // The control that has (or gets, when the form is shown) the focus.
    TControl *ActiveControl() const;
    // The form's controls in tab order.
    const std::vector<TControl *> &Controls() const { return controls_; }

    bool Visible() const;
    void Show();
    // Shows the form and brings it to the front, leaving the focus with
    // the window that has it.
    void ShowInactive();
    void Hide();
    // Shows the form modally and returns its modal result when it closes.
    // Shown so, the form is a dialog of the window that was active (else of
    // the main form): it stays over it, and a window manager neither
    // minimizes nor maximizes it apart from it.
    int ShowModal();
    bool Modal() const { return modal_; }
    int ModalResult() const { return modalResult_; }
    // A result other than mrNone ends the modal showing.
    void SetModalResult(int result);
    // A modal form leaves its modal loop; the main form ends the program.
    void Close();

    // The creation event, run once by TApplication::CreateForm; the form is
    // then built, and its window takes the layout it was given.
    TNotifyEvent OnCreate;
    void DoCreate();

    // For the controls: registration gives the tab order.
    int RegisterControl(TControl *control);
    void UnregisterControl(TControl *control);

    // Called by the window when it is asked to close (close box, Close()):
    // a modal form ends its showing, the main form the program, and any
    // other form is hidden, to be shown again as it was.
    void WindowClosing();

    // Runs after the client area changed size (by the user or the program).
    TNotifyEvent OnResize;
    // For the platform part: the client area has a new size.
    void Resized() { InvokeHandler(OnResize, this); }

private:
    friend struct backend::Access;

    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TBorderIcons borderIcons_;
    TFont font_;
    TPosition position_ = TPosition::poDesigned;
    TMainMenu *menu_ = nullptr;
    TButton *defaultButton_ = nullptr;
    TButton *cancelButton_ = nullptr;
    std::vector<TControl *> controls_;
    int modalResult_ = 0;
    bool modal_ = false;
    bool shownBefore_ = false;
    void ShowAs(bool activate);
    // Made last, so that the backend sees the form's first settings.
    std::unique_ptr<backend::FormPeer> peer_;
};

class TApplication final : public TComponent {
public:
    // Connects to the window system; there is one per program. The program
    // takes no options, so the window system is given the program's name
    // alone: its own options (-reverse, ...) would change the windows.
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // Sets up the look (style, palette, window font) and reads the user's
    // decimal separator.
    void Initialize();

    const std::string &Title() const { return title_; }
    void SetTitle(const std::string &title);
    const std::string &HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string &file) { helpFile_ = file; }
    // Where a help file named without a folder is looked for, in order.
    const std::vector<std::string> &HelpFolders() const { return helpFolders_; }
    void SetHelpFolders(const std::vector<std::string> &folders) { helpFolders_ = folders; }
    // The desktop entry that describes the program (its id, without ".desktop")
    // and the icon its windows carry.
    void SetDesktopIdentity(const std::string &desktopId, const TPixelImage &icon);

    // Creates a form owned by the application; the first becomes the main
    // form. The reference is set before the form's creation event runs.
    template <class T>
    void CreateForm(T *&reference)
    {
        T *form = Create<T>(this);
        reference = form;
        FormCreated(form);
        form->DoCreate();
    }
    TForm *MainForm() const { return mainForm_; }

    // Shows the main form and processes events until it closes.
    void Run();
    // Handles the events that come within `wait`, the user's input excepted
    // (it waits its turn): the windows keep painting while a command waits
    // for something outside the program.
    void ProcessMessages(std::chrono::milliseconds wait);
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Hands the help file, command and data to the help engine with the
    // main form as owner; nothing without a help file. False on failure.
    bool HelpCommand(unsigned command, unsigned long data);

    // Full path of the running program file.
    std::string ExeName() const;

    // The default error report: a stop-icon box captioned with the title.
    void ShowException(const std::string &message);

    // The user's decimal separator (UTF-8) from the locale settings: read by
    // Initialize and again whenever the system announces a change of
    // settings; "." until then.
    const std::string &DecimalSeparator() const { return decimalSeparator_; }
    void ReadDecimalSeparator();
    // Runs when a new reading gives another separator than before.
    TNotifyEvent OnDecimalSeparatorChange;

    // For forms going away.
    void FormDestroyed(TForm *form);

private:
    void FormCreated(TForm *form);

    std::unique_ptr<backend::ApplicationPeer> peer_;
    std::string title_;
    std::string helpFile_;
    std::vector<std::string> helpFolders_;
    TForm *mainForm_ = nullptr;
    bool terminated_ = false;
    std::string decimalSeparator_ = ".";
};

// Shows the busy cursor over every window while it lives.
class TBusyCursor {
public:
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor &) = delete;
    TBusyCursor &operator=(const TBusyCursor &) = delete;
};

// The program's one application object (null before and after its life).
extern TApplication *Application;

}  // namespace vcl
