// The Qt side of menus: a menu bar of actions, with a drop-down menu for an
// item that has sub-items.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/qt/Peers.h"
#include "toolkit/qt/QtAccess.h"
#include "toolkit/qt/QtFont.h"

namespace vcl {

namespace qt {

namespace {

// One QAction stands for the item in whichever bar or drop-down lists it, so a new caption or
// enabled state shows there without being passed on.
class MenuItemPeer final : public backend::MenuItemPeer {
public:
    MenuItemPeer(TForm &form, TMenuItem &item) : form(form)
    {
        action = new QAction(Window(&form));
        // The item is held by reference and must outlive the action; deleting the action ends the
        // connection.
        QObject::connect(action, &QAction::triggered, action, [&item] { item.Click(); });
    }
    ~MenuItemPeer() override
    {
        // If the form's window went first, it took both children along and the QPointers read
        // null, so these deletes do nothing. The sub-items' actions belong to the window, not to
        // the submenu, and survive it.
        delete submenu.data();
        delete action.data();
    }

    void SetCaption(const std::string &caption) override
    {
        action->setText(QString::fromStdString(caption));
        // Covers a caption changed after the item was added; Add checks the text the item has at
        // that time.
        for (QObject *shownIn : action->associatedObjects()) {
            if (auto *menu = qobject_cast<QWidget *>(shownIn))
                KeepTextDrawable(*menu, action->text());
        }
    }
    void SetShortCut(const std::string &shortcut) override
    {
        action->setShortcut(QKeySequence::fromString(QString::fromStdString(shortcut), QKeySequence::PortableText));
    }
    bool Enabled() const override { return action->isEnabled(); }
    void SetEnabled(bool enabled) override { action->setEnabled(enabled); }
    void Add(backend::MenuItemPeer &item) override
    {
        // Made only here, so an item without sub-items stays a plain action that triggers when
        // chosen.
        if (!submenu) {
            submenu = new QMenu(Window(&form));
            action->setMenu(submenu.data());
        }
        QAction *added = static_cast<MenuItemPeer &>(item).action;
        KeepTextDrawable(*submenu, added->text());
        submenu->addAction(added);
    }

    TForm &form;
    QPointer<QAction> action;  // child of the form's window
    QPointer<QMenu> submenu;   // child of the form's window, made on first Add
};

class MainMenuPeer final : public backend::MainMenuPeer {
public:
    explicit MainMenuPeer(TForm &form) : menuBar(new QMenuBar(Window(&form))) {}
    // FormPeer::SetMenu gives the bar to the window, which may delete it first; the pointer is
    // then null.
    ~MainMenuPeer() override { delete menuBar.data(); }

    void Add(backend::MenuItemPeer &item) override
    {
        QAction *added = static_cast<MenuItemPeer &>(item).action;
        KeepTextDrawable(*menuBar, added->text());
        menuBar->addAction(added);
    }

    QPointer<QMenuBar> menuBar;  // child of the form's window
};

}  // namespace

QMenuBar *MenuBarOf(backend::MainMenuPeer &menu)
{
    return static_cast<MainMenuPeer &>(menu).menuBar;
}

// Null once the form's window has been destroyed, as the window owns the action.
QAction *Action(const TMenuItem *item)
{
    return static_cast<MenuItemPeer &>(backend::PeerOf(*item)).action;
}

QMenuBar *MenuBar(const TMainMenu *menu)
{
    return MenuBarOf(backend::PeerOf(*menu));
}

}  // namespace qt

std::unique_ptr<backend::MenuItemPeer> backend::MakeMenuItemPeer(TForm &form, TMenuItem &item)
{
    return std::make_unique<qt::MenuItemPeer>(form, item);
}

// The bar starts as a mere child of the window; FormPeer::SetMenu puts it in the menu bar's place.
std::unique_ptr<backend::MainMenuPeer> backend::MakeMainMenuPeer(TForm &form, TMainMenu & /*menu*/)
{
    return std::make_unique<qt::MainMenuPeer>(form);
}

}  // namespace vcl
