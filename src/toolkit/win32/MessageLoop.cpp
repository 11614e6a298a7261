#include "toolkit/win32/MessageLoop.h"

#include <cctype>
#include <string>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/win32/Peers.h"

namespace vcl::win32 {

UINT CommandId(const TMenuItem &item);

namespace {

void CollectShortCuts(const TMenuItem &item, std::vector<ACCEL> &table)
{
    ACCEL entry{};
    if (!item.ShortCut().empty() && ParseShortCut(item.ShortCut().c_str(), entry)) {
        entry.cmd = static_cast<WORD>(CommandId(item));
        table.push_back(entry);
    }
    for (int i = 0; i < item.Count(); ++i)
        CollectShortCuts(*item.Items(i), table);
}

bool TakesTypedText(HWND window)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return _wcsicmp(name, L"Edit") == 0;
}

// Alt with a caption's underlined letter, or the bare letter while the focus
// is on a control that takes no typed text.
bool Accelerate(TForm &form, WPARAM character)
{
    if (character > 0x7F || !std::isalnum(static_cast<int>(character)))
        return false;
    TControl *control = form.AcceleratedControl(static_cast<char>(std::toupper(static_cast<int>(character))));
    if (!control)
        return false;
    control->Accelerate();
    return true;
}

bool IsRadioItem(HWND window)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return _wcsicmp(name, L"Button") == 0 &&
           (GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) == static_cast<LONG_PTR>(BS_RADIOBUTTON);
}

// An arrow key on a radio item selects the next item of its group, as the
// toolkit does on Linux: the dialog manager only moves the focus, and the
// click Windows adds when a radio button gets the focus by key is not done
// everywhere (Wine leaves it out). Selecting is idempotent, so a system that
// also clicks changes nothing.
bool SelectInRadioGroup(HWND root, const MSG &message)
{
    if (message.message != WM_KEYDOWN)
        return false;
    const WPARAM key = message.wParam;
    if (key != VK_UP && key != VK_DOWN && key != VK_LEFT && key != VK_RIGHT)
        return false;
    HWND focus = GetFocus();
    if (!focus || !IsRadioItem(focus) || GetAncestor(focus, GA_ROOT) != root)
        return false;
    HWND next = GetNextDlgGroupItem(root, focus, key == VK_UP || key == VK_LEFT);
    if (!next || next == focus || !IsRadioItem(next))
        return false;
    SetFocus(next);
    SendMessageW(next, BM_CLICK, 0, 0);
    return true;
}

}  // namespace

bool ParseShortCut(const char *text, ACCEL &entry)
{
    entry = {};
    entry.fVirt = FVIRTKEY;
    std::string rest = text;
    for (;;) {
        const std::size_t plus = rest.find('+');
        if (plus == std::string::npos || plus + 1 == rest.size())
            break;
        const std::string modifier = rest.substr(0, plus);
        if (modifier == "Ctrl")
            entry.fVirt |= FCONTROL;
        else if (modifier == "Shift")
            entry.fVirt |= FSHIFT;
        else if (modifier == "Alt")
            entry.fVirt |= FALT;
        else
            return false;
        rest.erase(0, plus + 1);
    }
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
        entry.key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(rest[0])));
        return true;
    }
    if (rest.size() >= 2 && rest.size() <= 3 && rest[0] == 'F') {
        const int number = std::atoi(rest.c_str() + 1);
        if (number >= 1 && number <= 12) {
            entry.key = static_cast<WORD>(VK_F1 + number - 1);
            return true;
        }
    }
    return false;
}

HACCEL Accelerators(TForm &form)
{
    FormPeer &peer = PeerOf(form);
    if (!peer.acceleratorsStale)
        return peer.accelerators;
    if (peer.accelerators)
        DestroyAcceleratorTable(peer.accelerators);
    peer.accelerators = nullptr;
    peer.acceleratorsStale = false;
    std::vector<ACCEL> table;
    if (const TMainMenu *menu = form.Menu()) {
        for (int i = 0; i < menu->Count(); ++i)
            CollectShortCuts(*menu->Items(i), table);
    }
    if (!table.empty())
        peer.accelerators = CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
    return peer.accelerators;
}

void DispatchOne(MSG &message)
{
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    TForm *form = root ? FormOf(root) : nullptr;
    if (form) {
        const bool key = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
        // A disabled form is under a modal window: its shortcuts are idle.
        if (key && IsWindowEnabled(root)) {
            HACCEL table = Accelerators(*form);
            if (table && TranslateAcceleratorW(root, table, &message))
                return;
        }
        if ((message.message == WM_SYSCHAR && !(GetKeyState(VK_CONTROL) & 0x8000)) ||
            (message.message == WM_CHAR && !TakesTypedText(GetFocus()))) {
            if (Accelerate(*form, message.wParam))
                return;
        }
        if (IsWindowEnabled(root) && SelectInRadioGroup(root, message))
            return;
        if (IsDialogMessageW(root, &message))
            return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace vcl::win32
