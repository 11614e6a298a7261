#pragma once
// The main menu and its items.

#include <memory>
#include <string>
#include <vector>

#include "Events.h"
#include "TComponent.h"

namespace vcl {

class TForm;
// The window-system side of menus; each platform part defines its own.
class MenuItemPeer;
class MainMenuPeer;

class TMenuItem final : public TComponent {
public:
    explicit TMenuItem(TForm *owner);
    ~TMenuItem() override;

    const std::string &Caption() const { return caption_; }
    void SetCaption(const std::string &caption);

    // A shortcut in portable text, e.g. "Ctrl+X" or "F1"; "" for none.
    void SetShortCut(const std::string &shortcut);
    const std::string &ShortCut() const { return shortcut_; }

    bool Enabled() const;
    void SetEnabled(bool enabled);

    // Appends a sub-item (which gets a drop-down menu on first use).
    void Add(TMenuItem *item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem *Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }

    // Chooses the item: runs OnClick.
    void Click();

    TNotifyEvent OnClick;

    // The window-system side, for the platform part of the layer.
    MenuItemPeer &Peer() const { return *peer_; }

private:
    TForm *form_;
    std::string caption_;
    std::string shortcut_;
    std::unique_ptr<MenuItemPeer> peer_;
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

    // The window-system side, for the platform part of the layer.
    MainMenuPeer &Peer() const { return *peer_; }

private:
    TForm *form_;
    std::unique_ptr<MainMenuPeer> peer_;
    std::vector<TMenuItem *> items_;
};

}  // namespace vcl
