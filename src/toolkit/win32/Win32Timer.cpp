// The Windows side of timers: a thread timer whose callback runs from the
// message loop (a modal one included).

#include <windows.h>

#include <map>

#include "ExtCtrls.h"

namespace vcl {

class TimerPeer {
public:
    UINT_PTR id = 0;
};

namespace {

std::map<UINT_PTR, TTimer *> &RunningTimers()
{
    static std::map<UINT_PTR, TTimer *> timers;
    return timers;
}

void CALLBACK TimerElapsed(HWND, UINT, UINT_PTR id, DWORD)
{
    const auto found = RunningTimers().find(id);
    if (found != RunningTimers().end())
        found->second->Tick();
}

void Stop(TimerPeer &peer)
{
    if (peer.id == 0)
        return;
    KillTimer(nullptr, peer.id);
    RunningTimers().erase(peer.id);
    peer.id = 0;
}

}  // namespace

TTimer::TTimer(TComponent *owner) : TComponent(owner), peer_(std::make_unique<TimerPeer>())
{
    Restart();
}

TTimer::~TTimer()
{
    Stop(*peer_);
}

void TTimer::Restart()
{
    Stop(*peer_);
    if (!enabled_ || interval_ == 0)
        return;
    peer_->id = SetTimer(nullptr, 0, interval_, TimerElapsed);
    if (peer_->id != 0)
        RunningTimers()[peer_->id] = this;
}

}  // namespace vcl
