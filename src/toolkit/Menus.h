#pragma once
// The main menu and its items.

#include <string>
#include <vector>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "Events.h"
#include "TComponent.h"

namespace vcl {

class TForm;

class TMenuItem final : public TComponent {
public:
    explicit TMenuItem(TForm *owner);
    ~TMenuItem() override;

    const std::string &Caption() const { return caption_; }
    void SetCaption(const std::string &caption);

    // A shortcut in portable text, e.g. "Ctrl+X" or "F1"; "" for none.
    void SetShortCut(const std::string &shortcut);
    const QKeySequence &ShortCut() const { return shortcut_; }

    bool Enabled() const;
    void SetEnabled(bool enabled);

    // Appends a sub-item (which gets a drop-down menu on first use).
    void Add(TMenuItem *item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem *Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }

    // Chooses the item: runs OnClick.
    void Click();

    QAction *Action() const { return action_; }

    TNotifyEvent OnClick;

private:
    TForm *form_;
    std::string caption_;
    QKeySequence shortcut_;
    QPointer<QAction> action_;  // child of the form's window
    QPointer<QMenu> submenu_;   // child of the form's window, made on first Add
    std::vector<TMenuItem *> items_;
};

class TMainMenu final : public TComponent {
public:
    // Becomes the form's menu bar.
    explicit TMainMenu(TForm *owner);
    ~TMainMenu() override;

    void Add(TMenuItem *item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem *Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }

    // The enabled item (at any depth) whose shortcut is this key, or null.
    TMenuItem *FindShortCut(const QKeySequence &key) const;

    QMenuBar *MenuBar() const { return menuBar_; }

private:
    TForm *form_;
    QPointer<QMenuBar> menuBar_;
    std::vector<TMenuItem *> items_;
};

}  // namespace vcl
