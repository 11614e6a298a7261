#include "Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <exception>
#include <filesystem>

#include "ClassicLookStyle.h"
#include "Controls.h"
#include "DeferredIconStyle.h"
#include "FirstPaintProbe.h"
#include "FormWindow.h"
#include "FramePlacement.h"
#include "KeyRouter.h"
#include "Menus.h"
#include "MessageBox.h"
#include "ModalHook.h"
#include "Process.h"
#include "QtFont.h"
#include "StdCtrls.h"
#include "WinHelp.h"
#include "decimal_separator.h"
#include "fpu_control.h"

namespace vcl {

TApplication *Application = nullptr;

// ---- the form's window ----

void FormWindow::closeEvent(QCloseEvent *event)
{
    onClose_();
    event->accept();
}

// ---- forms ----

TForm::TForm(TComponent *owner)
    : TComponent(owner), window_(std::make_unique<FormWindow>([this] { WindowClosing(); }))
{
    client_ = new QWidget(window_.get());
    window_->setCentralWidget(client_);
    keys_ = std::make_unique<KeyRouter>(*this);
    QObject::connect(qApp, &QApplication::focusChanged, window_.get(), [this](QWidget *, QWidget *now) {
        if (now && now->window() == window_.get())
            ShowDefaultFrame();
    });
    SetFont(font_);
    ApplyWindowFlags();
}

TForm::~TForm()
{
    if (Application)
        Application->FormDestroyed(this);
    // The controls go first, while the form and its window still exist.
    DestroyComponents();
    keys_.reset();
    window_.reset();
}

QWidget *TForm::Handle() const
{
    return window_.get();
}

std::string TForm::Caption() const
{
    return window_->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string &caption)
{
    window_->setWindowTitle(QString::fromStdString(caption));
}

int TForm::Left() const { return window_->x(); }
int TForm::Top() const { return window_->y(); }
void TForm::SetLeft(int left) { window_->move(left, window_->y()); }
void TForm::SetTop(int top) { window_->move(window_->x(), top); }

int TForm::ClientWidth() const { return client_->width(); }
int TForm::ClientHeight() const { return client_->height(); }

void TForm::SetClientSize(int width, int height)
{
    client_->setFixedSize(width, height);
    window_->adjustSize();
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(const TBorderIcons &icons)
{
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    const bool fixed = borderStyle_ != TFormBorderStyle::bsSizeable;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderStyle_ == TFormBorderStyle::bsDialog)
        flags |= Qt::Dialog;
    if (borderIcons_.systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_.minimize && borderStyle_ != TFormBorderStyle::bsDialog)
        flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons_.maximize && !fixed)
        flags |= Qt::WindowMaximizeButtonHint;
    if (fixed)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    const bool shown = window_->isVisible();
    window_->setWindowFlags(flags);
    // A fixed border: the window is exactly its menu bar plus its client area.
    window_->layout()->setSizeConstraint(fixed ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);
    if (shown)
        window_->show();
}

void TForm::SetFont(const TFont &font)
{
    font_ = font;
    ApplyFont(*window_, font_);
}

void TForm::SetMenu(TMainMenu *menu)
{
    menu_ = menu;
    if (menu)
        window_->setMenuBar(menu->MenuBar());
    window_->adjustSize();
}

void TForm::SetDefaultButton(TButton *button)
{
    defaultButton_ = button;
    ShowDefaultFrame();
}

void TForm::ShowDefaultFrame()
{
    // As in the classic look: a push button with the focus wears the default
    // frame (Enter presses it); with the focus anywhere else, the default
    // button does.
    const auto *focused = qobject_cast<const QPushButton *>(window_->focusWidget());
    for (TControl *control : controls_) {
        if (auto *button = dynamic_cast<TButton *>(control)) {
            QPushButton *push = button->PushButton();
            push->setDefault(focused ? push == focused : button == defaultButton_);
        }
    }
}

