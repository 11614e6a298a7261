// The Windows side of forms: a top-level window whose client area holds the
// controls' windows, and whose window procedure hands the controls'
// notifications, the menu's commands and the dialog keys to the form.

#include <algorithm>
#include <utility>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/win32/MessageLoop.h"
#include "toolkit/win32/Peers.h"
#include "toolkit/win32/Win32Text.h"

namespace vcl {

namespace win32 {
void DrawBitButton(const DRAWITEMSTRUCT &item, int dpi);
LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace win32

namespace {

constexpr wchar_t kFormClass[] = L"KeskorForm";
// Sent as a window moves to a monitor of another density, or the user
// changes the density (Windows 8.1 and later); WM_DPICHANGED.
constexpr UINT kDpiChanged = 0x02E0;

std::vector<win32::FormPeer *> &AllForms()
{
    static std::vector<win32::FormPeer *> forms;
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
            return win32::HolderOf(*control).FocusWindow();
    }
    return nullptr;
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
    win32::FormPeer &peer = win32::PeerOf(form);
    const auto found = peer.commands.find(id);
    if (found == peer.commands.end())
        return false;
    const std::function<void()> run = found->second;  // the command may remove itself
    run();
    return true;
}

LRESULT FormMessage(TForm &form, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    win32::FormPeer &peer = win32::PeerOf(form);
    switch (message) {
    case WM_COMMAND:
        if (Command(form, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
            return 0;
        break;
    case DM_GETDEFID:
        if (const TButton *button = form.DefaultButton())
            return MAKELRESULT(win32::HolderOf(*button).id, DC_HASDEFID);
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
            peer.RestoreFocus();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        peer.RestoreFocus();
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
        win32::DrawBitButton(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam), peer.dpi);
        return TRUE;
    case WM_SETTINGCHANGE:
        if (Application && Application->MainForm() == &form)
            Application->ReadDecimalSeparator();
        break;
    case WM_HELP:
        return TRUE;  // F1 is the menu's shortcut
    case win32::kMakeControlWindows:
        peer.MakeControlWindows();
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            form.Resized();
        break;
    case kDpiChanged:
        // Both halves carry the new density; the rectangle is where the
        // system suggests the frame go.
        peer.Rescale(LOWORD(wParam), reinterpret_cast<const RECT *>(lParam));
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Moves a window at its designed place wholly onto the screen's work area
// (as far as it fits).
void KeepOnWorkArea(HWND window)
{
    RECT work{};
    RECT frame{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0) || !GetWindowRect(window, &frame))
        return;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    int left = frame.left;
    int top = frame.top;
    if (left + width > work.right)
        left = work.right - width;
    if (top + height > work.bottom)
        top = work.bottom - height;
    left = left < work.left ? work.left : left;
    top = top < work.top ? work.top : top;
    if (left != frame.left || top != frame.top)
        SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
    } catch (...) {
        ReportCurrentException();
    }
    return 0;
}

TForm *FormOf(HWND window)
{
    for (FormPeer *peer : AllForms()) {
        if (window && peer->WindowIfMade() == window)
            return &peer->form;
    }
    return nullptr;
}

FormPeer &PeerOf(const TForm &form)
{
    return static_cast<FormPeer &>(backend::PeerOf(form));
}

UINT NewCommandId()
{
    // Above the dialog manager's own ids (IDOK, IDCANCEL, ...).
    static UINT next = 100;
    return next++;
}

HWND CreateControlWindow(FormPeer &form, const WindowDraft &draft, const backend::PeerRect &place, HFONT font, UINT id)
{
    DWORD style = draft.style;
    // Every control but a radio group's later items starts a group of its
    // own, so that the arrow keys stay within a radio group.
    const bool radioItem = _wcsicmp(draft.windowClass, L"BUTTON") == 0 && (style & BS_TYPEMASK) == BS_RADIOBUTTON;
    if (!radioItem)
        style |= WS_GROUP;
    HWND window =
        CreateWindowExW(draft.exStyle, draft.windowClass, draft.text.c_str(), WS_CHILD | style, place.left, place.top,
                        place.width, place.height, form.Window(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                        GetModuleHandleW(nullptr), nullptr);
    ApplyFont(window, font);
    return window;
}

void FormPeer::MakeControlWindows(const WindowHolder *last)
{
    // Taken from the front one at a time: making a window may ask for
    // another's.
    while (!unmade.empty()) {
        WindowHolder *next = unmade.front();
        unmade.erase(unmade.begin());
        next->MakeWindow();
        if (next == last)
            return;
    }
}

void FormPeer::ApplyClientSize(UINT flags, const std::optional<POINT> &corner) const
{
    const FormPeer &peer = *this;
    const int width = ToDevice(peer.clientWidth, dpi);
    const int height = ToDevice(peer.clientHeight, dpi);
    RECT rect{0, 0, width, height};
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(peer.Window(), GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(peer.Window(), GWL_EXSTYLE));
    AdjustForFrame(rect, style, GetMenu(peer.Window()) != nullptr, exStyle, dpi);
    const POINT to = corner.value_or(POINT{});
    SetWindowPos(peer.Window(), nullptr, to.x, to.y, rect.right - rect.left, rect.bottom - rect.top,
                 (corner ? 0 : SWP_NOMOVE) | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    // A menu bar that wraps takes more room than one line, and a frame may
    // differ from what the system computed for it: measure again.
    RECT client{};
    GetClientRect(peer.Window(), &client);
    const int missingWidth = width - (client.right - client.left);
    const int missingHeight = height - (client.bottom - client.top);
    if (missingWidth != 0 || missingHeight > 0) {
        RECT outer{};
        GetWindowRect(peer.Window(), &outer);
        SetWindowPos(peer.Window(), nullptr, 0, 0, outer.right - outer.left + missingWidth,
                     outer.bottom - outer.top + std::max(missingHeight, 0), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void FormPeer::Rescale(int newDpi, const RECT *suggested)
{
    if (newDpi <= 0)
        return;
    // A window the user may size keeps the size it has now.
    if (form.BorderStyle() == TFormBorderStyle::bsSizeable) {
        clientWidth = ClientWidth();
        clientHeight = ClientHeight();
    }
    dpi = newDpi;
    font = FontHandle(designFont, dpi);
    for (TControl *control : form.Controls())
        HolderOf(*control).Rescale();
    if (suggested)
        SetWindowPos(Window(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The suggestion scales the frame as a whole: the client area is made
    // exact again.
    ApplyClientSize();
    InvalidateRect(Window(), nullptr, TRUE);
}

void FormPeer::ApplyPending() const
{
    // Taken first: the size reports the system sends meanwhile may ask for
    // the size again.
    const Pending now = std::exchange(pending_, {});
    if (now.menu)
        ::SetMenu(Window(), *now.menu);
    std::optional<POINT> corner;
    if (now.left || now.top) {
        const RECT rect = now.left && now.top ? RECT{} : WindowRect(Window());
        corner = POINT{now.left.value_or(rect.left), now.top.value_or(rect.top)};
    }
    // A new style and the place are taken in by the resize.
    if (now.size)
        ApplyClientSize(now.frame ? SWP_FRAMECHANGED : 0, corner);
    else if (corner)
        SetWindowPos(Window(), nullptr, corner->x, corner->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool FormPeer::PlaceNeedsPending() const
{
    const bool noted = pending_.frame || pending_.size || pending_.menu || pending_.left || pending_.top;
    return noted && !OneMonitor();
}

bool FormPeer::OneMonitor() const
{
    if (!Deferring())
        return GetSystemMetrics(SM_CMONITORS) == 1;
    // Asked once while the form is built: each question is a round trip to
    // the window system.
    if (!oneMonitor_)
        oneMonitor_ = GetSystemMetrics(SM_CMONITORS) == 1;
    return *oneMonitor_;
}

POINT FormPeer::MonitorCornerNow() const
{
    // The primary monitor's corner is the origin of the screen, and a
    // window never shown is on it when it is the only one.
    if (Deferring() && OneMonitor())
        return {0, 0};
    return MonitorCorner(Window());
}

POINT FormPeer::DeviceCorner() const
{
    if (pending_.left && pending_.top)
        return {*pending_.left, *pending_.top};
    // A new frame, menu bar or size keeps the outer corner where it is.
    const RECT rect = WindowRect(Window());
    return {pending_.left.value_or(rect.left), pending_.top.value_or(rect.top)};
}

void FormPeer::MenuBarChanged() const
{
    // A menu bar not yet given to the window is measured when it is.
    if (window_ && !pending_.menu && GetMenu(window_))
        DrawMenuBar(window_);
}

void FormPeer::MoveToDevice(POINT corner) const
{
    if (Deferring()) {
        pending_.left = corner.x;
        pending_.top = corner.y;
        return;
    }
    SetWindowPos(Window(), nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormPeer::RestoreFocus() const
{
    HWND target = focus && IsWindow(focus) && IsWindowVisible(focus) ? focus : FirstFocusWindow(form);
    if (target)
        SetFocus(target);
}

FormPeer::FormPeer(TForm &form) : form(form), dpi(SystemDpi())
{
    AllForms().push_back(this);
}

FormPeer::~FormPeer()
{
    std::erase(AllForms(), this);
    if (accelerators)
        DestroyAcceleratorTable(accelerators);
    if (window_)
        DestroyWindow(window_);
}

HWND FormPeer::Window() const
{
    // Making the window changes nothing the form shows.
    return window_ ? window_ : const_cast<FormPeer &>(*this).MakeWindow();
}

HWND FormPeer::MakeWindow()
{
    RegisterFormClass();
    // Made with its frame, caption and menu bar, the window needs no change
    // of its frame for them, each a round trip to the window system.
    // A client size and a place given by now are made too: a resize or a
    // move afterwards is a round trip to the window system.
    const HMENU menu = pending_.menu.value_or(nullptr);
    pending_.menu.reset();
    // A corner is given to the window as made only whole: an edge alone is
    // moved to once the system has placed the window.
    std::optional<POINT> corner;
    if (pending_.left && pending_.top) {
        corner = POINT{*pending_.left, *pending_.top};
        pending_.left.reset();
        pending_.top.reset();
    }
    const DWORD style = FrameStyle(form);
    constexpr DWORD exStyle = WS_EX_CONTROLPARENT;
    RECT outer{0, 0, ToDevice(clientWidth, dpi), ToDevice(clientHeight, dpi)};
    if (pending_.size)
        AdjustForFrame(outer, style, menu != nullptr, exStyle, dpi);
    window_ = CreateWindowExW(exStyle, kFormClass, Widen(caption_).c_str(), style, corner ? corner->x : CW_USEDEFAULT,
                              corner ? corner->y : CW_USEDEFAULT, pending_.size ? outer.right - outer.left : 0,
                              pending_.size ? outer.bottom - outer.top : 0, nullptr, menu, GetModuleHandleW(nullptr),
                              nullptr);
    caption_.clear();
    // Until now the system's density stood in for the window's.
    const int windowDpi = WindowDpi(window_);
    if (windowDpi != dpi) {
        dpi = windowDpi;
        font = FontHandle(designFont, windowDpi);
    }
    // Measured again, as ApplyClientSize does: a menu bar may wrap.
    RECT client{};
    GetClientRect(window_, &client);
    if (pending_.size && client.right == ToDevice(clientWidth, dpi) && client.bottom == ToDevice(clientHeight, dpi))
        pending_.size = false;
    return window_;
}

std::string FormPeer::Caption() const
{
    return window_ ? WindowText(window_) : caption_;
}

void FormPeer::SetCaption(const std::string &caption)
{
    if (window_)
        SetWindowText(window_, caption);
    else
        caption_ = caption;
}

backend::PeerRect FormPeer::Frame() const
{
    ApplyPending();
    const RECT rect = WindowRect(Window());
    const POINT corner = ScreenToDesign(MonitorCornerNow(), dpi, {rect.left, rect.top});
    return {corner.x, corner.y, ToDesign(rect.right - rect.left, dpi), ToDesign(rect.bottom - rect.top, dpi)};
}

backend::PeerPoint FormPeer::Corner() const
{
    if (PlaceNeedsPending())
        ApplyPending();
    const POINT corner = ScreenToDesign(MonitorCornerNow(), dpi, DeviceCorner());
    return {corner.x, corner.y};
}

void FormPeer::MoveTo(int left, int top)
{
    MoveEdges(left, top);
}

void FormPeer::MoveEdges(std::optional<int> left, std::optional<int> top)
{
    if (PlaceNeedsPending())
        ApplyPending();  // on the monitor the window is on
    const POINT device = ScreenToDevice(MonitorCornerNow(), dpi, {left.value_or(0), top.value_or(0)});
    if (Deferring()) {
        // Noted without asking where the other edge is, which would make
        // the window at the system's place only to move it.
        if (left)
            pending_.left = device.x;
        if (top)
            pending_.top = device.y;
        return;
    }
    const POINT now = left && top ? device : DeviceCorner();
    MoveToDevice({left ? device.x : now.x, top ? device.y : now.y});
}

int FormPeer::ClientWidth() const
{
    ApplyPending();
    RECT client{};
    GetClientRect(Window(), &client);
    return ToDesign(client.right - client.left, dpi);
}

int FormPeer::ClientHeight() const
{
    ApplyPending();
    RECT client{};
    GetClientRect(Window(), &client);
    return ToDesign(client.bottom - client.top, dpi);
}

void FormPeer::SetClientSize(int width, int height)
{
    clientWidth = width;
    clientHeight = height;
    if (Deferring()) {
        pending_.size = true;
        return;
    }
    ApplyClientSize();
}

void FormPeer::FrameChanged()
{
    if (!window_)
        return;  // the window is made with the frame of the moment
    SetWindowLongPtrW(Window(), GWL_STYLE,
                      static_cast<LONG_PTR>(FrameStyle(form) | (GetWindowLongPtrW(Window(), GWL_STYLE) & WS_VISIBLE)));
    if (Deferring()) {
        pending_.frame = pending_.size = true;
        return;
    }
    SetWindowPos(Window(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ApplyClientSize();
}

void FormPeer::SetMenu(backend::MainMenuPeer *menu)
{
    acceleratorsStale = true;
    HMENU handle = menu ? MenuHandle(*menu) : nullptr;
    // A menu bar the window already has is taken away at once, before the
    // menu goes.
    if (!window_ || (Deferring() && !GetMenu(window_))) {
        pending_.menu = handle;
        pending_.size = true;
        return;
    }
    ApplyPending();
    ::SetMenu(Window(), handle);
    ApplyClientSize();
}

void FormPeer::DefaultButtonChanged(TButton *previous, TButton *now)
{
    // A button whose window is not made is made with its type.
    const auto retype = [](WindowHolder &button, DWORD type) {
        button.Draft().style = (button.Draft().style & ~static_cast<DWORD>(BS_TYPEMASK)) | type;
    };
    if (previous && previous != now) {
        WindowHolder &button = HolderOf(*previous);
        if (button.Made())
            SendMessageW(button.Window(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        else
            retype(button, BS_PUSHBUTTON);
    }
    if (!now)
        return;
    WindowHolder &button = HolderOf(*now);
    if ((button.Style() & BS_TYPEMASK) != BS_PUSHBUTTON)
        return;
    if (button.Made())
        SendMessageW(button.Window(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    else
        retype(button, BS_DEFPUSHBUTTON);
}

void FormPeer::Show(const backend::ShowRequest &request)
{
    MakeControlWindows();
    ApplyPending();
    shownOnce_ = true;
    if (request.first && request.mainForm) {
        // Owned by the main window: above it, and no button of its own on
        // the taskbar.
        SetWindowLongPtrW(Window(), GWLP_HWNDPARENT,
                          reinterpret_cast<LONG_PTR>(static_cast<FormPeer *>(request.mainForm)->Window()));
    }
    if (request.first && request.place) {
        // The place was measured from the main window, on its monitor.
        const FormPeer *measuredOn = request.mainForm ? static_cast<FormPeer *>(request.mainForm) : this;
        MoveToDevice(ScreenToDevice(measuredOn->Window(), measuredOn->dpi, {request.place->left, request.place->top}));
    }
    if (request.first && !request.place && request.mainForm)
        KeepOnWorkArea(Window());
    if (!request.activate) {
        ShowWindow(Window(), SW_SHOWNOACTIVATE);
        SetWindowPos(Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    ShowWindow(Window(), SW_SHOW);
    SetForegroundWindow(Window());
    SetActiveWindow(Window());
    RestoreFocus();
}

void FormPeer::EnterModal()
{
    previousActive = GetActiveWindow();
    // Every other window of the program waits while this one shows.
    disabled.clear();
    for (FormPeer *other : AllForms()) {
        HWND window = other->WindowIfMade();
        if (other != this && window && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            disabled.push_back(window);
        }
    }
}

void FormPeer::RunModalLoop(const std::function<bool()> &finished)
{
    MSG message;
    while (!finished() && !(Application && Application->Terminated())) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            PostQuitMessage(got == 0 ? static_cast<int>(message.wParam) : 0);  // for the outer loop
            break;
        }
        DispatchOne(message);
    }
}

void FormPeer::QuitModalLoop()
{
    PostMessageW(Window(), WM_NULL, 0, 0);  // wakes the modal loop
}

void FormPeer::LeaveModal()
{
    // Enabled before this one hides, so that the system activates them.
    for (HWND other : disabled)
        EnableWindow(other, TRUE);
    disabled.clear();
    ShowWindow(Window(), SW_HIDE);
    if (previousActive && IsWindow(previousActive))
        SetActiveWindow(previousActive);
    previousActive = nullptr;
}

}  // namespace win32

std::unique_ptr<backend::FormPeer> backend::MakeFormPeer(TForm &form)
{
    return std::make_unique<win32::FormPeer>(form);
}

}  // namespace vcl
