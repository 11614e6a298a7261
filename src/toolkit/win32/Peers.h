#pragma once
// The Windows peers: the windows behind the toolkit's public objects.

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/backend/Access.h"
#include "toolkit/backend/Peers.h"
#include "toolkit/win32/Win32Dpi.h"
#include "toolkit/win32/Win32Font.h"

namespace vcl {

class TControl;
class TForm;

namespace win32 {

class FormPeer;

// Moves a child window to a place in pixels, repainting it if it can be
// seen: a hidden one is drawn whole when it shows.
void MoveChild(HWND window, const backend::PeerRect &place);

// Asks a form's window to make the windows of its controls not yet made.
constexpr UINT kMakeControlWindows = WM_APP + 1;

// What a control's window is made with: its class, styles and text.
struct WindowDraft {
    const wchar_t *windowClass;
    DWORD style;  // WS_CHILD and WS_VISIBLE come on top
    DWORD exStyle = 0;
    std::wstring text = {};

    // Sets or clears style bits.
    void SetStyle(DWORD bits, bool on) { style = on ? style | bits : style & ~bits; }
};

// The windows of a control: its own, a child of its form's window, and any
// inner ones. A command id other than 0 is the one its notifications carry.
//
// The control's own window is made when first needed (see Window()), at
// its place and with the text and styles given until then: a window made
// and then placed, titled and styled makes a round trip to the window
// system for each step. Windows are made in the order their controls were,
// which is the tab order.
class WindowHolder {
public:
    WindowHolder(WindowDraft draft, FormPeer &form, TControl *control, UINT id = 0);
    virtual ~WindowHolder();
    WindowHolder(const WindowHolder &) = delete;
    WindowHolder &operator=(const WindowHolder &) = delete;

    // The control's own window, made now (after those of the controls made
    // before it) if it is not yet.
    HWND Window() const;
    bool Made() const { return window_ != nullptr; }
    // Makes the window; the form calls it in the controls' order.
    void MakeWindow();
    // What the window will be made with, while it is not made.
    WindowDraft &Draft() { return *draft_; }
    const WindowDraft &Draft() const { return *draft_; }
    // The window's style, or the one it will be made with.
    DWORD Style() const { return Made() ? static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)) : Draft().style; }
    // Gives the window its text, or notes the one it will be made with.
    void GiveText(const std::string &text);

    // The window that holds the keyboard focus when the control is focused.
    virtual HWND FocusWindow() const { return Window(); }
    // Every window of the control, the main one first.
    virtual std::vector<HWND> Windows() const { return {Window()}; }
    // Lays out the control's inner windows after a move or a new font.
    virtual void LayOut() {}
    // Gives the window just made what was noted for it beyond its draft,
    // and makes its inner windows.
    virtual void WindowMade() {}
    // The font the control's windows use: its own, else its form's.
    HFONT Font() const;
    // Places the windows and makes the fonts again at the form's density.
    void Rescale();
    // The control's own font at the form's density, its lines no taller
    // than its box.
    FontHandle OwnFontAtFormDpi() const;

    FormPeer &form;
    TControl *control;
    UINT id;
    FontHandle ownFont;                // empty while the form's font is used
    std::optional<TFont> designFont;   // the control's own font, as designed
    backend::PeerRect designBounds{};  // in the form's design pixels

private:
    HWND window_ = nullptr;
    std::optional<WindowDraft> draft_;
};

// What every control does, over its windows.
template <class Interface>
class WindowPeer : public Interface, public WindowHolder {
public:
    using WindowHolder::WindowHolder;

