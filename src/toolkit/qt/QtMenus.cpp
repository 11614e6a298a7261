// The Qt side of menus: a menu bar of actions, with a drop-down menu for an
// item that has sub-items.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "Forms.h"
#include "Menus.h"
#include "QtAccess.h"

namespace vcl {

class MenuItemPeer {
public:
    QPointer<QAction> action;  // child of the form's window
    QPointer<QMenu> submenu;   // child of the form's window, made on first Add
};

class MainMenuPeer {
public:
    QPointer<QMenuBar> menuBar;  // child of the form's window
};

TMenuItem::TMenuItem(TForm *owner) : TComponent(owner), form_(owner), peer_(std::make_unique<MenuItemPeer>())
{
    peer_->action = new QAction(qt::Window(owner));
    QObject::connect(peer_->action, &QAction::triggered, peer_->action, [this] { Click(); });
}

TMenuItem::~TMenuItem()
{
    delete peer_->submenu.data();
    delete peer_->action.data();
}

QAction *qt::Action(const TMenuItem *item)
{
    return item->Peer().action;
}

void TMenuItem::SetCaption(const std::string &caption)
{
    caption_ = caption;
    peer_->action->setText(QString::fromStdString(caption));
}

void TMenuItem::SetShortCut(const std::string &shortcut)
{
    shortcut_ = shortcut;
    peer_->action->setShortcut(QKeySequence::fromString(QString::fromStdString(shortcut), QKeySequence::PortableText));
}

bool TMenuItem::Enabled() const
{
    return peer_->action->isEnabled();
}

void TMenuItem::SetEnabled(bool enabled)
{
    peer_->action->setEnabled(enabled);
}

void TMenuItem::Add(TMenuItem *item)
{
    if (!peer_->submenu) {
        peer_->submenu = new QMenu(qt::Window(form_));
        peer_->action->setMenu(peer_->submenu.data());
    }
    peer_->submenu->addAction(qt::Action(item));
    items_.push_back(item);
}

TMainMenu::TMainMenu(TForm *owner) : TComponent(owner), form_(owner), peer_(std::make_unique<MainMenuPeer>())
{
    peer_->menuBar = new QMenuBar(qt::Window(owner));
    owner->SetMenu(this);
}

TMainMenu::~TMainMenu()
{
    if (form_->Menu() == this)
        form_->SetMenu(nullptr);
    delete peer_->menuBar.data();
}

QMenuBar *qt::MenuBar(const TMainMenu *menu)
{
    return menu->Peer().menuBar;
}

void TMainMenu::Add(TMenuItem *item)
{
    peer_->menuBar->addAction(qt::Action(item));
    items_.push_back(item);
}

}  // namespace vcl
