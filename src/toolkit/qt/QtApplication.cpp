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

#include "toolkit/Forms.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/qt/ClassicLookStyle.h"
#include "toolkit/qt/DeferredIconStyle.h"
#include "toolkit/qt/DisplayCheck.h"
#include "toolkit/qt/FieldAccessible.h"
#include "toolkit/qt/FirstPaintProbe.h"
#include "toolkit/qt/GuardedApplication.h"
#include "toolkit/qt/LocaleWatch.h"
#include "toolkit/qt/MessageBox.h"
#include "toolkit/qt/MessageFilter.h"
#include "toolkit/qt/Peers.h"
#include "toolkit/qt/QtAccess.h"
#include "toolkit/qt/QtFont.h"
#include "toolkit/qt/QtHelpWindow.h"
#include "toolkit/qt/WholeScaleStyle.h"

namespace vcl {

namespace {

// Checks the display before Qt makes its connection (Qt aborts when it
// cannot open it), and keeps it open until Qt has made its own.
std::unique_ptr<QApplication> MakeApplication(int &argc, char **argv)
{
    const DisplayProbe probe = ExitUnlessDisplayOpens(argc > 0 ? argv[0] : nullptr);
    return std::make_unique<GuardedApplication>(argc, argv);
}

class QtApplicationPeer final : public backend::ApplicationPeer {
public:
    QtApplicationPeer(TApplication &owner, int argc, char *program)
        : argc(argc), argv{program, nullptr}, app(MakeApplication(this->argc, argv.data()))
    {
        InstallMessageFilter();
        InstallFieldAccessibility();  // ahead of Qt's own line edit description
        localeWatch = std::make_unique<LocaleWatch>(owner);
        app->installEventFilter(localeWatch.get());
        // The main form closing ends the run, whatever other windows are open.
        app->setQuitOnLastWindowClosed(false);
    }

    ~QtApplicationPeer() override
    {
        localeWatch.reset();
        app.reset();
        RemoveMessageFilter();
    }

    void Initialize() override
    {
        // The classic look the windows were laid out for.
        if (QStyle *windows = QStyleFactory::create(QStringLiteral("Windows"))) {
            auto *style = new DeferredIconStyle(
                new WholeScaleStyle(new ClassicLookStyle(windows)));  // each owns the one it wraps
            QApplication::setStyle(style);                            // owns style
            QApplication::setPalette(style->standardPalette());
        }
        LoadWindowFonts();
        QApplication::setFont(WithoutFallbacks(ToQFont(TFont{})));
    }

    void SetDesktopIdentity(const std::string &desktopId, const TPixelImage &icon) override
    {
        QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId));
        // The image only borrows the pixels; the pixmap made from it has its own.
        const QImage image(reinterpret_cast<const uchar *>(icon.pixels), icon.width, icon.height,
                           QImage::Format_ARGB32);
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
    }

    void WillRun(backend::FormPeer &mainForm) override
    {
        WatchFirstPaint(*static_cast<qt::FormPeer &>(mainForm).window);
    }

    void RunLoop(const std::function<bool()> & /*terminated: Quit ends the loop*/) override { app->exec(); }

    void ProcessMessages(std::chrono::milliseconds wait) override
    {
        QEventLoop loop;
        QTimer::singleShot(wait, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    void Quit() override { QCoreApplication::quit(); }

    bool Help(const backend::HelpRequest &request) override
    {
        QWidget *owner = request.owner ? static_cast<qt::FormPeer *>(request.owner)->window.get() : nullptr;
        return qt::RunHelpCommand(owner,
                                  {request.file, request.folders, request.command, request.data, request.programTitle});
    }

    // What Qt sees of the command line; it must outlive app.
    int argc;
    std::vector<char *> argv;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<LocaleWatch> localeWatch;
};

}  // namespace

std::unique_ptr<backend::ApplicationPeer> backend::MakeApplicationPeer(TApplication &application, int &argc,
                                                                       char **argv)
{
    return std::make_unique<QtApplicationPeer>(application, argc > 0 ? 1 : 0, argc > 0 ? argv[0] : nullptr);
}

}  // namespace vcl
