/*
 * Keeps each menu object in step with its backend peer: captions and shortcuts are stored here and
 * passed on, while the enabled state lives in the peer alone.
 */
#include "toolkit/Menus.h"

#include "toolkit/Forms.h"
#include "toolkit/backend/Factory.h"

namespace vcl {

TMenuItem::TMenuItem(TForm *owner) : TComponent(owner), form_(owner), peer_(backend::MakeMenuItemPeer(*owner, *this)) {}

TMenuItem::~TMenuItem()
{
    // Reset in the body, the peer goes while items_ still exists; by member order items_ would be
    // destroyed first.
    peer_.reset();
}

void TMenuItem::SetCaption(const std::string &caption)
{
    caption_ = caption;
    peer_->SetCaption(caption);
}

void TMenuItem::SetShortCut(const std::string &shortcut)
{
    shortcut_ = shortcut;
    peer_->SetShortCut(shortcut);
}

bool TMenuItem::Enabled() const
{
    return peer_->Enabled();
}

void TMenuItem::SetEnabled(bool enabled)
{
    peer_->SetEnabled(enabled);
}

void TMenuItem::Add(TMenuItem *item)
{
    peer_->Add(*item->peer_);
    items_.push_back(item);
}

void TMenuItem::Click()
{
    InvokeHandler(OnClick, this);
}

TMainMenu::TMainMenu(TForm *owner) : TComponent(owner), form_(owner), peer_(backend::MakeMainMenuPeer(*owner, *this))
{
    owner->SetMenu(this);
}

TMainMenu::~TMainMenu()
{
    // The form may have been given another menu since, so only this one is detached.
    if (form_->Menu() == this)
        form_->SetMenu(nullptr);
    peer_.reset();
}

void TMainMenu::Add(TMenuItem *item)
{
    peer_->Add(*item->peer_);
    items_.push_back(item);
}

}  // namespace vcl
