// The Qt side of timers: a QTimer.

#include <QTimer>

#include <algorithm>
#include <climits>

#include "toolkit/ExtCtrls.h"
#include "toolkit/backend/Factory.h"

namespace vcl {

namespace {

// Runs a TTimer on a QTimer owned by the peer: each timeout calls Tick, again and again until Stop
// or the peer's end.
class QtTimerPeer final : public backend::TimerPeer {
public:
    explicit QtTimerPeer(TTimer &owner)
    {
        QObject::connect(&timer, &QTimer::timeout, [&owner] { owner.Tick(); });
    }

    void Start(unsigned milliseconds) override
    {
        // QTimer takes an int, so longer intervals are cut to INT_MAX instead of turning negative.
        timer.start(static_cast<int>(std::min(milliseconds, unsigned{INT_MAX})));
    }
    void Stop() override { timer.stop(); }

    QTimer timer;
};

}  // namespace

std::unique_ptr<backend::TimerPeer> backend::MakeTimerPeer(TTimer &timer)
{
    return std::make_unique<QtTimerPeer>(timer);
}

}  // namespace vcl
