#pragma once
// The help window: a list of the help file's topics beside the text of the
// chosen one.

#include <cstdint>
#include <optional>
#include <string>

#include <QWidget>

#include "HelpFile.h"

class QListWidget;
class QTextBrowser;
class QTimer;

namespace keskor::platform {

class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    // A separate window that belongs to (and closes with) the owner.
    explicit HelpWindow(QWidget *owner);

    // The title shown while no help file with a title of its own is loaded.
    void SetFallbackTitle(const std::string &title);

    // Reads the file; false, with the reason shown, when it cannot be used.
    bool Load(const std::string &path);
    // Shows the topic; false, with a message shown, when there is none.
    bool ShowTopic(std::uint32_t context);
    bool ShowFirstTopic();
    // Shows only a message (file missing, topic missing, ...).
    void ShowMessage(const std::string &message);

    // What is on show, for tests.
    std::optional<std::uint32_t> CurrentContext() const { return current_; }
    std::string Message() const { return message_; }
    std::string Text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Render(const help::Topic &topic);
    // Lines wrap at a width of their own, set from the view's width only
    // once a resize has settled and only when it changed: a large topic is
    // laid out once per size, not on every step of a resize.
    void FollowViewWidth();

    QListWidget *topics_;
    QTextBrowser *text_;
    QTimer *resizeSettled_;
    std::string path_;
    std::string fallbackTitle_ = "Help";
    help::Document document_;
    std::optional<std::uint32_t> current_;
    std::string message_;
};

}  // namespace keskor::platform
