/*
 * Keeps one top-level window, with a topic list beside a rich edit control, and fills it from the
 * pages the help engine passes to HelpWindowDisplay::Show. The window, its children, the font and
 * the document sit in one object behind State(), made by MakeWindow on the first Show and dropped
 * on WM_NCDESTROY, so a later Show starts afresh. A chosen row, a new page or a new density leads
 * to RTF being built and streamed into the control. The order matters: density, then font, then
 * title widths, then LayOut, since each step reads the one before.
 */
#include "toolkit/win32/Win32HelpWindow.h"

#include <richedit.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/help/HelpPlacement.h"
#include "platform/system/SystemLibrary.h"
#include "toolkit/Graphics.h"
#include "toolkit/win32/HelpRichText.h"
#include "toolkit/win32/Win32Dpi.h"
#include "toolkit/win32/Win32Font.h"
#include "toolkit/win32/Win32Text.h"

namespace vcl::win32 {

namespace {

namespace help = keskor::platform::help;

constexpr wchar_t kHelpClass[] = L"KeskorHelp";
constexpr int kClientWidth = 560;
constexpr int kClientHeight = 380;
constexpr int kMargin = 8;
constexpr int kSpacing = 6;
// 1440 / 96 = 15, so the title's 8 pixels become 120 twips. Twips are a physical length, so these
// spaces need no scaling by the window's density.
constexpr int kTwipsPerPixel = 15;  // at 96 pixels per inch
constexpr int kTwipsPerInch = 1440;
constexpr UINT kDpiChanged = 0x02E0;  // WM_DPICHANGED
// Room after a topic's title, a paragraph and an item, in pixels; the
// title is this much larger than the text.
constexpr int kTitleSpaceAfter = 8;
constexpr int kParagraphSpaceAfter = 6;
constexpr int kItemSpaceAfter = 2;
constexpr int kItemIndent = 12;
constexpr double kTitleScale = 1.3;

// The rich edit control's class; its library, part of every Windows since
// XP (the older one before), stays loaded for the run.
const wchar_t *TextClass()
{
    // Runs once, on the first call. Loading the library registers the window class, so this has to
    // happen before CreateWindowExW is given the name.
    static const wchar_t *const name = []() -> const wchar_t * {
        if (keskor::platform::SystemLibrary(L"msftedit.dll"))
            return MSFTEDIT_CLASS;
        keskor::platform::SystemLibrary(L"riched20.dll");
        return RICHEDIT_CLASSW;
    }();
    return name;
}

// The one help window of the program and what it shows.
struct HelpWindowState {
    HWND window = nullptr;
    HWND list = nullptr;
    HWND text = nullptr;
    HWND focus = nullptr;  // the child that had the focus last
    // The procedures the two children had before ChildProcedure took their place; it passes on to
    // them what it does not handle itself.
    WNDPROC listProcedure = nullptr;
    WNDPROC textProcedure = nullptr;
    int dpi = kDesignDpi;  // the density the window is drawn at
    FontHandle font{TFont{}};
    std::string face;     // the font's face, for the topic's text too
    int widestTitle = 0;  // in pixels, in the list
    // Shared with the page, so the topics outlive Show and can be drawn again on a later selection
    // or density change. Null when the page brings no document.
    std::shared_ptr<const help::Document> document;
};

// Null means that there is no help window. Both window procedures test for that, and Show uses it
// to decide whether to make one.
std::unique_ptr<HelpWindowState> &State()
{
    static std::unique_ptr<HelpWindowState> state;
    return state;
}

// The list takes a quarter of the width, more for longer titles, up to
// two fifths.
void LayOut(const HelpWindowState &state, int width, int height)
{
    const int margin = ToDevice(kMargin, state.dpi);
    const int spacing = ToDevice(kSpacing, state.dpi);
    // Clamped at 0 because a minimized or very small window would otherwise give the children
    // negative sizes.
    const int inner = std::max(width - 2 * margin - spacing, 0);
    const int titles = state.widestTitle + 2 * ToDevice(kItemIndent, state.dpi) + MetricAt(SM_CXVSCROLL, state.dpi);
    // With a client width of 560 at 96 pixels per inch, inner is 538, so the list gets at least
    // 134 and at most 215 pixels. A widest title of 150 and a 17-pixel scroll bar need 150 + 24 +
    // 17 = 191, which is used; a title of 250 would need 291 and is cut to 215.
    const int listWidth = std::min(std::max(inner / 4, titles), inner * 2 / 5);
    const int innerHeight = std::max(height - 2 * margin, 0);
    MoveWindow(state.list, margin, margin, listWidth, innerHeight, TRUE);
    MoveWindow(state.text, margin + listWidth + spacing, margin, inner - listWidth, innerHeight, TRUE);
}

// The face the system draws the font in.
std::string FaceOf(HWND window, HFONT font)
{
    HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    // The count includes the terminating null, hence the - 1 below; a failed call gives 0, and the
    // clamp turns that into an empty name.
    const int length = GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return Narrow(std::wstring(face, static_cast<std::size_t>(std::max(length - 1, 0))));
}

// The window font at the window's density, in the list and in the text:
// at a density where its own strikes are too small the face in its place.
void MakeFont(HelpWindowState &state)
{
    // Reads state.dpi, so the density is set first. Both callers then hand the new font to the
    // children with ApplyFont.
    state.font = FontHandle(TFont{}, state.dpi);
    state.face = FaceOf(state.window, state.font.Get());
}

// Measures in device pixels. The size stays 0 if the call fails, and the old font goes back into
// the context before it is released.
int TextWidth(HWND window, HFONT font, const std::wstring &text)
{
    HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size.cx;
}

// Hands the rich text to the control a buffer at a time.
struct RtfSource {
    // Borrowed: the string must live until EM_STREAMIN returns.
    const std::string *text;
    std::size_t at;
};

// The control calls this until it is given 0 bytes. A text of 10,000 bytes read through a
// 4,096-byte buffer goes out as 4,096, 4,096, 1,808 and then 0.
DWORD CALLBACK ReadRtf(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG *given)
{
    auto &source = *reinterpret_cast<RtfSource *>(cookie);
    // Taking the smaller count keeps `at` from passing the size, so the unsigned subtraction
    // cannot wrap around.
    const std::size_t count = std::min(static_cast<std::size_t>(wanted), source.text->size() - source.at);
    std::copy_n(source.text->data() + source.at, count, buffer);
    source.at += count;
    *given = static_cast<LONG>(count);
    // Zero means no error, and any other value would stop the stream; the end is told by the count
    // alone.
    return 0;
}

// Replaces the control's text with the rich text, drawn once at the end.
void StreamIn(HWND text, const std::string &rtf)
{
    // A local is enough here, because SendMessageW returns only after the control has read the
    // whole text.
    RtfSource source{&rtf, 0};
    EDITSTREAM stream{};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = ReadRtf;
    SendMessageW(text, WM_SETREDRAW, FALSE, 0);
    SendMessageW(text, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
    // Puts the caret at the start, so that a long topic is seen from its top.
    SendMessageW(text, EM_SETSEL, 0, 0);
    SendMessageW(text, WM_SETREDRAW, TRUE, 0);
    // Turning redraw on again does not repaint what changed meanwhile, so the whole control is
    // invalidated.
    InvalidateRect(text, nullptr, TRUE);
}

HelpLook Look(const HelpWindowState &state)
{
    const TFont font;
    const int halfPoints = 2 * font.size;
    // Font sizes are in half-points: a 9-point font gives 18, and its title 18 * 1.3 + 0.5 = 23.9,
    // cut to 23. The last value is the measured width of a bullet and a space, in twips: 12 pixels
    // at 144 per inch are 12 * 1440 / 144 = 120.
    return {state.face.c_str(),
            halfPoints,
            static_cast<int>(halfPoints * kTitleScale + 0.5),
            kTitleSpaceAfter * kTwipsPerPixel,
            kParagraphSpaceAfter * kTwipsPerPixel,
            kItemSpaceAfter * kTwipsPerPixel,
            kItemIndent * kTwipsPerPixel,
            MulDiv(TextWidth(state.text, state.font.Get(), L"\u2022 "), kTwipsPerInch, state.dpi)};
}

void ShowMessage(const HelpWindowState &state, const std::string &message)
{
    StreamIn(state.text, MessageRtf(message, Look(state)));
}

void Render(const HelpWindowState &state, const help::Topic &topic)
{
    StreamIn(state.text, TopicRtf(topic, Look(state)));
}

// A row's number is also its topic's index, because Show adds the titles in document order and the
// list has no sorting style. With no row selected LB_GETCURSEL gives a negative value, and the
// text is left as it is.
void ShowSelectedTopic(const HelpWindowState &state)
{
    const LRESULT row = SendMessageW(state.list, LB_GETCURSEL, 0, 0);
    if (state.document && row >= 0 && static_cast<std::size_t>(row) < state.document->topics.size())
        Render(state, state.document->topics[static_cast<std::size_t>(row)]);
}

// The list and the text pass Esc (close) and Tab (the other one) to the
// window: it is no dialog, so the system does not.
LRESULT CALLBACK ChildProcedure(HWND child, UINT message, WPARAM wParam, LPARAM lParam)
{
    HelpWindowState *state = State().get();
    // Without the state the child's former procedure is not known, so the system's default one
    // answers.
    if (!state)
        return DefWindowProcW(child, message, wParam, lParam);
    const WNDPROC original = child == state->list ? state->listProcedure : state->textProcedure;
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
            // Posted rather than sent, so that this procedure has returned before the child is
            // destroyed.
            PostMessageW(state->window, WM_CLOSE, 0, 0);
            return 0;
        }
        if (wParam == VK_TAB) {
            // With two children, Tab and Shift+Tab both lead to the other one.
            SetFocus(child == state->list ? state->text : state->list);
            return 0;
        }
        break;
    case WM_CHAR:
        // The same key press comes again as a character; it is swallowed here so that the control
        // does not act on it too.
        if (wParam == VK_ESCAPE || wParam == L'\t')
            return 0;
        break;
    case WM_SETFOCUS:
        // HelpProcedure gives the focus back to this child when the window is activated again. The
        // message still goes on to the control, which needs it for its caret or focus mark.
        state->focus = child;
        break;
    default:
        break;
    }
    return CallWindowProcW(original, child, message, wParam, lParam);
}

void MeasureTitles(HelpWindowState &state)
{
    // Stays 0 without a document, which leaves LayOut to choose the list's width from the
    // window's.
    state.widestTitle = 0;
    if (!state.document)
        return;
    for (const help::Topic &topic : state.document->topics)
        state.widestTitle = std::max(state.widestTitle, TextWidth(state.list, state.font.Get(), Widen(topic.title)));
}

// The window moved to a monitor of another density: its font, its frame and
// the topic shown follow.
void Rescale(HelpWindowState &state, int dpi, const RECT &suggested)
{
    // The density is a divisor in Look, so a value that is not positive changes nothing.
    if (dpi <= 0)
        return;
    state.dpi = dpi;
    MakeFont(state);
    for (HWND child : {state.list, state.text})
        ApplyFont(child, state.font.Get());
    MeasureTitles(state);
    // Resizing sends WM_SIZE, and LayOut then reads the density and the widest title, so both are
    // renewed before this call.
    SetWindowPos(state.window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The face and the bullet's width may have changed with the font, so the topic's RTF is built
    // anew.
    ShowSelectedTopic(state);
}

LRESULT CALLBACK HelpProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HelpWindowState *state = State().get();
    // While CreateWindowExW runs, the state exists but its window is still null, so the creation
    // messages fall through to the default procedure.
    if (state && state->window == window) {
        switch (message) {
        case WM_SIZE:
            LayOut(*state, LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_SETFOCUS:
            SetFocus(state->focus ? state->focus : state->list);
            return 0;
        case WM_COMMAND:
            // 1 is the list's id from MakeWindow. The list sends this notice when the user selects
            // a row, not for LB_SETCURSEL, which is why Show draws its topic itself.
            if (LOWORD(wParam) == 1 && HIWORD(wParam) == LBN_SELCHANGE)
                ShowSelectedTopic(*state);
            return 0;
        case kDpiChanged:
            Rescale(*state, LOWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
            return 0;
        case WM_NCDESTROY:
            // The last message a window gets. `state` dangles from here on, so only the parameters
            // are used afterwards.
            State().reset();
            break;
        default:
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND MakeChild(HWND parent, const wchar_t *windowClass, DWORD style, UINT id)
{
    // Made with no size, as LayOut places both children later. For a child window the menu
    // parameter carries its id, which comes back in WM_COMMAND.
    return CreateWindowExW(WS_EX_CLIENTEDGE, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 0, 0, 0,
                           parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr),
                           nullptr);
}

HelpWindowState &MakeWindow(HWND owner)
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = HelpProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // The program's icon, as on its main window.
        const HINSTANCE program = GetModuleHandleW(nullptr);
        windowClass.hIcon =
            static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(
            program, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = kHelpClass;
        RegisterClassExW(&windowClass);
        registered = true;
    }
    State() = std::make_unique<HelpWindowState>();
    HelpWindowState &state = *State();
    // Made with no size, because the density is known only once the window exists; the client size
    // is then scaled and the frame added to it.
    state.window = CreateWindowExW(0, kHelpClass, L"Help", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                                   owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    state.dpi = WindowDpi(state.window);
    MakeFont(state);
    RECT outer{0, 0, ToDevice(kClientWidth, state.dpi), ToDevice(kClientHeight, state.dpi)};
    AdjustForFrame(outer, WS_OVERLAPPEDWINDOW, false, 0, state.dpi);
    SetWindowPos(state.window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    state.list = MakeChild(state.window, L"LISTBOX", WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 1);
    state.text = MakeChild(state.window, TextClass(), WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 2);
    for (HWND child : {state.list, state.text})
        ApplyFont(child, state.font.Get());
    // A rich edit control holds 32,767 characters unless told otherwise; a
    // topic's text is never longer than its file.
    SendMessageW(state.text, EM_EXLIMITTEXT, 0, static_cast<LPARAM>(2 * help::kMaxFileSize));
    // The call returns the former procedure, which is kept for passing messages on. It is replaced
    // after creation, so the control sets itself up undisturbed.
    state.listProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(state.list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ChildProcedure)));
    state.textProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(state.text, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ChildProcedure)));
    // The WM_SIZE of the resize above came before there were children to place, so they are laid
    // out here.
    RECT client{};
    GetClientRect(state.window, &client);
    LayOut(state, client.right, client.bottom);
    return state;
}

// Beside the owner and wholly on its screen's work area, as on Linux.
void PlaceBeside(HWND window, HWND owner)
{
    RECT ownerRect{};
    RECT own{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // If a rectangle or the monitor cannot be read, the window stays where the system put it.
    if (!GetWindowRect(owner, &ownerRect) || !GetWindowRect(window, &own) ||
        !GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT &work = monitor.rcWork;
    // The rectangles are passed as left, top, width and height, not as the system's four edges.
    const help::ScreenCorner corner = help::HelpWindowPlace(
        {ownerRect.left, ownerRect.top, ownerRect.right - ownerRect.left, ownerRect.bottom - ownerRect.top},
        own.right - own.left, own.bottom - own.top,
        {work.left, work.top, work.right - work.left, work.bottom - work.top});
    SetWindowPos(window, nullptr, corner.left, corner.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The engine's display: the program's help window.
class HelpWindowDisplay final : public help::HelpDisplay {
public:
    explicit HelpWindowDisplay(HWND owner) : owner_(owner) {}

    void Show(const help::HelpPage &page) override
    {
        // Read before MakeWindow fills the state, and needed again at the end to place only a new
        // window.
        const bool first = !State();
        HelpWindowState &state = first ? MakeWindow(owner_) : *State();
        if (!state.window)
            return;
        SetWindowText(state.window, page.windowTitle);
        state.document = page.document;
        // Redraw is off while the list is refilled, so the rows do not flicker one by one.
        SendMessageW(state.list, WM_SETREDRAW, FALSE, 0);
        SendMessageW(state.list, LB_RESETCONTENT, 0, 0);
        if (state.document) {
            for (const help::Topic &topic : state.document->topics) {
                const std::wstring title = Widen(topic.title);
                SendMessageW(state.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title.c_str()));
            }
        }
        // New titles can change the list's share of the width without any WM_SIZE, so the
        // measuring and the layout are done here.
        MeasureTitles(state);
        RECT client{};
        GetClientRect(state.window, &client);
        LayOut(state, client.right, client.bottom);
        SendMessageW(state.list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(state.list, nullptr, TRUE);
        if (const auto *shown = std::get_if<help::ShownTopic>(&page.shown)) {
            // A shown topic relies on the page having a document, with the index inside its
            // topics.
            SendMessageW(state.list, LB_SETCURSEL, shown->index, 0);
            Render(state, state.document->topics[shown->index]);
        } else {
            // Clears the selection, so that a later density change does not put a topic in place
            // of the message.
            SendMessageW(state.list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
            ShowMessage(state, std::get<help::ShownMessage>(page.shown).text);
        }
        // Only a new window is placed; one already open stays where the user moved it.
        if (first && owner_)
            PlaceBeside(state.window, owner_);
        ShowWindow(state.window, IsIconic(state.window) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(state.window);
        SetFocus(state.list);
    }

    void Close() override
    {
        // DestroyWindow sends WM_NCDESTROY before it returns, so the state is gone after this
        // call.
        if (State() && State()->window)
            DestroyWindow(State()->window);
    }

private:
    // Counts only when Show makes the window; an open one keeps the owner it was made with.
    HWND owner_;
};

}  // namespace

bool RunHelpCommand(HWND owner, const help::HelpRequest &request)
{
    // The display lasts for this one command, while the window lives on through State().
    HelpWindowDisplay display(owner);
    return help::RunHelpCommand(request, display);
}

}  // namespace vcl::win32
