#pragma once
// The headless backend's one record of what the windows did.

#include <functional>
#include <vector>

#include "toolkit/headless/Headless.h"

namespace vcl {
class TTimer;
}

namespace vcl::headless {

struct Record {
    std::vector<MessageBoxRecord> boxes;
    std::vector<HelpRecord> help;
    std::function<void(const MessageBoxRecord &)> boxScript;
    std::function<void(TForm &)> modalScript;
    std::vector<TTimer *> runningTimers;
    int busyCursors = 0;
    bool quitRequested = false;
    TForm *activeForm = nullptr;
    std::vector<SaveDialogRecord> saveDialogs;
    std::function<std::optional<TSaveChoice>(const SaveDialogRecord &)> saveScript;
    ClipboardRecord clipboard;
    // Frame extents around every client area, and the screen's work area.
    int frameLeft = 0;
    int frameTop = 0;
    int frameRight = 0;
    int frameBottom = 0;
    std::optional<ScreenArea> screen;  // the form last shown as the active window
};

Record &TheRecord();

}  // namespace vcl::headless
