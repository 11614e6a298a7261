// The Qt side of forms: a main window whose central widget is the client
// area, with the form's key rules watching the keys.

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <memory>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/qt/FramePlacement.h"
#include "toolkit/qt/ModalHook.h"
#include "toolkit/qt/Peers.h"
#include "toolkit/qt/QtAccess.h"
#include "toolkit/qt/QtFont.h"

namespace vcl {

namespace qt {

namespace {

void ApplyWindowFlags(const FormPeer &peer)
{
    QMainWindow &window = *peer.window;
    const bool fixed = peer.form.BorderStyle() != TFormBorderStyle::bsSizeable;
    const bool dialog = peer.dialog;
    const TBorderIcons &icons = peer.form.BorderIcons();
    Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A dialog goes with its owner: it is neither minimized nor maximized alone.
    if (icons.minimize && !dialog)
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons.maximize && !fixed && !dialog)
        flags |= Qt::WindowMaximizeButtonHint;
    if (fixed)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    const bool shown = window.isVisible();
    window.setWindowFlags(flags);
    // A fixed border: the window is exactly its menu bar plus its client area.
    window.layout()->setSizeConstraint(fixed ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);
    if (shown)
        window.show();
}

// Makes the form a dialog of `owner` (if any) before it shows: typed as a
// dialog for the window manager and transient for its owner, so that it
// stays over it and is minimized only with it.
void MakeDialogOf(FormPeer &peer, QWidget *owner)
{
    peer.dialog = true;
    ApplyWindowFlags(peer);
    QWidget &window = *peer.window;
    if (!owner || owner == &window)
        return;
    // The system window learns its owner before it is mapped.
    static_cast<void>(window.winId());
    if (QWindow *handle = window.windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

// Tells the form of each new size of its client area.
class ResizeWatch final : public QObject {
public:
    ResizeWatch(QWidget *client, TForm &form) : QObject(client), form_(form) { client->installEventFilter(this); }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            form_.Resized();
        return false;
    }

private:
    TForm &form_;
};

}  // namespace

FormPeer::FormPeer(TForm &form) : form(form)
{
    window = std::make_unique<FormWindow>([&form] { form.WindowClosing(); });
    FormWindow *shown = window.get();
    client = new QWidget(shown);
    shown->setCentralWidget(client);
    resizeWatch = new ResizeWatch(client, form);
    keys = std::make_unique<KeyRouter>(form);
    QObject::connect(qApp, &QApplication::focusChanged, shown, [this, shown](QWidget *, QWidget *now) {
        if (now && now->window() == shown)
            ShowDefaultFrame();
    });
    ApplyWindowFlags(*this);
}

FormPeer::~FormPeer()
{
    // The window lays itself out again as it goes: the form, going too, hears nothing of it.
    delete resizeWatch;
}

void FormPeer::ShowDefaultFrame() const
{
    const auto *focused = qobject_cast<const QPushButton *>(window->focusWidget());
    for (TControl *control : form.Controls()) {
        if (auto *button = dynamic_cast<TButton *>(control)) {
            QPushButton *push = PushButton(button);
            push->setDefault(focused ? push == focused : button == form.DefaultButton());
        }
    }
}

std::string FormPeer::Caption() const
{
    return window->windowTitle().toStdString();
}

void FormPeer::SetCaption(const std::string &caption)
{
    window->setWindowTitle(QString::fromStdString(caption));
}

backend::PeerRect FormPeer::Frame() const
{
    const QRect frame = window->frameGeometry();
    return {window->x(), window->y(), frame.width(), frame.height()};
}

backend::PeerRect FormPeer::ExpectedFrame() const
{
    // Not yet made: its size is final, its frame expected.
    const QSize size = ExpectedFrameSize(*window);
    return {window->x(), window->y(), size.width(), size.height()};
}

void FormPeer::MoveTo(int left, int top)
{
    window->move(left, top);
}

void FormPeer::SetClientSize(int width, int height)
{
    client->setFixedSize(width, height);
    window->adjustSize();
    if (form.BorderStyle() == TFormBorderStyle::bsSizeable) {
        // Sized now, the window is the user's to resize.
        client->setMinimumSize(0, 0);
        client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void FormPeer::FrameChanged()
{
    ApplyWindowFlags(*this);
}

void FormPeer::SetFont(const TFont &font)
{
    ApplyFont(*window, font);
}

void FormPeer::SetMenu(backend::MainMenuPeer *menu)
{
    if (menu)
        window->setMenuBar(MenuBarOf(*menu));
    window->adjustSize();
}

void FormPeer::DefaultButtonChanged(TButton * /*previous*/, TButton * /*now*/)
{
    ShowDefaultFrame();
}

void FormPeer::Show(const backend::ShowRequest &request)
{
    FormWindow &shown = *window;
    if (request.first) {
        QPoint corner = shown.pos();
        if (request.place)
            corner = QPoint(request.place->left, request.place->top);
        // A small or scaled screen: a window at its designed place opens
        // wholly on it all the same. Placed before it is made, its place is
        // taken as its frame's.
        const QPoint kept = request.place ? corner : KeptOnScreen(corner, ExpectedFrameSize(shown));
        if (request.place || kept != corner)
            MoveFrameTo(shown, kept);
    }
    if (request.first && request.mainForm && !dialog) {
        // Owned by the main window: kept above it and minimized with it.
        static_cast<void>(shown.winId());
        if (QWindow *handle = shown.windowHandle())
            handle->setTransientParent(static_cast<FormPeer *>(request.mainForm)->window->windowHandle());
    }
    shown.setAttribute(Qt::WA_ShowWithoutActivating, !request.activate);
    const QPointer<QWidget> wasActive = QApplication::activeWindow();
    shown.show();
    if (request.first && form.Position() == TPosition::poDesigned) {
        // The frame may only now be known: keep the window on its screen.
        const QRect frame = shown.frameGeometry();
        const QPoint kept = KeptOnScreen(frame.topLeft(), frame.size());
        if (kept != frame.topLeft())
            MoveFrameTo(shown, kept);
    }
    shown.raise();
    if (request.activate) {
        shown.activateWindow();
    } else if (wasActive && wasActive != &shown) {
        // Some platforms activate every window they map: the activation
        // goes back to the window that had it, once.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &shown,
                                       [connection, wasActive, window = shown.windowHandle()](QWindow *now) {
                                           QObject::disconnect(*connection);
                                           if (now == window && wasActive)
                                               wasActive->activateWindow();
                                       });
        QTimer::singleShot(500, &shown, [connection] { QObject::disconnect(*connection); });
    }
}

void FormPeer::EnterModal()
{
    previousActive = QApplication::activeWindow();
    QWidget *owner = previousActive ? previousActive->window() : nullptr;
    if (!owner && Application && Application->MainForm() && Application->MainForm() != &form)
        owner = Window(Application->MainForm());
    MakeDialogOf(*this, owner);
    window->setWindowModality(Qt::ApplicationModal);
}

void FormPeer::RunModalLoop(const std::function<bool()> &finished)
{
    FormWindow *shown = window.get();
    QEventLoop loop;
    modalLoop = &loop;
    QTimer::singleShot(0, shown, [shown] { NotifyModalShown(shown); });
    if (!finished())
        loop.exec(QEventLoop::DialogExec);
    modalLoop = nullptr;
}

void FormPeer::QuitModalLoop()
{
    if (modalLoop)
        modalLoop->quit();
}

void FormPeer::LeaveModal()
{
    window->hide();
    window->setWindowModality(Qt::NonModal);
    // Not every platform gives the focus back to the window below.
    if (previousActive)
        previousActive->activateWindow();
    previousActive = nullptr;
}

FormPeer &PeerOf(const TForm &form)
{
    return static_cast<FormPeer &>(backend::PeerOf(form));
}

QWidget *Window(const TForm *form)
{
    return PeerOf(*form).window.get();
}

QWidget *ClientArea(const TForm *form)
{
    return PeerOf(*form).client;
}

}  // namespace qt

std::unique_ptr<backend::FormPeer> backend::MakeFormPeer(TForm &form)
{
    return std::make_unique<qt::FormPeer>(form);
}

}  // namespace vcl
