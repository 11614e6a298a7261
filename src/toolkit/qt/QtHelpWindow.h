#pragma once
// The help window on Qt: a list of the help file's topics beside the text
// of the chosen one. It shows what the help engine gives it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "platform/help/HelpEngine.h"

class QListWidget;
class QTextBrowser;
class QTimer;

namespace vcl::qt {

class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    // A separate window that belongs to (and closes with) the owner.
    explicit HelpWindow(QWidget *owner);

    // Shows the page: the file's topics in the list, and the chosen topic's
    // text or the engine's message.
    void Show(const keskor::platform::help::HelpPage &page);

    // What is on show, for tests.
    std::optional<std::uint32_t> CurrentContext() const { return current_; }
    std::string Message() const { return message_; }
    std::string Text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ListTopics();
    void ShowMessage(const std::string &message);
    void Render(const keskor::platform::help::Topic &topic);
    // Lines wrap at a width of their own, set from the view's width only
    // once a resize has settled and only when it changed: a large topic is
    // laid out once per size, not on every step of a resize.
    void FollowViewWidth();

    QListWidget *topics_;
    QTextBrowser *text_;
    QTimer *resizeSettled_;
    std::shared_ptr<const keskor::platform::help::Document> document_;
    std::optional<std::uint32_t> current_;
    std::string message_;
};

// Runs a help command with the owner's help window, made on first use, as
// the engine's display; see keskor::platform::help::RunHelpCommand.
bool RunHelpCommand(QWidget *owner, const keskor::platform::help::HelpRequest &request);

}  // namespace vcl::qt
