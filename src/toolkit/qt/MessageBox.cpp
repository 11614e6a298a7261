#include "toolkit/qt/MessageBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "toolkit/Dialogs.h"
#include "toolkit/qt/FramePlacement.h"
#include "toolkit/qt/ModalHook.h"
#include "toolkit/qt/QtFont.h"

namespace vcl {

namespace {

// The box sizes itself as it is shown; it is placed then, before it is on
// screen, so the window manager frames it in its place.
class PlacedMessageBox final : public QMessageBox {
public:
    PlacedMessageBox(Icon icon, const QString &caption, const QString &text, QWidget *parent, int x, int y)
        : QMessageBox(icon, caption, text, QMessageBox::Ok, parent), x_(x), y_(y)
    {
        // A place given before the window is made is taken as its frame's
        // corner, and the window manager is told so for good; the final
        // place follows once the size is known.
        move(std::max(x, 0), std::max(y, 0));
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 0, 0);
        const QSize size = ExpectedFrameSize(*this);
        const ScreenPoint place =
            DialogPlace(x_, y_, size.width(), size.height(), area.x(), area.y(), area.width(), area.height());
        MoveFrameTo(*this, QPoint(place.x, place.y));
    }

private:
    int x_;
    int y_;
};

}  // namespace

void RunMessageBox(const std::string &caption, const std::string &text, QMessageBox::Icon icon, int x, int y)
{
    // The box is a dialog of the window it comes from: the modal one on
    // top, if any, else the active one.
    QPointer<QWidget> previous = QApplication::activeModalWidget();
    if (!previous)
        previous = QApplication::activeWindow();
    PlacedMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text), previous, x, y);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    KeepTextDrawable(box, box.text());  // a message may quote what the user typed
    QTimer::singleShot(0, &box, [&box] { NotifyModalShown(&box); });
    box.exec();
    // Not every platform gives the focus back to the window below.
    if (previous)
        previous->activateWindow();
}

}  // namespace vcl
