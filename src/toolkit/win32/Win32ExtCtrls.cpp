// The Windows side of the radio group: a group box with radio buttons beside
// it on the form (the form hears their clicks).

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/win32/Peers.h"
#include "toolkit/win32/Win32Text.h"

namespace vcl {

namespace win32 {

namespace {

class RadioGroupPeer final : public WindowPeer<backend::RadioGroupPeer> {
public:
    RadioGroupPeer(FormPeer &form, TRadioGroup &group, std::function<void(int)> userSelected)
        : WindowPeer(WindowDraft{L"BUTTON", BS_GROUPBOX}, form, &group), userSelected(std::move(userSelected))
    {}
    ~RadioGroupPeer() override { DestroyItems(); }

    HWND Button(int index) const
    {
        return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)].window
                                                                    : nullptr;
    }

    HWND FocusWindow() const override
    {
        if (HWND selected = Button(selectedIndex))
            return selected;
        return items.empty() ? Window() : items.front().window;
    }

    std::vector<HWND> Windows() const override
    {
        std::vector<HWND> all{Window()};
        for (const Item &item : items)
            all.push_back(item.window);
        return all;
    }

    void LayOut() override
    {
        if (items.empty())
            return;
        const std::vector<backend::PeerRect> places = ItemPlaces(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            MoveChild(items[i].window, places[i]);
    }

    void SetCaption(const std::string &caption) override { GiveText(caption); }

    void SetItems(const std::vector<std::string> &texts) override
    {
        DestroyItems();
        selectedIndex = -1;
        if (!Made()) {  // made after the box
            itemsToBe = texts;
            return;
        }
        // The items follow every control made so far in the tab order, the
        // box among them.
        form.MakeControlWindows();
        MakeItems(texts);
    }

    void WindowMade() override
    {
        if (!itemsToBe)
            return;
        const std::vector<std::string> texts = std::move(*itemsToBe);
        itemsToBe.reset();
        const int selected = selectedIndex;
        MakeItems(texts, std::max(selected, 0));
        ShowSelected(selected);
    }

    void ShowSelected(int index) override
    {
        selectedIndex = index;
        if (!Made())
            return;  // shown as the items are made
        // Only the selected item (or the first) is a tab stop; the arrows
        // move within the group.
        const HWND stop = FocusWindow();
        for (std::size_t i = 0; i < items.size(); ++i) {
            HWND button = items[i].window;
            SendMessageW(button, BM_SETCHECK, static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED, 0);
            const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
            const LONG_PTR wanted = (style & ~static_cast<LONG_PTR>(WS_TABSTOP)) | (button == stop ? WS_TABSTOP : 0);
            if (wanted != style)  // each change is a round trip to the window system
                SetWindowLongPtrW(button, GWL_STYLE, wanted);
        }
    }

private:
    struct Item {
        HWND window;
        UINT id;
    };

    // Makes the items' windows at their places; the one at `tabStop` (or
    // the first) is the group's tab stop.
    void MakeItems(const std::vector<std::string> &texts, int tabStop = -1)
    {
        const DWORD visible = Visible() ? WS_VISIBLE : 0;
        const std::size_t stop =
            tabStop >= 0 && static_cast<std::size_t>(tabStop) < texts.size() ? static_cast<std::size_t>(tabStop) : 0;
        const std::vector<backend::PeerRect> places = ItemPlaces(texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const UINT itemId = NewCommandId();
            // The first item starts the group that the arrow keys move within;
            // whatever follows on the form starts a group of its own.
            const DWORD group = i == 0 ? WS_GROUP : 0;
            const DWORD tab = tabStop >= 0 && i == stop ? WS_TABSTOP : 0;
            const WindowDraft draft{L"BUTTON", BS_RADIOBUTTON | visible | group | tab, 0, Widen(texts[i])};
            HWND button = CreateControlWindow(form, draft, places[i], Font(), itemId);
            TieToControl(button, control);
            const int index = static_cast<int>(i);
            form.commands[itemId] = [this, index] { userSelected(index); };
            items.push_back({button, itemId});
        }
    }

    void DestroyItems()
    {
        for (const Item &item : items) {
            if (form.focus == item.window)
                form.focus = nullptr;
            form.commands.erase(item.id);
            UntieFromControl(item.window);
            DestroyWindow(item.window);
        }
        items.clear();
    }

    // The items' places on the form in pixels: the box's neighbours, placed
    // from its corner in the design's pixels, then scaled as the box is.
    std::vector<backend::PeerRect> ItemPlaces(std::size_t count) const
    {
        const backend::PeerRect &box = designBounds;
        const std::vector<backend::PeerRect> places =
            backend::RadioItemPlaces(box.width, box.height, ToDesign(TextHeight(), form.dpi), static_cast<int>(count));
        std::vector<backend::PeerRect> onForm;
        for (const backend::PeerRect &place : places)
            onForm.push_back(
                ToDevice({box.left + place.left, box.top + place.top, place.width, place.height}, form.dpi));
        return onForm;
    }

    // The items' line height in pixels. Measured on a memory device context:
    // one of a window not yet shown would first ask the window system for
    // what of it is visible.
    int TextHeight() const
    {
        HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ old = SelectObject(dc, Font());
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        DeleteDC(dc);
        return metrics.tmHeight;
    }

    std::function<void(int)> userSelected;
    std::vector<Item> items;
    std::optional<std::vector<std::string>> itemsToBe;  // until the box's window is made
    int selectedIndex = -1;                             // the group's item index, for the focus
};

}  // namespace

}  // namespace win32

std::unique_ptr<backend::RadioGroupPeer> backend::MakeRadioGroupPeer(TForm &form, TRadioGroup &group,
                                                                     std::function<void(int)> userSelected)
{
    return std::make_unique<win32::RadioGroupPeer>(win32::PeerOf(form), group, std::move(userSelected));
}

}  // namespace vcl
