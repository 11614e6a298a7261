/*
 * Holds the single record that the headless peers write and tests read. Peers add boxes, help
 * requests, dialogs and running timers as the program acts, while tests set scripts, frame extents
 * and the screen beforehand. Reset between tests clears what would otherwise carry over.
 */
#include "toolkit/headless/HeadlessRecord.h"

#include <algorithm>

#include "toolkit/ExtCtrls.h"

namespace vcl::headless {

Record &TheRecord()
{
    // Built on first use and kept until the program ends, so references to it stay good.
    static Record record;
    return record;
}

const std::vector<MessageBoxRecord> &MessageBoxes()
{
    return TheRecord().boxes;
}

const std::vector<HelpRecord> &HelpRequests()
{
    return TheRecord().help;
}

// Running timers stay listed, as each belongs to a living TimerPeer that removes it.
void Reset()
{
    Record &record = TheRecord();
    record.boxes.clear();
    record.help.clear();
    record.boxScript = nullptr;
    record.modalScript = nullptr;
    record.quitRequested = false;
    record.activeForm = nullptr;
    record.clipboard = {};
    record.saveDialogs.clear();
    record.saveScript = nullptr;
    SetFrameExtents(0, 0, 0, 0);
    record.screen.reset();
}

void SetFrameExtents(int left, int top, int right, int bottom)
{
    Record &record = TheRecord();
    record.frameLeft = left;
    record.frameTop = top;
    record.frameRight = right;
    record.frameBottom = bottom;
}

void SetScreen(std::optional<ScreenArea> area)
{
    TheRecord().screen = area;
}

const std::vector<SaveDialogRecord> &SaveDialogs()
{
    return TheRecord().saveDialogs;
}

void SetSaveDialogScript(std::function<std::optional<TSaveChoice>(const SaveDialogRecord &)> script)
{
    TheRecord().saveScript = std::move(script);
}

void SetMessageBoxScript(std::function<void(const MessageBoxRecord &)> script)
{
    TheRecord().boxScript = std::move(script);
}

void SetModalScript(std::function<void(TForm &)> script)
{
    TheRecord().modalScript = std::move(script);
}

int BusyCursors()
{
    return TheRecord().busyCursors;
}

int FireTimers()
{
    // A copy: a handler may start or stop timers.
    const std::vector<TTimer *> running = TheRecord().runningTimers;
    int fired = 0;
    for (TTimer *timer : running) {
        // Compares addresses only, so a destroyed timer is never touched. If A's handler stops B,
        // B is skipped and the result is 1; a timer started meanwhile waits for the next call.
        if (std::find(TheRecord().runningTimers.begin(), TheRecord().runningTimers.end(), timer) ==
            TheRecord().runningTimers.end())
            continue;  // stopped or gone meanwhile
        timer->Tick();
        ++fired;
    }
    return fired;
}

bool QuitRequested()
{
    return TheRecord().quitRequested;
}

}  // namespace vcl::headless
