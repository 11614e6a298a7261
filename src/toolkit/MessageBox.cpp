#include "MessageBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "Dialogs.h"
#include "ModalHook.h"

namespace vcl {

namespace {

void Place(QMessageBox &box, int x, int y)
{
    QScreen *screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 0, 0);
    const QSize size = box.frameGeometry().size();
    const ScreenPoint place =
        DialogPlace(x, y, size.width(), size.height(), area.x(), area.y(), area.width(), area.height());
    box.move(place.x, place.y);
}

}  // namespace

void RunMessageBox(const std::string &caption, const std::string &text, QMessageBox::Icon icon, int x, int y)
{
    QPointer<QWidget> previous = QApplication::activeWindow();
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    previous);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // The box sizes itself when it is shown, so it is placed once on screen.
    QTimer::singleShot(0, &box, [&box, x, y] {
        Place(box, x, y);
        NotifyModalShown(&box);
    });
    box.exec();
    // Not every platform gives the focus back to the window below.
    if (previous)
        previous->activateWindow();
}

}  // namespace vcl
