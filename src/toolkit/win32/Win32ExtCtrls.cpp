// The Windows side of the radio group: a group box with radio buttons beside
// it on the form (the form hears their clicks).

#include <vector>

#include "ExtCtrls.h"
#include "Forms.h"
#include "Peers.h"
#include "Win32Text.h"

namespace vcl {

namespace {

class RadioGroupPeer final : public ControlPeer {
public:
    explicit RadioGroupPeer(TForm *owner)
        : ControlPeer(win32::CreateControlWindow(owner, L"BUTTON", BS_GROUPBOX, 0), &owner->Peer()), owner(owner)
    {}
    ~RadioGroupPeer() override
    {
        for (const Item &item : items) {
            form->commands.erase(item.id);
            DestroyWindow(item.window);
        }
    }

    HWND Button(int index) const
    {
        return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)].window
                                                                    : nullptr;
    }

    HWND FocusWindow() const override
    {
        if (HWND selected = Button(selectedIndex))
            return selected;
        return items.empty() ? window : items.front().window;
    }

    std::vector<HWND> Windows() const override
    {
        std::vector<HWND> all{window};
        for (const Item &item : items)
            all.push_back(item.window);
        return all;
    }

    void LayOut() override
    {
        if (items.empty())
            return;
        // The items share the height below the caption evenly, in one column.
        RECT box{};
        GetWindowRect(window, &box);
        MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT *>(&box), 2);
        const int count = static_cast<int>(items.size());
        const int textHeight = TextHeight();
        const int room = (box.bottom - box.top) - textHeight - 5;
        const int itemHeight = room / count;
        const int topMargin = textHeight + 1 + (room % count) / 2;
        const int itemWidth = (box.right - box.left) - 10;
        for (int i = 0; i < count; ++i)
            MoveWindow(items[static_cast<std::size_t>(i)].window, box.left + 8, box.top + topMargin + i * itemHeight,
                       itemWidth, itemHeight, TRUE);
    }

    int TextHeight() const
    {
        HDC dc = GetDC(window);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(window, dc);
        return metrics.tmHeight;
    }

    struct Item {
        HWND window;
        UINT id;
    };
    TForm *owner;
    std::vector<Item> items;
    int selectedIndex = -1;  // the group's item index, for the focus
};

RadioGroupPeer &PeerOf(const TRadioGroup &group)
{
    return static_cast<RadioGroupPeer &>(group.Peer());
}

}  // namespace

TRadioGroup::TRadioGroup(TForm *owner) : TControl(owner, std::make_unique<RadioGroupPeer>(owner)) {}

void TRadioGroup::SetCaption(const std::string &caption)
{
    caption_ = caption;
    win32::SetWindowText(Peer().window, caption);
}

void TRadioGroup::SetItems(const std::vector<std::string> &items)
{
    RadioGroupPeer &peer = PeerOf(*this);
    for (const RadioGroupPeer::Item &item : peer.items) {
        Form()->Peer().commands.erase(item.id);
        DestroyWindow(item.window);
    }
    peer.items.clear();
    itemIndex_ = -1;
    peer.selectedIndex = -1;
    items_ = items;
    const bool visible = Visible();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const UINT id = win32::NewCommandId();
        // The first item starts the group that the arrow keys move within.
        HWND button = win32::CreateControlWindow(Form(), L"BUTTON", BS_RADIOBUTTON | (i == 0 ? WS_GROUP : 0), 0, id);
        if (!visible)
            ShowWindow(button, SW_HIDE);
        win32::ApplyFont(button, win32::ControlFont(*this));
        win32::SetWindowText(button, items_[i]);
        win32::TieToControl(button, this);
        const int index = static_cast<int>(i);
        Form()->Peer().commands[id] = [this, index] { UserSelected(index); };
        peer.items.push_back({button, id});
    }
    // Whatever follows on the form starts a group of its own.
    peer.LayOut();
    UpdateTabStop();
}

void TRadioGroup::Select(int index)
{
    itemIndex_ = index;
    UpdateTabStop();
}

void TRadioGroup::UpdateTabStop()
{
    RadioGroupPeer &peer = PeerOf(*this);
    peer.selectedIndex = itemIndex_;
    // Only the selected item (or the first) is a tab stop; the arrows move
    // within the group.
    const HWND stop = peer.FocusWindow();
    for (std::size_t i = 0; i < peer.items.size(); ++i) {
        HWND button = peer.items[i].window;
        SendMessageW(button, BM_SETCHECK, static_cast<int>(i) == itemIndex_ ? BST_CHECKED : BST_UNCHECKED, 0);
        const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_TABSTOP);
        SetWindowLongPtrW(button, GWL_STYLE, style | (button == stop ? WS_TABSTOP : 0));
    }
}

}  // namespace vcl
