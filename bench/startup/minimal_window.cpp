// The yardstick for the program's start-up: a minimal Qt Widgets window with
// one button. With --report-first-paint it prints the monotonic clock at its
// first paint ("first-paint <seconds>") so the measuring script can check
// its outside view of the same moment.

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

class FirstPaintReporter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!reported_ && event->type() == QEvent::Paint) {
            reported_ = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-paint %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
            std::fflush(stdout);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char **argv) {
    bool report = false;
    for (int i = 1; i < argc; ++i) report = report || std::strcmp(argv[i], "--report-first-paint") == 0;

    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal");
    auto *layout = new QVBoxLayout(&window);  // owned by the window
    layout->addWidget(new QPushButton("OK", &window));
    window.resize(444, 210);

    FirstPaintReporter reporter;
    if (report) window.installEventFilter(&reporter);
    window.show();
    return application.exec();
}
