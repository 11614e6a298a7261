/*
 * Runs help commands against a help window kept as a direct child of the owner, so the owner's
 * child list is the only record of it. A topic command finds or makes that window, locates the
 * file, loads it and shows a topic or a message. A new window with an owner is placed before it is
 * shown.
 */
#include "WinHelp.h"

#include <filesystem>

#include <QGuiApplication>
#include <QScreen>

#include "HelpPlacement.h"
#include "HelpWindow.h"

namespace keskor::platform {

std::string FindHelpFile(const std::string &file, const std::vector<std::string> &directories)
{
    const std::filesystem::path name(file);
    if (file.empty())
        return {};
    // A name with a directory part is returned without checking that it exists; a bad one is
    // reported when Load tries to read it.
    if (name.has_parent_path())
        return file;
    for (const std::string &directory : directories) {
        std::error_code error;
        const std::filesystem::path candidate = std::filesystem::path(directory) / name;
        // With the error code, a directory that cannot be examined counts as not holding the file
        // and the search goes on, where the other overload would throw.
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate.string();
    }
    return {};
}

namespace {

// Before it is first shown, so that the window manager frames it there: a
// place given then is taken as the frame's. Its frame is expected to be like
// its owner's.
void PlaceBeside(QWidget &window, const QWidget &owner)
{
    const QRect frame = owner.frameGeometry();
    const QRect inner = owner.geometry();
    // The new window has no frame yet, so the owner's frame margins are added: a frame top of 100
    // over a content top of 130 adds 30 to the height.
    const QSize size = window.size().grownBy(QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                                      frame.right() - inner.right(), frame.bottom() - inner.bottom()));
    const QScreen *screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const help::ScreenCorner corner =
        help::HelpWindowPlace({frame.x(), frame.y(), frame.width(), frame.height()}, size.width(), size.height(),
                              {area.x(), area.y(), area.width(), area.height()});
    window.move(corner.left, corner.top);
}

}  // namespace

bool WinHelp(QWidget *owner, const std::string &file, unsigned command, unsigned long data,
             const std::vector<std::string> &directories, const std::string &windowTitle)
{
    auto *window = owner ? owner->findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    // Quitting with no window open succeeds too, and none is made for it.
    if (command == kHelpQuit) {
        if (window)
            window->close();
        return true;
    }
    // Unknown commands are turned away before a window is made or changed.
    if (command != kHelpContext && command != kHelpContents)
        return false;
    const bool first = !window;
    if (!window)
        window = new HelpWindow(owner);  // owned by the owner window (or deleted on close without one)
    // Without an owner no later call can find this window, so each such call makes a new one,
    // which frees itself when closed.
    if (!owner)
        window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetFallbackTitle(windowTitle);
    bool shown = false;
    const std::string path = FindHelpFile(file, directories);
    if (path.empty()) {
        window->ShowMessage("The help file " + file + " was not found.");
    } else if (window->Load(path)) {
        // Where unsigned long has 64 bits, the cast would cut a larger number down to another
        // topic's: 0x100000001 would become 1. Such values skip ShowTopic and get their own
        // message below.
        shown = command == kHelpContents ? window->ShowFirstTopic()
                                         : data <= 0xFFFFFFFFul && window->ShowTopic(static_cast<std::uint32_t>(data));
        if (!shown && command == kHelpContext && data > 0xFFFFFFFFul)
            window->ShowMessage("The help file " + file + " has no topic with context number " + std::to_string(data) +
                                ".");
    }
    // Only a new window is placed; on later calls it stays where the user has moved it.
    if (first && owner)
        PlaceBeside(*window, *owner);
    window->show();
    window->raise();
    window->activateWindow();
    return shown;
}

}  // namespace keskor::platform