TControl *TForm::ActiveControl() const
{
    for (TControl *control : controls_) {
        if (control->Focused())
            return control;
    }
    return nullptr;
}

int TForm::RegisterControl(TControl *control)
{
    controls_.push_back(control);
    return static_cast<int>(controls_.size()) - 1;
}

void TForm::UnregisterControl(TControl *control)
{
    std::erase(controls_, control);
    if (defaultButton_ == control)
        defaultButton_ = nullptr;
    if (cancelButton_ == control)
        cancelButton_ = nullptr;
}

bool TForm::Visible() const
{
    return window_->isVisible();
}

FormPlace CentredOver(int ownerLeft, int ownerTop, int ownerWidth, int ownerHeight, int width, int height)
{
    // Integer division truncates toward zero, also for a larger window.
    const int left = ownerLeft + (ownerWidth - width) / 2;
    const int top = ownerTop + (ownerHeight - height) / 2;
    return {left < 0 ? 0 : left, top < 0 ? 0 : top};
}

void TForm::Show()
{
    const bool first = !shownBefore_;
    if (first) {
        shownBefore_ = true;
        QPoint corner = window_->pos();
        bool moved = false;
        const TForm *mainForm = Application ? Application->MainForm() : nullptr;
        if (position_ == TPosition::poOwnerFormCenter && mainForm && mainForm != this) {
            // Not yet made: its size is final, its frame expected. Placed
            // before it is made, its place is taken as its frame's.
            const QRect owner = mainForm->Handle()->frameGeometry();
            const QSize own = ExpectedFrameSize(*window_);
            const FormPlace place =
                CentredOver(owner.x(), owner.y(), owner.width(), owner.height(), own.width(), own.height());
            corner = QPoint(place.left, place.top);
            moved = true;
        }
        // A small or scaled screen: a window at its designed place opens
        // wholly on it all the same.
        const QPoint kept = moved ? corner : KeptOnScreen(corner, ExpectedFrameSize(*window_));
        if (moved || kept != corner)
            MoveFrameTo(*window_, kept);
    }
    window_->show();
    if (first && position_ == TPosition::poDesigned) {
        // The frame may only now be known: keep the window on its screen.
        const QRect frame = window_->frameGeometry();
        const QPoint kept = KeptOnScreen(frame.topLeft(), frame.size());
        if (kept != frame.topLeft())
            MoveFrameTo(*window_, kept);
    }
    window_->raise();
    window_->activateWindow();
}

void TForm::Hide()
{
    window_->hide();
}

int TForm::ShowModal()
{
    if (modalLoop_)
        return mrNone;  // already showing modally
    QPointer<QWidget> previous = QApplication::activeWindow();
    modalResult_ = mrNone;
    window_->setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    QTimer::singleShot(0, window_.get(), [this] { NotifyModalShown(window_.get()); });
    if (modalResult_ == mrNone)
        loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
    // Not every platform gives the focus back to the window below.
    if (previous)
        previous->activateWindow();
    return modalResult_;
}

void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    if (modalLoop_ && result != mrNone)
        modalLoop_->quit();
}

void TForm::Close()
{
    window_->close();
}

void TForm::WindowClosing()
{
    if (modalLoop_) {
        SetModalResult(modalResult_ != mrNone ? modalResult_ : static_cast<int>(mrCancel));
        return;
    }
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

// ---- the application ----

namespace {

// The last line of defence: the layer catches around every handler it runs,
// so nothing should ever get here.
class GuardedApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &error) {
            if (Application)
                Application->ShowException(error.what());
        } catch (...) {
            if (Application)
                Application->ShowException("Unknown error");
        }
        return false;
    }
};

// The bitmap window font has no outline metrics; Qt warns about that for
// every layout. Only that warning is dropped.
QtMessageHandler previousMessageHandler = nullptr;

void FilterMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Failed to compute left/right minimum bearings")))
        return;
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
    else
        qt_message_output(type, context, message);
}

