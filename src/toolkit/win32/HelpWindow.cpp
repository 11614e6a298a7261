/*
 * Finds and reads a help file, turns one topic or an error message into plain text, and shows it
 * in a single reusable window. WinHelp drives this: it locates the file, settles the context
 * number, has HelpText parse and format the topic, and passes the result to Show. The window
 * handle is shared by these functions and the window procedure, which clears it on destruction.
 * The window's one child is a read-only edit control, reached through GW_CHILD.
 */
#include "HelpWindow.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

#include "HelpFile.h"
#include "Win32Text.h"

namespace vcl::win32 {

namespace {

namespace help = keskor::platform::help;

constexpr wchar_t kHelpClass[] = L"KeskorHelp";
HWND helpWindow = nullptr;

LRESULT CALLBACK HelpProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: {
        // The edit control is made after its parent, so a message that arrives during creation may
        // find no child yet.
        if (HWND text = GetWindow(window, GW_CHILD))
            MoveWindow(text, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    }
    case WM_SETFOCUS:
        // Focus goes on to the edit control, so that the keyboard scrolls the text.
        if (HWND text = GetWindow(window, GW_CHILD))
            SetFocus(text);
        return 0;
    case WM_DESTROY:
        // This runs however the window goes, by its close button or along with its owner. Without
        // the reset, Show would go on using a dead handle.
        if (window == helpWindow)
            helpWindow = nullptr;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND MakeWindow(HWND owner)
{
    // A window class is registered once per process, while the window may be made again after each
    // close.
    static bool registered = false;
    if (!registered) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = HelpProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
        windowClass.lpszClassName = kHelpClass;
        RegisterClassExW(&windowClass);
        registered = true;
    }
    HWND window = CreateWindowExW(0, kHelpClass, L"Help", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 480, 360,
                                  owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND text = CreateWindowExW(0, L"EDIT", L"",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0,
                                0, 0, window, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    // The edit control was made with no size, so it is fitted to the client area here; later
    // changes come through WM_SIZE.
    RECT client{};
    GetClientRect(window, &client);
    MoveWindow(text, 0, 0, client.right, client.bottom, FALSE);
    return window;
}

std::string FindFile(const std::string &file, const std::vector<std::string> &folders)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // A name with a folder part is taken as it stands and the folder list is not searched. The
    // error argument keeps a failed lookup from throwing: it counts as not found, and the search
    // moves on to the next folder.
    if (fs::path(file).has_parent_path())
        return fs::is_regular_file(fs::u8path(file), error) ? file : std::string();
    for (const std::string &folder : folders) {
        const fs::path candidate = fs::u8path(folder) / fs::u8path(file);
        if (fs::is_regular_file(candidate, error)) {
            const std::u8string path = candidate.u8string();
            return std::string(path.begin(), path.end());
        }
    }
    return {};
}

// The file's text, or false when it cannot be read or is too large.
bool ReadFile(const std::string &path, std::string &text)
{
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad() && text.size() <= help::kMaxFileSize;
}

void Show(HWND owner, const std::string &title, const std::string &text)
{
    // The owner counts only when the window is made; later calls reuse the window with the owner
    // it has.
    if (!helpWindow)
        helpWindow = MakeWindow(owner);
    SetWindowText(helpWindow, title);
    SetWindowText(GetWindow(helpWindow, GW_CHILD), text);
    ShowWindow(helpWindow, SW_SHOW);
    SetForegroundWindow(helpWindow);
}

}  // namespace

std::string HelpText(const std::string &fileText, unsigned long context, std::string &title)
{
    const help::ParseResult result = help::Parse(fileText);
    if (const auto *error = std::get_if<help::ParseError>(&result))
        return "The help file cannot be read (line " + std::to_string(error->line) + "): " + error->message;
    const help::Document &document = std::get<help::Document>(result);
    // The caller's title stays when the document has none, or when parsing failed above.
    if (!document.title.empty())
        title = document.title;
    const help::Topic *topic = document.Find(static_cast<std::uint32_t>(context));
    if (!topic)
        return "The help topic " + std::to_string(context) + " does not exist.";
    // A blank line goes before each block: title A and blocks B and C give A, blank, B, blank, C.
    std::string text = topic->title + "\r\n";
    for (const help::Block &block : topic->blocks) {
        text += "\r\n";
        if (block.kind == help::Block::Kind::Bullet)
            text += "\xE2\x80\xA2 ";  // a bullet
        text += block.text;
        text += "\r\n";
    }
    return text;
}

bool WinHelp(HWND owner, const std::string &file, unsigned command, unsigned long data,
             const std::vector<std::string> &folders, const std::string &windowTitle)
{
    if (command == kHelpQuit) {
        // DestroyWindow sends WM_DESTROY before it returns, so helpWindow is already null
        // afterwards. Quitting with no window open also succeeds.
        if (helpWindow)
            DestroyWindow(helpWindow);
        return true;
    }
    std::string title = windowTitle;
    const std::string path = FindFile(file, folders);
    std::string fileText;
    if (path.empty() || !ReadFile(path, fileText)) {
        Show(owner, title, "The help file " + file + " cannot be opened.");
        return false;
    }
    unsigned long context = data;
    // The first topic's context replaces data. If the file does not parse or has no topics, data
    // is kept and HelpText words the message.
    if (command == kHelpContents) {
        const help::ParseResult result = help::Parse(fileText);
        if (const auto *document = std::get_if<help::Document>(&result); document && !document->topics.empty())
            context = document->topics.front().context;
    }
    const std::string text = HelpText(fileText, context, title);
    Show(owner, title, text);
    // Both failure texts of HelpText begin with these words, and the return value is read from
    // them, so rewording either message changes the result.
    return text.rfind("The help", 0) != 0;
}

}  // namespace vcl::win32
