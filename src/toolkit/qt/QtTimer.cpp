// The Qt side of timers: a QTimer.

#include <QTimer>

#include <algorithm>
#include <climits>

#include "ExtCtrls.h"

namespace vcl {

class TimerPeer {
public:
    QTimer timer;
};

TTimer::TTimer(TComponent *owner) : TComponent(owner), peer_(std::make_unique<TimerPeer>())
{
    QObject::connect(&peer_->timer, &QTimer::timeout, [this] { Tick(); });
    Restart();
}

TTimer::~TTimer() = default;

void TTimer::Restart()
{
    if (enabled_ && interval_ > 0)
        peer_->timer.start(static_cast<int>(std::min(interval_, unsigned{INT_MAX})));
    else
        peer_->timer.stop();
}

}  // namespace vcl
