// The yardstick for the program's start-up: a minimal Qt Widgets window with
// one button. Its first paint is reported by the same probe as the
// program's (KESKOR_REPORT_FIRST_PAINT, see FirstPaintProbe.h).

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "toolkit/qt/FirstPaintProbe.h"

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal");
    auto *layout = new QVBoxLayout(&window);  // owned by the window
    layout->addWidget(new QPushButton("OK", &window));
    window.resize(444, 210);

    vcl::WatchFirstPaint(window);
    window.show();
    return application.exec();
}
