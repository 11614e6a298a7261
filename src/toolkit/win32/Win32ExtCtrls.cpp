// The Windows side of the radio group: a group box with radio buttons beside
// it on the form (the form hears their clicks).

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
        : WindowPeer(CreateControlWindow(form, L"BUTTON", BS_GROUPBOX, 0), form, &group),
          userSelected(std::move(userSelected))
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
        // The items are the box's neighbours on the form: placed from its
        // corner in the design's pixels, then scaled as the box is.
        const backend::PeerRect &box = designBounds;
        const std::vector<backend::PeerRect> places = backend::RadioItemPlaces(
            box.width, box.height, ToDesign(TextHeight(), form.dpi), static_cast<int>(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            const backend::PeerRect place = ToDevice(
                {box.left + places[i].left, box.top + places[i].top, places[i].width, places[i].height}, form.dpi);
            MoveChild(items[i].window, place);
        }
    }

    void SetCaption(const std::string &caption) override { SetWindowText(window, caption); }

    void SetItems(const std::vector<std::string> &texts) override
    {
        DestroyItems();
        selectedIndex = -1;
        const bool visible = Visible();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const UINT itemId = NewCommandId();
            // The first item starts the group that the arrow keys move within.
            HWND button = CreateControlWindow(form, L"BUTTON", BS_RADIOBUTTON | (i == 0 ? WS_GROUP : 0), 0, itemId);
            if (!visible)
                ShowWindow(button, SW_HIDE);
            if (Font() != form.font.Get())  // the form's came with the window
                ApplyFont(button, Font());
            SetWindowText(button, texts[i]);
            TieToControl(button, control);
            const int index = static_cast<int>(i);
            form.commands[itemId] = [this, index] { userSelected(index); };
            items.push_back({button, itemId});
        }
        // Whatever follows on the form starts a group of its own.
        LayOut();
    }

    void ShowSelected(int index) override
    {
        selectedIndex = index;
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

    std::function<void(int)> userSelected;
    std::vector<Item> items;
    int selectedIndex = -1;  // the group's item index, for the focus
};

}  // namespace

}  // namespace win32

std::unique_ptr<backend::RadioGroupPeer> backend::MakeRadioGroupPeer(TForm &form, TRadioGroup &group,
                                                                     std::function<void(int)> userSelected)
{
    return std::make_unique<win32::RadioGroupPeer>(win32::PeerOf(form), group, std::move(userSelected));
}

}  // namespace vcl
