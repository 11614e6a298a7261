// The Windows side of forms: a top-level window whose client area holds the
// controls' windows, and whose window procedure hands the controls'
// notifications, the menu's commands and the dialog keys to the form.

#include <algorithm>
#include <exception>

#include "Controls.h"
#include "Forms.h"
#include "Menus.h"
#include "MessageLoop.h"
#include "Peers.h"
#include "StdCtrls.h"
#include "Win32Text.h"

namespace vcl {

namespace win32 {
HMENU MenuHandle(const TMainMenu &menu);
void DrawBitButton(const DRAWITEMSTRUCT &item);
LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace win32

namespace {

constexpr wchar_t kFormClass[] = L"KeskorForm";

std::vector<TForm *> &AllForms()
{
    static std::vector<TForm *> forms;
    return forms;
}

void RegisterFormClass()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = win32::FormProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The program's first icon resource, at the sizes the system asks for;
    // a program without one keeps the system's icon.
    const HINSTANCE program = windowClass.hInstance;
    windowClass.hIcon = static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(
        program, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    if (windowClass.hIcon == nullptr)
        windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kFormClass;
    RegisterClassExW(&windowClass);
    registered = true;
}

DWORD FrameStyle(const TForm &form)
{
    const bool sizeable = form.BorderStyle() == TFormBorderStyle::bsSizeable;
    const TBorderIcons &icons = form.BorderIcons();
    // No WS_CLIPCHILDREN: a group box paints no background of its own.
    DWORD style = WS_OVERLAPPED | WS_CAPTION;
    if (icons.systemMenu)
        style |= WS_SYSMENU;
    if (icons.minimize)
        style |= WS_MINIMIZEBOX;
    if (icons.maximize && sizeable)
        style |= WS_MAXIMIZEBOX;
    if (sizeable)
        style |= WS_THICKFRAME;
    return style;
}

// Sizes the window so that its client area below the menu bar has the
// form's client size.
void ApplyClientSize(const TForm &form)
{
    const FormPeer &peer = form.Peer();
    RECT rect{0, 0, peer.clientWidth, peer.clientHeight};
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(peer.window, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(peer.window, GWL_EXSTYLE));
    AdjustWindowRectEx(&rect, style, GetMenu(peer.window) != nullptr, exStyle);
    SetWindowPos(peer.window, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps takes more room than one line: measure again.
    RECT client{};
    GetClientRect(peer.window, &client);
    const int missing = peer.clientHeight - (client.bottom - client.top);
    if (missing > 0) {
        RECT outer{};
        GetWindowRect(peer.window, &outer);
        SetWindowPos(peer.window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + missing,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void ApplyFrame(const TForm &form)
{
    HWND window = form.Peer().window;
    SetWindowLongPtrW(window, GWL_STYLE,
                      static_cast<LONG_PTR>(FrameStyle(form) | (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE)));
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ApplyClientSize(form);
}

RECT WindowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// The first control in tab order that takes the focus.
HWND FirstFocusWindow(const TForm &form)
{
    for (TControl *control : form.Controls()) {
        if (control->TakesFocus() && control->Visible() && control->Enabled())
            return control->Peer().FocusWindow();
    }
    return nullptr;
}

void RestoreFocus(TForm &form)
{
    FormPeer &peer = form.Peer();
    HWND target =
        peer.focus && IsWindow(peer.focus) && IsWindowVisible(peer.focus) ? peer.focus : FirstFocusWindow(form);
    if (target)
        SetFocus(target);
}

bool IsReadOnlyField(HWND control)
{
    wchar_t name[16] = {};
    GetClassNameW(control, name, 16);
    return _wcsicmp(name, L"Edit") == 0 && (GetWindowLongPtrW(control, GWL_STYLE) & ES_READONLY) != 0;
}

LRESULT ColourStatic(HWND control, HDC dc)
{
    TControl *owner = win32::ControlOf(control);
    const bool ownColour = owner && win32::HasOwnColour(owner->Font());
    // A read-only field keeps the window colour of a field, where the system
    // would grey it: Area and Height look like the other results.
    const bool readOnlyField = IsReadOnlyField(control);
    if (!ownColour && !readOnlyField)
        return 0;
    const int background = readOnlyField ? COLOR_WINDOW : COLOR_BTNFACE;
    SetTextColor(dc, ownColour ? win32::ToColorRef(owner->Font().color) : GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

bool SetControlCursor(HWND child)
{
    TControl *control = win32::ControlOf(child);
    if (!control || control->Cursor() != TCursor::crHandPoint)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

// What WM_COMMAND asks of the form; true when it was the form's.
bool Command(TForm &form, UINT id, UINT code, HWND control)
{
    if (control && code != BN_CLICKED && code != STN_CLICKED)
        return false;
    // Enter with no default button, Esc: the dialog manager's own ids.
    if (id == IDOK || id == IDCANCEL) {
        TButton *button = id == IDOK ? form.DefaultButton() : form.CancelButton();
        if (button && button->Visible())
            button->Click();
        return true;
    }
    FormPeer &peer = form.Peer();
    const auto found = peer.commands.find(id);
    if (found == peer.commands.end())
        return false;
    const std::function<void()> run = found->second;  // the command may remove itself
    run();
    return true;
}

LRESULT FormMessage(TForm &form, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    FormPeer &peer = form.Peer();
    switch (message) {
    case WM_COMMAND:
        if (Command(form, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
            return 0;
        break;
    case DM_GETDEFID:
        if (const TButton *button = form.DefaultButton())
            return MAKELRESULT(button->Peer().id, DC_HASDEFID);
        return 0;
    case DM_SETDEFID:
        return TRUE;  // the form keeps its own default button
    case WM_CLOSE:
        form.WindowClosing();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(window, focus))
                peer.focus = focus;
        } else if (!HIWORD(wParam)) {
            RestoreFocus(form);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        RestoreFocus(form);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (const LRESULT brush = ColourStatic(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
            return brush;
        break;
    case WM_SETCURSOR:
        if (SetControlCursor(reinterpret_cast<HWND>(wParam)))
            return TRUE;
        break;
    case WM_DRAWITEM:
        win32::DrawBitButton(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam));
        return TRUE;
    case WM_SETTINGCHANGE:
        if (Application && Application->MainForm() == &form)
            Application->ReadDecimalSeparator();
        break;
    case WM_HELP:
        return TRUE;  // F1 is the menu's shortcut
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

namespace win32 {

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TForm *form = FormOf(window);
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    // Nothing may unwind through the system's code.
    try {
        return FormMessage(*form, window, message, wParam, lParam);
    } catch (const std::exception &error) {
        if (Application)
            Application->ShowException(error.what());
    } catch (...) {
        if (Application)
            Application->ShowException("Unknown error");
    }
    return 0;
}

TForm *FormOf(HWND window)
{
    for (TForm *form : AllForms()) {
        if (form->Peer().window == window)
            return form;
    }
    return nullptr;
}

std::vector<TForm *> Forms()
{
    return AllForms();
}

UINT NewCommandId()
{
    // Above the dialog manager's own ids (IDOK, IDCANCEL, ...).
    static UINT next = 100;
    return next++;
}

HWND CreateControlWindow(TForm *form, const wchar_t *windowClass, DWORD style, DWORD exStyle, UINT id)
{
    // Every control but a radio group's later items starts a group of its
    // own, so that the arrow keys stay within a radio group.
    const bool radioItem = _wcsicmp(windowClass, L"BUTTON") == 0 && (style & BS_TYPEMASK) == BS_RADIOBUTTON;
    if (!radioItem)
        style |= WS_GROUP;
    HWND window =
        CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, form->Peer().window,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    ApplyFont(window, form->Peer().font.Get());
    return window;
}

}  // namespace win32

TForm::TForm(TComponent *owner) : TComponent(owner), peer_(std::make_unique<FormPeer>())
{
    RegisterFormClass();
    peer_->window = CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, L"", FrameStyle(*this), CW_USEDEFAULT,
                                    CW_USEDEFAULT, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    AllForms().push_back(this);
    SetFont(font_);
}

TForm::~TForm()
{
    if (Application)
        Application->FormDestroyed(this);
    // The controls go first, while the form and its window still exist.
    DestroyComponents();
    std::erase(AllForms(), this);
    if (peer_->accelerators)
        DestroyAcceleratorTable(peer_->accelerators);
    DestroyWindow(peer_->window);
    peer_.reset();
}

TWindowHandle TForm::Handle() const
{
    return peer_->window;
}

std::string TForm::Caption() const
{
    return win32::WindowText(peer_->window);
}

void TForm::SetCaption(const std::string &caption)
{
    win32::SetWindowText(peer_->window, caption);
}

int TForm::Left() const
{
    return WindowRect(peer_->window).left;
}
int TForm::Top() const
{
    return WindowRect(peer_->window).top;
}

void TForm::SetLeft(int left)
{
    SetWindowPos(peer_->window, nullptr, left, Top(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetTop(int top)
{
    SetWindowPos(peer_->window, nullptr, Left(), top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TForm::ClientWidth() const
{
    RECT client{};
    GetClientRect(peer_->window, &client);
    return client.right - client.left;
}

int TForm::ClientHeight() const
{
    RECT client{};
    GetClientRect(peer_->window, &client);
    return client.bottom - client.top;
}

void TForm::SetClientSize(int width, int height)
{
    peer_->clientWidth = width;
    peer_->clientHeight = height;
    ApplyClientSize(*this);
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    ApplyFrame(*this);
}

void TForm::SetBorderIcons(const TBorderIcons &icons)
{
    borderIcons_ = icons;
    ApplyFrame(*this);
}

void TForm::SetFont(const TFont &font)
{
    font_ = font;
    peer_->font = win32::FontHandle(font_);
    for (TControl *control : controls_) {
        if (control->Peer().ownFont.Get())
            continue;
        for (HWND window : control->Peer().Windows())
            win32::ApplyFont(window, peer_->font.Get());
        control->Peer().LayOut();
    }
}

void TForm::SetMenu(TMainMenu *menu)
{
    menu_ = menu;
    ::SetMenu(peer_->window, menu ? win32::MenuHandle(*menu) : nullptr);
    peer_->acceleratorsStale = true;
    ApplyClientSize(*this);
}

void TForm::SetDefaultButton(TButton *button)
{
    if (defaultButton_ && defaultButton_ != button)
        SendMessageW(defaultButton_->Peer().window, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    defaultButton_ = button;
    if (button && (GetWindowLongPtrW(button->Peer().window, GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON)
        SendMessageW(button->Peer().window, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

bool TForm::Visible() const
{
    return IsWindowVisible(peer_->window) != FALSE;
}

void TForm::Show()
{
    HWND window = peer_->window;
    const TForm *mainForm = Application ? Application->MainForm() : nullptr;
    if (!peer_->shownBefore) {
        peer_->shownBefore = true;
        if (mainForm && mainForm != this) {
            // Owned by the main window: above it, and no button of its own
            // on the taskbar.
            SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(mainForm->Peer().window));
        }
        if (position_ == TPosition::poOwnerFormCenter && mainForm && mainForm != this) {
            const RECT owner = WindowRect(mainForm->Peer().window);
            const RECT own = WindowRect(window);
            const FormPlace place = CentredOver(owner.left, owner.top, owner.right - owner.left,
                                                owner.bottom - owner.top, own.right - own.left, own.bottom - own.top);
            SetWindowPos(window, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetActiveWindow(window);
    RestoreFocus(*this);
}

void TForm::Hide()
{
    ShowWindow(peer_->window, SW_HIDE);
}

bool TForm::Modal() const
{
    return peer_->modal;
}

int TForm::ShowModal()
{
    if (peer_->modal)
        return mrNone;  // already showing modally
    HWND previous = GetActiveWindow();
    // Every other window of the program waits while this one shows.
    std::vector<HWND> disabled;
    for (TForm *form : AllForms()) {
        HWND other = form->Peer().window;
        if (form != this && IsWindowEnabled(other)) {
            EnableWindow(other, FALSE);
            disabled.push_back(other);
        }
    }
    modalResult_ = mrNone;
    peer_->modal = true;
    Show();
    MSG message;
    while (modalResult_ == mrNone && !(Application && Application->Terminated())) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            PostQuitMessage(got == 0 ? static_cast<int>(message.wParam) : 0);  // for the outer loop
            break;
        }
        win32::DispatchOne(message);
    }
    peer_->modal = false;
    // Enabled before this one hides, so that the system activates them.
    for (HWND other : disabled)
        EnableWindow(other, TRUE);
    ShowWindow(peer_->window, SW_HIDE);
    if (previous && IsWindow(previous))
        SetActiveWindow(previous);
    return modalResult_;
}

void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    if (peer_->modal && result != mrNone)
        PostMessageW(peer_->window, WM_NULL, 0, 0);  // wakes the modal loop
}

void TForm::Close()
{
    SendMessageW(peer_->window, WM_CLOSE, 0, 0);
}

}  // namespace vcl