    void SetBounds(const backend::PeerRect &bounds) override;
    backend::PeerRect Bounds() const override;
    bool Visible() const override { return (Style() & WS_VISIBLE) != 0; }
    void SetVisible(bool visible) override
    {
        if (!Made()) {
            Draft().SetStyle(WS_VISIBLE, visible);
            return;
        }
        for (HWND each : Windows())
            ShowWindow(each, visible ? SW_SHOWNA : SW_HIDE);
    }
    bool Enabled() const override
    {
        return Made() ? IsWindowEnabled(Window()) != FALSE : (Draft().style & WS_DISABLED) == 0;
    }
    void SetEnabled(bool enabled) override
    {
        if (!Made()) {
            Draft().SetStyle(WS_DISABLED, !enabled);
            return;
        }
        for (HWND each : Windows())
            EnableWindow(each, enabled);
    }
    void SetFocus() override;
    bool Focused() const override;
    void SetFont(const TFont &font) override
    {
        designFont = font;
        ownFont = OwnFontAtFormDpi();
        if (!Made())
            return;  // made with it
        for (HWND each : Windows())
            ApplyFont(each, ownFont.Get());
        LayOut();
    }
    void FormFontChanged() override
    {
        if (!Made())
            return;
        for (HWND each : Windows())
            ApplyFont(each, Font());
        LayOut();
    }
    // The form's window sets the cursor as the mouse moves over the control.
};

class FormPeer final : public backend::FormPeer {
public:
    explicit FormPeer(TForm &form);
    ~FormPeer() override;

    TWindowHandle Handle() const override { return Window(); }
    std::string Caption() const override;
    void SetCaption(const std::string &caption) override;
    backend::PeerRect Frame() const override;
    backend::PeerPoint Corner() const override;
    void MoveTo(int left, int top) override;
    void MoveLeftTo(int left) override { MoveEdges(left, std::nullopt); }
    void MoveTopTo(int top) override { MoveEdges(std::nullopt, top); }
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientSize(int width, int height) override;
    void FrameChanged() override;
    void Created() override
    {
        MakeControlWindows();
        ApplyPending();
    }
    void SetFont(const TFont &font) override
    {
        designFont = font;
        this->font = FontHandle(font, dpi);
    }
    void SetMenu(backend::MainMenuPeer *menu) override;
    void DefaultButtonChanged(TButton *previous, TButton *now) override;
    bool Visible() const override { return window_ && IsWindowVisible(window_) != FALSE; }
    void Show(const backend::ShowRequest &request) override;
    void Hide() override
    {
        if (window_)
            ShowWindow(window_, SW_HIDE);
    }
    void RequestClose() override { SendMessageW(Window(), WM_CLOSE, 0, 0); }
    void EnterModal() override;
    void RunModalLoop(const std::function<bool()> &finished) override;
    void QuitModalLoop() override;
    void LeaveModal() override;

    // Sizes the window so that its client area below the menu bar has the
    // form's client size; `flags` adds to the first resize's, which also
    // moves the outer corner to `corner` when given.
    void ApplyClientSize(UINT flags = 0, const std::optional<POINT> &corner = std::nullopt) const;
    // Gives the system the frame, menu bar, size and place noted while the
    // window was never shown (see `pending`).
    void ApplyPending() const;
    // Makes the windows of the controls not yet made, in the order the
    // controls were made, up to `last` (all when null).
    void MakeControlWindows(const WindowHolder *last = nullptr);
    // Redraws the menu bar after its items changed, once the window has it.
    void MenuBarChanged() const;
    void RestoreFocus() const;
    // The window is now at `newDpi`: its font, its controls and its client
    // size follow, the frame taking the place the system suggests (if any).
    void Rescale(int newDpi, const RECT *suggested);
    // Moves the outer top-left corner to a place on the screen in pixels.
    void MoveToDevice(POINT corner) const;

    // The form's window, made on first need.
    HWND Window() const;
    // The window, or null while it is not made.
    HWND WindowIfMade() const { return window_; }

