#include "toolkit/qt/FirstPaintProbe.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vcl {

namespace {

class FirstPaintProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint event opens the frame; the report waits until the
            // whole frame has been painted and flushed, which finishes before
            // the event loop takes the next event.
            QMetaObject::invokeMethod(this, &FirstPaintProbe::Report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-paint %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
        std::fflush(stdout);
        deleteLater();
    }
};

}  // namespace

void WatchFirstPaint(QWidget &window)
{
    if (std::getenv("KESKOR_REPORT_FIRST_PAINT") == nullptr)
        return;
    window.installEventFilter(new FirstPaintProbe(&window));  // owned by the window
}

}  // namespace vcl