// Reads the decimal separator again when the system's locale settings change.
class LocaleWatch final : public QObject {
public:
    explicit LocaleWatch(TApplication &application) : application_(application) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::LocaleChange)
            application_.ReadNumberFormat();
        return false;
    }

private:
    TApplication &application_;
};

}  // namespace

TApplication::TApplication(int &argc, char **argv)
    : TComponent(nullptr), qtArgc_(argc > 0 ? 1 : 0), qtArgv_{argc > 0 ? argv[0] : nullptr, nullptr},
      qt_(std::make_unique<GuardedApplication>(qtArgc_, qtArgv_.data()))
{
    Application = this;
    previousMessageHandler = qInstallMessageHandler(FilterMessages);
    localeWatch_ = std::make_unique<LocaleWatch>(*this);
    qt_->installEventFilter(localeWatch_.get());
    // The main form closing ends the run, whatever other windows are open.
    qt_->setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    DestroyComponents();
    localeWatch_.reset();
    Application = nullptr;
    qt_.reset();
    qInstallMessageHandler(previousMessageHandler);
}

void TApplication::Initialize()
{
    // The classic look the windows were laid out for.
    if (QStyle *windows = QStyleFactory::create(QStringLiteral("Windows"))) {
        auto *style = new DeferredIconStyle(new ClassicLookStyle(windows));  // each owns the one it wraps
        QApplication::setStyle(style);                 // owns style
        QApplication::setPalette(style->standardPalette());
    }
    LoadWindowFonts();
    QApplication::setFont(ToQFont(TFont{}));
    keskor::platform::LoadProgramFpuSetting();
    ReadNumberFormat();
}

void TApplication::SetTitle(const std::string &title)
{
    // Only the report's caption: set as the application's display name, the
    // title would be added to every dialog's caption on X11 ("Error — Keskor").
    title_ = title;
}

void TApplication::SetDesktopIdentity(const std::string &desktopId, const TPixelImage &icon)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId));
    // The image only borrows the pixels; the pixmap made from it has its own.
    const QImage image(reinterpret_cast<const uchar *>(icon.pixels), icon.width, icon.height,
                       QImage::Format_ARGB32);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

void TApplication::FormCreated(TForm *form)
{
    if (!mainForm_) {
        mainForm_ = form;
        terminated_ = false;
    }
}

void TApplication::FormDestroyed(TForm *form)
{
    if (mainForm_ == form)
        mainForm_ = nullptr;
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    WatchFirstPaint(*mainForm_->Handle());
    mainForm_->Show();
    if (!terminated_)
        qt_->exec();
}

void TApplication::ProcessMessages(std::chrono::milliseconds wait)
{
    QEventLoop loop;
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

TBusyCursor::TBusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

TBusyCursor::~TBusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
}

bool TApplication::HelpCommand(unsigned command, unsigned long data)
{
    if (helpFile_.empty())
        return false;
    std::vector<std::string> directories;
    const std::filesystem::path program(ExeName());
    if (program.has_parent_path()) {
        directories.push_back(program.parent_path().string());
        // The data folder installed alongside the program, whatever the prefix.
        directories.push_back((program.parent_path() / KESKOR_DATA_DIR_FROM_PROGRAM).lexically_normal().string());
    }
    directories.emplace_back(KESKOR_DATA_DIR);
    QWidget *owner = mainForm_ ? mainForm_->Handle() : nullptr;
    return keskor::platform::WinHelp(owner, helpFile_, command, data, directories,
                                     title_.empty() ? std::string("Help") : title_ + " Help");
}

std::string TApplication::ExeName() const
{
    return keskor::platform::ProgramPath();
}

void TApplication::ShowException(const std::string &message)
{
    RunMessageBox(title_, ErrorReportText(message), QMessageBox::Critical, -1, -1);
}

void TApplication::ReadNumberFormat()
{
    numberFormat_.decimalSeparator = keskor::platform::ReadDecimalSeparator();
}

}  // namespace vcl
