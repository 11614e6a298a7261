// The Qt side of forms: a main window whose central widget is the client
// area, with the form's key rules watching the keys.

#include <QApplication>
#include <QEventLoop>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "Controls.h"
#include "Forms.h"
#include "FramePlacement.h"
#include "Menus.h"
#include "ModalHook.h"
#include "Peers.h"
#include "QtAccess.h"
#include "QtFont.h"
#include "StdCtrls.h"

namespace vcl {

namespace {

void ApplyWindowFlags(const TForm &form)
{
    QMainWindow &window = *form.Peer().window;
    const bool fixed = form.BorderStyle() != TFormBorderStyle::bsSizeable;
    const bool dialog = form.Peer().dialog;
    const TBorderIcons &icons = form.BorderIcons();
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
void MakeDialogOf(TForm &form, QWidget *owner)
{
    form.Peer().dialog = true;
    ApplyWindowFlags(form);
    QWidget &window = *form.Peer().window;
    if (!owner || owner == &window)
        return;
    // The system window learns its owner before it is mapped.
    static_cast<void>(window.winId());
    if (QWindow *handle = window.windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

void ShowDefaultFrame(const TForm &form)
{
    // As in the classic look: a push button with the focus wears the default
    // frame (Enter presses it); with the focus anywhere else, the default
    // button does.
    const auto *focused = qobject_cast<const QPushButton *>(form.Peer().window->focusWidget());
    for (TControl *control : form.Controls()) {
        if (auto *button = dynamic_cast<TButton *>(control)) {
            QPushButton *push = qt::PushButton(button);
            push->setDefault(focused ? push == focused : button == form.DefaultButton());
        }
    }
}

}  // namespace

TForm::TForm(TComponent *owner) : TComponent(owner), peer_(std::make_unique<FormPeer>())
{
    peer_->window = std::make_unique<FormWindow>([this] { WindowClosing(); });
    FormWindow *window = peer_->window.get();
    peer_->client = new QWidget(window);
    window->setCentralWidget(peer_->client);
    peer_->keys = std::make_unique<KeyRouter>(*this);
    QObject::connect(qApp, &QApplication::focusChanged, window, [this, window](QWidget *, QWidget *now) {
        if (now && now->window() == window)
            ShowDefaultFrame(*this);
    });
    SetFont(font_);
    ApplyWindowFlags(*this);
}

TForm::~TForm()
{
    if (Application)
        Application->FormDestroyed(this);
    // The controls go first, while the form and its window still exist.
    DestroyComponents();
    peer_.reset();
}

namespace qt {

QWidget *Window(const TForm *form)
{
    return form->Peer().window.get();
}

QWidget *ClientArea(const TForm *form)
{
    return form->Peer().client;
}

}  // namespace qt

TWindowHandle TForm::Handle() const
{
    return static_cast<QWidget *>(peer_->window.get());
}

std::string TForm::Caption() const
{
    return peer_->window->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string &caption)
{
    peer_->window->setWindowTitle(QString::fromStdString(caption));
}

int TForm::Left() const
{
    return peer_->window->x();
}
int TForm::Top() const
{
    return peer_->window->y();
}
void TForm::SetLeft(int left)
{
    peer_->window->move(left, peer_->window->y());
}
void TForm::SetTop(int top)
{
    peer_->window->move(peer_->window->x(), top);
}

int TForm::ClientWidth() const
{
    return peer_->client->width();
}
int TForm::ClientHeight() const
{
    return peer_->client->height();
}

void TForm::SetClientSize(int width, int height)
{
    peer_->client->setFixedSize(width, height);
    peer_->window->adjustSize();
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    ApplyWindowFlags(*this);
}

void TForm::SetBorderIcons(const TBorderIcons &icons)
{
    borderIcons_ = icons;
    ApplyWindowFlags(*this);
}

void TForm::SetFont(const TFont &font)
{
    font_ = font;
    ApplyFont(*peer_->window, font_);
}

void TForm::SetMenu(TMainMenu *menu)
{
    menu_ = menu;
    if (menu)
        peer_->window->setMenuBar(qt::MenuBar(menu));
    peer_->window->adjustSize();
}

void TForm::SetDefaultButton(TButton *button)
{
    defaultButton_ = button;
    ShowDefaultFrame(*this);
}

bool TForm::Visible() const
{
    return peer_->window->isVisible();
}

void TForm::Show()
{
    FormWindow &window = *peer_->window;
    const bool first = !peer_->shownBefore;
    if (first) {
        peer_->shownBefore = true;
        QPoint corner = window.pos();
        bool moved = false;
        const TForm *mainForm = Application ? Application->MainForm() : nullptr;
        if (position_ == TPosition::poOwnerFormCenter && mainForm && mainForm != this) {
            // Not yet made: its size is final, its frame expected. Placed
            // before it is made, its place is taken as its frame's.
            const QRect owner = qt::Window(mainForm)->frameGeometry();
            const QSize own = ExpectedFrameSize(window);
            const FormPlace place =
                CentredOver(owner.x(), owner.y(), owner.width(), owner.height(), own.width(), own.height());
            corner = QPoint(place.left, place.top);
            moved = true;
        }
        // A small or scaled screen: a window at its designed place opens
        // wholly on it all the same.
        const QPoint kept = moved ? corner : KeptOnScreen(corner, ExpectedFrameSize(window));
        if (moved || kept != corner)
            MoveFrameTo(window, kept);
    }
    window.show();
    if (first && position_ == TPosition::poDesigned) {
        // The frame may only now be known: keep the window on its screen.
        const QRect frame = window.frameGeometry();
        const QPoint kept = KeptOnScreen(frame.topLeft(), frame.size());
        if (kept != frame.topLeft())
            MoveFrameTo(window, kept);
    }
    window.raise();
    window.activateWindow();
}

void TForm::Hide()
{
    peer_->window->hide();
}

bool TForm::Modal() const
{
    return peer_->modalLoop != nullptr;
}

int TForm::ShowModal()
{
    if (peer_->modalLoop)
        return mrNone;  // already showing modally
    FormWindow *window = peer_->window.get();
    QPointer<QWidget> previous = QApplication::activeWindow();
    QWidget *owner = previous ? previous->window() : nullptr;
    if (!owner && Application && Application->MainForm() && Application->MainForm() != this)
        owner = qt::Window(Application->MainForm());
    MakeDialogOf(*this, owner);
    modalResult_ = mrNone;
    window->setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    peer_->modalLoop = &loop;
    QTimer::singleShot(0, window, [window] { NotifyModalShown(window); });
    if (modalResult_ == mrNone)
        loop.exec(QEventLoop::DialogExec);
    peer_->modalLoop = nullptr;
    window->hide();
    window->setWindowModality(Qt::NonModal);
    // Not every platform gives the focus back to the window below.
    if (previous)
        previous->activateWindow();
    return modalResult_;
}

void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    if (peer_->modalLoop && result != mrNone)
        peer_->modalLoop->quit();
}

void TForm::Close()
{
    peer_->window->close();
}

}  // namespace vcl
