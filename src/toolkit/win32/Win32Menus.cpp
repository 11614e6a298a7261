// The Windows side of menus: a menu bar whose items turn into drop-down
// menus when they get sub-items; shortcuts go into the form's accelerator
// table.

#include "Forms.h"
#include "Menus.h"
#include "Peers.h"
#include "Win32Text.h"

namespace vcl {

class MenuItemPeer {
public:
    UINT id = 0;
    HMENU parent = nullptr;   // the menu the item is in, once added
    HMENU submenu = nullptr;  // made on the first Add
};

class MainMenuPeer {
public:
    HMENU menuBar = nullptr;
};

namespace {

// The caption with its shortcut shown at the right.
std::wstring MenuText(const TMenuItem &item)
{
    std::string text = item.Caption();
    if (!item.ShortCut().empty())
        text += "\t" + item.ShortCut();
    return win32::Widen(text);
}

void Append(HMENU menu, TMenuItem &item)
{
    MenuItemPeer &peer = item.Peer();
    const std::wstring text = MenuText(item);
    if (peer.submenu)
        AppendMenuW(menu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(peer.submenu), text.c_str());
    else
        AppendMenuW(menu, MF_STRING, peer.id, text.c_str());
    peer.parent = menu;
}

// The position of the item in its menu, or -1.
int PositionOf(const MenuItemPeer &peer)
{
    const int count = GetMenuItemCount(peer.parent);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU;
        if (!GetMenuItemInfoW(peer.parent, static_cast<UINT>(i), TRUE, &info))
            continue;
        if ((peer.submenu && info.hSubMenu == peer.submenu) || (!info.hSubMenu && info.wID == peer.id))
            return i;
    }
    return -1;
}

void Refresh(TForm *form)
{
    if (form->Menu())
        DrawMenuBar(form->Peer().window);
}

}  // namespace

TMenuItem::TMenuItem(TForm *owner) : TComponent(owner), form_(owner), peer_(std::make_unique<MenuItemPeer>())
{
    peer_->id = win32::NewCommandId();
    form_->Peer().commands[peer_->id] = [this] { Click(); };
}

TMenuItem::~TMenuItem()
{
    form_->Peer().commands.erase(peer_->id);
    form_->Peer().acceleratorsStale = true;
    if (peer_->parent && IsMenu(peer_->parent)) {
        const int position = PositionOf(*peer_);
        if (position >= 0)
            RemoveMenu(peer_->parent, static_cast<UINT>(position), MF_BYPOSITION);  // keeps the submenu
    }
    if (peer_->submenu && IsMenu(peer_->submenu))
        DestroyMenu(peer_->submenu);
}

void TMenuItem::SetCaption(const std::string &caption)
{
    caption_ = caption;
    if (!peer_->parent)
        return;
    const std::wstring text = MenuText(*this);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<wchar_t *>(text.c_str());
    const int position = PositionOf(*peer_);
    if (position >= 0)
        SetMenuItemInfoW(peer_->parent, static_cast<UINT>(position), TRUE, &info);
    Refresh(form_);
}

void TMenuItem::SetShortCut(const std::string &shortcut)
{
    shortcut_ = shortcut;
    form_->Peer().acceleratorsStale = true;
    SetCaption(caption_);
}

bool TMenuItem::Enabled() const
{
    if (!peer_->parent)
        return true;
    const int position = PositionOf(*peer_);
    return position < 0 ||
           !(GetMenuState(peer_->parent, static_cast<UINT>(position), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED));
}

void TMenuItem::SetEnabled(bool enabled)
{
    if (!peer_->parent)
        return;
    const int position = PositionOf(*peer_);
    if (position >= 0)
        EnableMenuItem(peer_->parent, static_cast<UINT>(position), MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
    Refresh(form_);
}

void TMenuItem::Add(TMenuItem *item)
{
    if (!peer_->submenu) {
        peer_->submenu = CreatePopupMenu();
        // Already in a menu: the plain item becomes a drop-down one.
        const int position = peer_->parent ? PositionOf(*peer_) : -1;
        if (position >= 0) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_SUBMENU;
            info.hSubMenu = peer_->submenu;
            SetMenuItemInfoW(peer_->parent, static_cast<UINT>(position), TRUE, &info);
        }
    }
    Append(peer_->submenu, *item);
    items_.push_back(item);
    form_->Peer().acceleratorsStale = true;
    Refresh(form_);
}

TMainMenu::TMainMenu(TForm *owner) : TComponent(owner), form_(owner), peer_(std::make_unique<MainMenuPeer>())
{
    peer_->menuBar = CreateMenu();
    owner->SetMenu(this);
}

TMainMenu::~TMainMenu()
{
    if (form_->Menu() == this)
        form_->SetMenu(nullptr);
    DestroyMenu(peer_->menuBar);
}

void TMainMenu::Add(TMenuItem *item)
{
    Append(peer_->menuBar, *item);
    items_.push_back(item);
    form_->Peer().acceleratorsStale = true;
    Refresh(form_);
}

namespace win32 {

HMENU MenuHandle(const TMainMenu &menu)
{
    return menu.Peer().menuBar;
}

UINT CommandId(const TMenuItem &item)
{
    return item.Peer().id;
}

}  // namespace win32

}  // namespace vcl
