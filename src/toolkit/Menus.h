#pragma once
// The main menu and its items.

#include <memory>
#include <string>
#include <vector>

#include "classes/TComponent.h"
#include "toolkit/Events.h"

namespace vcl {

class TForm;
namespace backend {
class MenuItemPeer;
class MainMenuPeer;
struct Access;
}  // namespace backend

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

private:
    friend struct backend::Access;
    friend class TMainMenu;

    TForm *form_;
    std::string caption_;
    std::string shortcut_;
    std::unique_ptr<backend::MenuItemPeer> peer_;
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

private:
    friend struct backend::Access;

    TForm *form_;
    std::unique_ptr<backend::MainMenuPeer> peer_;
    std::vector<TMenuItem *> items_;
};

}  // namespace vcl
