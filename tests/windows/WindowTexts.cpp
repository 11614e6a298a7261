// Prints what a window of another program shows, for the end-to-end test
// that drives the Windows program from outside:
//   keskor-window-texts TITLE
// First line: "window LEFT TOP RIGHT BOTTOM" (the outer rectangle on the
// screen). Then one line per child window, in tab order:
//   CLASS <TAB> VISIBLE(0/1) <TAB> CLIENT-X,CLIENT-Y <TAB> SCREEN-CENTRE-X,Y <TAB> TEXT
// A checked radio item or check box adds "checked <TAB> TEXT"; a list box
// adds "item <TAB> INDEX <TAB> TEXT" for each of its items and
// "selected <TAB> TEXT" for the selected one.
// Exit status 1 when no visible top-level window has that title.

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t *text, int length)
{
    if (length <= 0)
        return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), bytes, nullptr, nullptr);
    return out;
}

// The text with line breaks and tabs written as \r, \n, \t.
std::string Escaped(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

std::string TextOf(HWND window)
{
    wchar_t text[1024] = {};
    // WM_GETTEXT reads an edit field of another process too; a program
    // that does not answer within 2 s shows nothing.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &length))
        return "<no answer>";
    return Escaped(Utf8(text, static_cast<int>(length)));
}

std::string ItemOf(HWND list, LRESULT index)
{
    // The system hands an item's text to another process up to this length.
    wchar_t text[512] = {};
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0 || length >= 512)
        return "<too long>";
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return Escaped(Utf8(text, static_cast<int>(length)));
}

void PrintItems(HWND list)
{
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        std::printf("item\t%ld\t%s\n", static_cast<long>(i), ItemOf(list, i).c_str());
    const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (selected != LB_ERR)
        std::printf("selected\t%s\n", ItemOf(list, selected).c_str());
}

BOOL CALLBACK PrintChild(HWND child, LPARAM parent)
{
    if (GetParent(child) != reinterpret_cast<HWND>(parent))
        return TRUE;
    wchar_t className[64] = {};
    GetClassNameW(child, className, 64);
    RECT rect{};
    GetWindowRect(child, &rect);
    POINT corner{rect.left, rect.top};
    ScreenToClient(reinterpret_cast<HWND>(parent), &corner);
    std::printf("%s\t%d\t%ld,%ld\t%ld,%ld\t%s\n", Utf8(className, lstrlenW(className)).c_str(),
                IsWindowVisible(child) ? 1 : 0, corner.x, corner.y, (rect.left + rect.right) / 2,
                (rect.top + rect.bottom) / 2, TextOf(child).c_str());
    // A checked radio item or check box also gets a line of its own.
    if (lstrcmpiW(className, L"Button") == 0 && SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED)
        std::printf("checked\t%s\n", TextOf(child).c_str());
    if (lstrcmpiW(className, L"ListBox") == 0)
        PrintItems(child);
    return TRUE;
}

// Reads every window in the screen's own pixels, whatever its density:
// as a program aware of each monitor's density (where the system has the
// function).
void SeeScreenPixels()
{
    using SetContext = HANDLE(WINAPI *)(HANDLE);
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    const FARPROC found = user ? GetProcAddress(user, "SetThreadDpiAwarenessContext") : nullptr;
    if (const auto set = reinterpret_cast<SetContext>(reinterpret_cast<void (*)()>(found)))
        set(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)));  // per monitor, second version
}

}  // namespace

int wmain(int argc, wchar_t **argv)
{
    SeeScreenPixels();
    if (argc != 2) {
        std::fputs("usage: keskor-window-texts TITLE\n", stderr);
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window || !IsWindowVisible(window))
        return 1;
    RECT rect{};
    GetWindowRect(window, &rect);
    std::printf("window %ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
    EnumChildWindows(window, PrintChild, reinterpret_cast<LPARAM>(window));
    return 0;
}