    TForm &form;
    int dpi = kDesignDpi;  // the density the window is drawn at
    TFont designFont;
    FontHandle font;
    // What WM_COMMAND runs, by command id: button clicks, menu items.
    std::map<UINT, std::function<void()>> commands;
    HACCEL accelerators = nullptr;  // built from the menu on first need
    bool acceleratorsStale = true;
    HWND focus = nullptr;  // the focused control while the form is inactive or hidden
    int clientWidth = 0;   // in design pixels
    int clientHeight = 0;
    std::vector<WindowHolder *> unmade;       // controls whose windows are to be made, in order
    const WindowHolder *focusToBe = nullptr;  // focused while its window is not made
    HWND previousActive = nullptr;            // while modal: the window active before
    std::vector<HWND> disabled;               // while modal: the windows it disabled

private:
    // Until the window is first shown, changes of its frame, menu bar,
    // client size and place are only noted here, and given to the system
    // together once the form is built (Created), when it shows or when any
    // of them is asked for: each change
    // of a top-level window's frame is a round trip to the window system
    // (over a millisecond under Wine), and building a form makes many.
    struct Pending {
        bool frame = false;  // the style changed: the frame is computed again
        bool size = false;
        std::optional<HMENU> menu;
        // The outer corner on the screen, in pixels. Each edge may be given
        // on its own: where the other is, only a made window can tell.
        std::optional<LONG> left;
        std::optional<LONG> top;
    };
    bool Deferring() const { return !shownOnce_; }
    // True when what was noted must be given to the system before the
    // window's place is read or set: the place is in design pixels from the
    // corner of the monitor the window is on, which only the system can
    // tell once it has the window's frame, unless there is one monitor.
    bool PlaceNeedsPending() const;
    // The outer corner in pixels: where the window is, or is to go.
    POINT DeviceCorner() const;
    // Moves the edges given (in design pixels), the others staying.
    void MoveEdges(std::optional<int> left, std::optional<int> top);
    // Whether the system has one monitor; kept while the form is built.
    bool OneMonitor() const;
    // The corner of the monitor the window is on, in pixels.
    POINT MonitorCornerNow() const;
    mutable Pending pending_;
    mutable std::optional<bool> oneMonitor_;
    // The window is made when first needed, with the frame, caption and
    // menu bar noted until then.
    HWND MakeWindow();
    HWND window_ = nullptr;
    std::string caption_;
    bool shownOnce_ = false;
};

FormPeer &PeerOf(const TForm &form);
WindowHolder &HolderOf(const TControl &control);

template <class Interface>
void WindowPeer<Interface>::SetBounds(const backend::PeerRect &bounds)
{
    designBounds = bounds;
    if (designFont && form.dpi != kDesignDpi)  // the box's height bounds the font
        ownFont = OwnFontAtFormDpi();
    if (!Made())
        return;  // made there, with that font
    MoveChild(Window(), ToDevice(bounds, form.dpi));
    if (designFont && form.dpi != kDesignDpi) {
        for (HWND each : Windows())
            ApplyFont(each, ownFont.Get());
    }
    LayOut();
}

template <class Interface>
backend::PeerRect WindowPeer<Interface>::Bounds() const
{
    // The window's own rectangle is the design scaled and rounded.
    return designBounds;
}

template <class Interface>
void WindowPeer<Interface>::SetFocus()
{
    if (!Made()) {
        form.focus = nullptr;
        form.focusToBe = this;
        return;
    }
    HWND target = FocusWindow();
    form.focus = target;
    form.focusToBe = nullptr;
    if (GetActiveWindow() == form.Window() && IsWindowVisible(form.Window()))
        ::SetFocus(target);
}

template <class Interface>
bool WindowPeer<Interface>::Focused() const
{
    if (!Made())
        return form.focusToBe == this;
    const HWND target = FocusWindow();
    const HWND now = GetFocus();
    if (now && (now == form.Window() || IsChild(form.Window(), now)))
        return now == target;
    return form.focus == target;
}

// The form behind a top-level window of the program, or null.
TForm *FormOf(HWND window);
// The control behind a child window, or null.
TControl *ControlOf(HWND window);
// A fresh command id for WM_COMMAND.
UINT NewCommandId();
// Makes a control's window on the form at a place in pixels, with a font.
// The windows of controls made before and not yet made must be made first
// (FormPeer::MakeControlWindows), for the tab order.
HWND CreateControlWindow(FormPeer &form, const WindowDraft &draft, const backend::PeerRect &place, HFONT font,
                         UINT id = 0);
// Marks the window as belonging to the control, and forgets that again
// before the window goes.
void TieToControl(HWND window, TControl *control);
void UntieFromControl(HWND window);
HMENU MenuHandle(backend::MainMenuPeer &menu);

}  // namespace win32

}  // namespace vcl
