// The Windows side of timers: a thread timer whose callback runs from the
// message loop (a modal one included).

#include <windows.h>

#include <map>

#include "toolkit/ExtCtrls.h"
#include "toolkit/backend/Factory.h"

namespace vcl {

namespace {

// The system hands the callback only a timer id, so this map leads from the id back to its timer.
std::map<UINT_PTR, TTimer *> &RunningTimers()
{
    static std::map<UINT_PTR, TTimer *> timers;
    return timers;
}

void CALLBACK TimerElapsed(HWND, UINT, UINT_PTR id, DWORD)
{
    // A tick already queued when the timer was stopped finds no entry here and is dropped.
    const auto found = RunningTimers().find(id);
    if (found != RunningTimers().end())
        found->second->Tick();
}

class Win32TimerPeer final : public backend::TimerPeer {
public:
    explicit Win32TimerPeer(TTimer &timer) : timer_(timer) {}
    ~Win32TimerPeer() override { Stop(); }

    void Start(unsigned milliseconds) override
    {
        // Restarting ends the old timer first; otherwise its id would be lost and it would run on.
        Stop();
        id_ = SetTimer(nullptr, 0, milliseconds, TimerElapsed);
        if (id_ != 0)
            RunningTimers()[id_] = &timer_;
    }

    void Stop() override
    {
        // Zero means not running, so repeated stops, the destructor's included, do nothing.
        if (id_ == 0)
            return;
        KillTimer(nullptr, id_);
        RunningTimers().erase(id_);
        id_ = 0;
    }

private:
    TTimer &timer_;
    UINT_PTR id_ = 0;
};

}  // namespace

std::unique_ptr<backend::TimerPeer> backend::MakeTimerPeer(TTimer &timer)
{
    return std::make_unique<Win32TimerPeer>(timer);
}

}  // namespace vcl
