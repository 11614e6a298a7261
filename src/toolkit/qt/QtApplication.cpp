// The Qt side of the application object: the Qt application, the look,
// the event loop, the help command and the default error report.

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <vector>

#include "ClassicLookStyle.h"
#include "DeferredIconStyle.h"
#include "DisplayCheck.h"
#include "FieldAccessible.h"
#include "FirstPaintProbe.h"
#include "Forms.h"
#include "GuardedApplication.h"
#include "LocaleWatch.h"
#include "MessageBox.h"
#include "MessageFilter.h"
#include "QtAccess.h"
#include "QtFont.h"
#include "QtHelpWindow.h"

namespace vcl {

// Checks the display before Qt makes its connection (Qt aborts when it
// cannot open it), and keeps it open until Qt has made its own.
std::unique_ptr<QApplication> MakeApplication(int &argc, char **argv)
{
    const DisplayProbe probe = ExitUnlessDisplayOpens(argc > 0 ? argv[0] : nullptr);
    return std::make_unique<GuardedApplication>(argc, argv);
}

class ApplicationPeer {
public:
    ApplicationPeer(int argc, char *program)
        : argc(argc), argv{program, nullptr}, app(MakeApplication(this->argc, argv.data()))
    {}

    // What Qt sees of the command line; it must outlive app.
    int argc;
    std::vector<char *> argv;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<LocaleWatch> localeWatch;
};

TApplication::TApplication(int &argc, char **argv)
    : TComponent(nullptr), peer_(std::make_unique<ApplicationPeer>(argc > 0 ? 1 : 0, argc > 0 ? argv[0] : nullptr))
{
    Application = this;
    InstallMessageFilter();
    InstallFieldAccessibility();  // ahead of Qt's own line edit description
    peer_->localeWatch = std::make_unique<LocaleWatch>(*this);
    peer_->app->installEventFilter(peer_->localeWatch.get());
    // The main form closing ends the run, whatever other windows are open.
    peer_->app->setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    DestroyComponents();
    peer_->localeWatch.reset();
    Application = nullptr;
    peer_->app.reset();
    RemoveMessageFilter();
}

void TApplication::Initialize()
{
    // The classic look the windows were laid out for.
    if (QStyle *windows = QStyleFactory::create(QStringLiteral("Windows"))) {
        auto *style = new DeferredIconStyle(new ClassicLookStyle(windows));  // each owns the one it wraps
        QApplication::setStyle(style);                                       // owns style
        QApplication::setPalette(style->standardPalette());
    }
    LoadWindowFonts();
    QApplication::setFont(ToQFont(TFont{}));
    ReadDecimalSeparator();
}

void TApplication::SetDesktopIdentity(const std::string &desktopId, const TPixelImage &icon)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId));
    // The image only borrows the pixels; the pixmap made from it has its own.
    const QImage image(reinterpret_cast<const uchar *>(icon.pixels), icon.width, icon.height, QImage::Format_ARGB32);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    WatchFirstPaint(*qt::Window(mainForm_));
    mainForm_->Show();
    if (!terminated_)
        peer_->app->exec();
}

void TApplication::ProcessMessages(std::chrono::milliseconds wait)
{
    QEventLoop loop;
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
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
    return qt::RunHelpCommand(mainForm_ ? qt::Window(mainForm_) : nullptr,
                              {helpFile_, helpFolders_, command, data, title_});
}

void TApplication::ShowException(const std::string &message)
{
    RunMessageBox(title_, ErrorReportText(message), QMessageBox::Critical, -1, -1);
}

}  // namespace vcl
