// The Windows side of menus: a menu bar whose items turn into drop-down
// menus when they get sub-items; shortcuts go into the form's accelerator
// table.

#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/win32/Peers.h"
#include "toolkit/win32/Win32Text.h"

namespace vcl {

namespace win32 {

namespace {

// An item starts as a plain command entry and turns into a drop-down one with its first child.
// Text and enabled state are written to the entry in the parent menu, which is looked up afresh
// each time because positions shift as items come and go.
class MenuItemPeer final : public backend::MenuItemPeer {
public:
    MenuItemPeer(FormPeer &form, TMenuItem &item) : form(form), item(item)
    {
        id = NewCommandId();
        // The form's WM_COMMAND handling finds this entry by id. It holds a reference to the item,
        // so the destructor must erase it.
        form.commands[id] = [&item] { item.Click(); };
    }
    ~MenuItemPeer() override
    {
        form.commands.erase(id);
        form.acceleratorsStale = true;
        // Destroying a menu also destroys its submenus, so the parent handle may already be dead
        // here.
        if (parent && IsMenu(parent)) {
            const int position = Position();
            if (position >= 0)
                RemoveMenu(parent, static_cast<UINT>(position), MF_BYPOSITION);  // keeps the submenu
        }
        // Destroyed only after the entry is detached, so the parent never refers to a dead
        // submenu.
        if (submenu && IsMenu(submenu))
            DestroyMenu(submenu);
    }

    void SetCaption(const std::string & /*caption: the item's, with its shortcut*/) override
    {
        if (!parent)
            return;
        // The text comes from the item, not the argument, so the item must hold its new caption or
        // shortcut before this is called.
        const std::wstring text = MenuText();
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = const_cast<wchar_t *>(text.c_str());
        const int position = Position();
        if (position >= 0)
            SetMenuItemInfoW(parent, static_cast<UINT>(position), TRUE, &info);
        Refresh();
    }

    void SetShortCut(const std::string & /*shortcut*/) override
    {
        form.acceleratorsStale = true;
        SetCaption(item.Caption());
    }

    bool Enabled() const override
    {
        if (!parent)
            return true;
        const int position = Position();
        // An entry that isn't found counts as enabled. For a drop-down entry the high byte is the
        // number of its items: 0x0310 means three items and MF_POPUP, and the mask still gives 0.
        return position < 0 ||
               !(GetMenuState(parent, static_cast<UINT>(position), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED));
    }

    void SetEnabled(bool enabled) override
    {
        if (!parent)
            return;
        const int position = Position();
        if (position >= 0)
            EnableMenuItem(parent, static_cast<UINT>(position), MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
        Refresh();
    }

    void Add(backend::MenuItemPeer &child) override
    {
        if (!submenu) {
            submenu = CreatePopupMenu();
            // Already in a menu: the plain item becomes a drop-down one.
            const int position = parent ? Position() : -1;
            // Position() still finds the entry by its id, as the new submenu is not attached to it
            // yet.
            if (position >= 0) {
                MENUITEMINFOW info{};
                info.cbSize = sizeof info;
                info.fMask = MIIM_SUBMENU;
                info.hSubMenu = submenu;
                SetMenuItemInfoW(parent, static_cast<UINT>(position), TRUE, &info);
            }
        }
        static_cast<MenuItemPeer &>(child).AppendTo(submenu);
        form.acceleratorsStale = true;
        Refresh();
    }

    void AppendTo(HMENU menu)
    {
        const std::wstring text = MenuText();
        // Children may be added before the item itself is; it then goes in as a drop-down at once.
        if (submenu)
            AppendMenuW(menu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), text.c_str());
        else
            AppendMenuW(menu, MF_STRING, id, text.c_str());
        parent = menu;
    }

    void Refresh() const
    {
        if (form.form.Menu())
            form.MenuBarChanged();
    }

    // Used in the destructor too, so the form's peer must outlive this one.
    FormPeer &form;
    TMenuItem &item;
    UINT id = 0;
    HMENU parent = nullptr;   // the menu the item is in, once added
    HMENU submenu = nullptr;  // made on the first Add

private:
    // The caption with its shortcut shown at the right.
    std::wstring MenuText() const
    {
        std::string text = item.Caption();
        // The tab starts the menu's right-hand column: "Open" with Ctrl+O becomes "Open\tCtrl+O".
        if (!item.ShortCut().empty())
            text += "\t" + item.ShortCut();
        return Widen(text);
    }

    // The position of the item in its menu, or -1.
    int Position() const
    {
        const int count = GetMenuItemCount(parent);
        for (int i = 0; i < count; ++i) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_ID | MIIM_SUBMENU;
            if (!GetMenuItemInfoW(parent, static_cast<UINT>(i), TRUE, &info))
                continue;
            // A drop-down entry is known by its submenu handle, since AppendMenuW got that handle
            // in place of the id. The id is compared only for entries without a submenu.
            if ((submenu && info.hSubMenu == submenu) || (!info.hSubMenu && info.wID == id))
                return i;
        }
        return -1;
    }
};

class MainMenuPeer final : public backend::MainMenuPeer {
public:
    explicit MainMenuPeer(FormPeer &form) : form(form), menuBar(CreateMenu()) {}
    // Takes the attached submenus with it; item peers destroyed later notice through IsMenu.
    ~MainMenuPeer() override { DestroyMenu(menuBar); }

    void Add(backend::MenuItemPeer &item) override
    {
        auto &peer = static_cast<MenuItemPeer &>(item);
        // The entry must be in the bar before Refresh asks the form to redraw it.
        peer.AppendTo(menuBar);
        form.acceleratorsStale = true;
        peer.Refresh();
    }

    FormPeer &form;
    HMENU menuBar;
};

}  // namespace

HMENU MenuHandle(backend::MainMenuPeer &menu)
{
    return static_cast<MainMenuPeer &>(menu).menuBar;
}

UINT CommandId(const TMenuItem &item)
{
    return static_cast<MenuItemPeer &>(backend::PeerOf(item)).id;
}

}  // namespace win32

std::unique_ptr<backend::MenuItemPeer> backend::MakeMenuItemPeer(TForm &form, TMenuItem &item)
{
    return std::make_unique<win32::MenuItemPeer>(win32::PeerOf(form), item);
}

std::unique_ptr<backend::MainMenuPeer> backend::MakeMainMenuPeer(TForm &form, TMainMenu & /*menu*/)
{
    return std::make_unique<win32::MainMenuPeer>(win32::PeerOf(form));
}

}  // namespace vcl
