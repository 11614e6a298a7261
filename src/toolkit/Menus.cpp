#include "Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "Forms.h"

namespace vcl {

TMenuItem::TMenuItem(TForm *owner)
    : TComponent(owner), form_(owner), action_(new QAction(owner->Handle()))
{
    QObject::connect(action_, &QAction::triggered, action_, [this] { Click(); });
}

TMenuItem::~TMenuItem()
{
    delete submenu_.data();
    delete action_.data();
}

void TMenuItem::SetCaption(const std::string &caption)
{
    caption_ = caption;
    action_->setText(QString::fromStdString(caption));
}

void TMenuItem::SetShortCut(const std::string &shortcut)
{
    shortcut_ = QKeySequence::fromString(QString::fromStdString(shortcut), QKeySequence::PortableText);
    action_->setShortcut(shortcut_);
}

bool TMenuItem::Enabled() const
{
    return action_->isEnabled();
}

void TMenuItem::SetEnabled(bool enabled)
{
    action_->setEnabled(enabled);
}

void TMenuItem::Add(TMenuItem *item)
{
    if (!submenu_) {
        submenu_ = new QMenu(form_->Handle());
        action_->setMenu(submenu_.data());
    }
    submenu_->addAction(item->Action());
    items_.push_back(item);
}

void TMenuItem::Click()
{
    InvokeHandler(OnClick, this);
}

TMainMenu::TMainMenu(TForm *owner) : TComponent(owner), form_(owner), menuBar_(new QMenuBar(owner->Handle()))
{
    owner->SetMenu(this);
}

TMainMenu::~TMainMenu()
{
    if (form_->Menu() == this)
        form_->SetMenu(nullptr);
    delete menuBar_.data();
}

void TMainMenu::Add(TMenuItem *item)
{
    menuBar_->addAction(item->Action());
    items_.push_back(item);
}

namespace {

TMenuItem *FindIn(const TMenuItem &item, const QKeySequence &key)
{
    for (int i = 0; i < item.Count(); ++i) {
        TMenuItem *sub = item.Items(i);
        if (!sub->Enabled())
            continue;
        if (!sub->ShortCut().isEmpty() && sub->ShortCut() == key)
            return sub;
        if (TMenuItem *found = FindIn(*sub, key))
            return found;
    }
    return nullptr;
}

}  // namespace

TMenuItem *TMainMenu::FindShortCut(const QKeySequence &key) const
{
    for (TMenuItem *item : items_) {
        if (!item->Enabled())
            continue;
        if (!item->ShortCut().isEmpty() && item->ShortCut() == key)
            return item;
        if (TMenuItem *found = FindIn(*item, key))
            return found;
    }
    return nullptr;
}

}  // namespace vcl
