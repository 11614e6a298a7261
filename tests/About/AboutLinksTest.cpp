// The About window's two links: handed to a stand-in desktop opener (a real
// program put first on PATH that records its arguments), and the error shown
// when the shell reports failure, with the window staying open either way.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "About/AboutShell.h"
#include "AboutSettings.h"
#include "AboutTestSupport.h"
#include "ModalCatcher.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/qt/QtAccess.h"

namespace {

vcl::TLabel *LinkLabel(const QString &which)
{
    return which == QLatin1String("mail") ? frmAbout->Label2 : frmAbout->lblWebSite;
}

QString ExpectedLink(const QString &which)
{
    if (which == QLatin1String("mail"))
        return QStringLiteral("mailto:%1?subject=Lumaset").arg(QLatin1String(keskor::about::kContactAddress));
    return QStringLiteral("http://%1/programs.html").arg(QLatin1String(keskor::about::kWebHost));
}

// What one click on a link led to.
struct ClickOutcome {
    std::vector<SeenDialog> dialogs;
    QRect dialogFrame;        // the error dialog's outer frame
    QRect screenArea;         // the screen it stood on
    bool stayedOpen = false;  // the About window after the dialog, if any, closed
};

// Shows the About window modally, clicks the link with the mouse, runs
// `afterClick` as soon as the click has been handled, and watches what
// follows until the link's answer has come; then closes the About window.
ClickOutcome ClickLink(const QString &which, const std::function<void()> &afterClick = {})
{
    ClickOutcome outcome;
    ModalCatcher catcher([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            outcome.dialogFrame = box->frameGeometry();
            const QScreen *screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
            outcome.screenArea = screen->availableGeometry();
            return;
        }
        if (modal != vcl::qt::Window(frmAbout))
            return;
        QTest::mouseClick(vcl::qt::Widget(LinkLabel(which)), Qt::LeftButton);
        if (afterClick)
            afterClick();
        // The opener's answer comes while the window takes input again.
        if (!QTest::qWaitFor([] { return !frmAbout->LinkAnswerPending(); }, 15000))
            return;
        outcome.stayedOpen = frmAbout->Visible() && frmAbout->Modal();
    });
    frmAbout->ShowModal();
    outcome.dialogs = catcher.Seen();
    return outcome;
}

void VerifyErrorDialog(const ClickOutcome &outcome)
{
    QCOMPARE(outcome.dialogs.size(), std::size_t{1});
    const SeenDialog &seen = outcome.dialogs.front();
    QCOMPARE(seen.caption, QStringLiteral("Error"));
    QCOMPARE(seen.text, QStringLiteral("Failed to execute!"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttonCount, 1);
    QVERIFY(seen.okIsDefault);
    // A dialog of the About window that it came from.
    QVERIFY(seen.isDialog);
    QCOMPARE(seen.transientFor, vcl::qt::Window(frmAbout)->windowHandle());
    // Centred on the screen, not over either window.
    const QRect &frame = outcome.dialogFrame;
    const QRect &area = outcome.screenArea;
    QCOMPARE(frame.x(), area.x() + (area.width() - frame.width()) / 2);
    QCOMPARE(frame.y(), area.y() + (area.height() - frame.height()) / 2);
}

}  // namespace

class TestAboutLinks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(openerDir_.isValid());
        oldPath_ = qgetenv("PATH");
    }

    void init()
    {
        CreateWindows();
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(vcl::qt::Window(Form1)));
        QFile::remove(ArgumentsFile());
    }

    void cleanup()
    {
        DestroyWindows();
        qputenv("PATH", oldPath_);
    }

    void linksReachTheDesktopOpener_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("opener");  // the stand-in's last line; "" for none on PATH
        QTest::addColumn<bool>("fails");
        QTest::newRow("mail link, opener takes it") << "mail"
                                                    << "exit 0" << false;
        QTest::newRow("web link, opener takes it") << "web"
                                                   << "exit 0" << false;
        QTest::newRow("mail link, no mail program") << "mail"
                                                    << "exit 3" << true;
        QTest::newRow("web link, opener fails") << "web"
                                                << "exit 4" << true;
        QTest::newRow("web link, no opener installed") << "web"
                                                       << "" << true;
    }

    void linksReachTheDesktopOpener()
    {
        QFETCH(QString, which);
        QFETCH(QString, opener);
        QFETCH(bool, fails);
        if (opener.isEmpty())
            qputenv("PATH", openerDir_.filePath(QStringLiteral("empty")).toLocal8Bit());
        else
            InstallOpener(opener);

        const ClickOutcome outcome = ClickLink(which);

        QVERIFY(outcome.stayedOpen);
        if (fails)
            VerifyErrorDialog(outcome);
        else
            QVERIFY(outcome.dialogs.empty());
        if (!opener.isEmpty())  // the link is the opener's one and only argument
            QCOMPARE(RecordedArguments(), ExpectedLink(which) + QLatin1Char('\n'));
    }

    void shellResultBoundary_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<qintptr>("result");
        QTest::addColumn<bool>("fails");
        QTest::newRow("32 fails") << "mail" << qintptr{32} << true;
        QTest::newRow("33 succeeds") << "mail" << qintptr{33} << false;
        QTest::newRow("32 fails, web") << "web" << qintptr{32} << true;
        QTest::newRow("33 succeeds, web") << "web" << qintptr{33} << false;
        QTest::newRow("0 fails") << "web" << qintptr{0} << true;
        QTest::newRow("not found fails") << "mail" << qintptr{2} << true;
        // Read unsigned, -1 is far above 32.
        QTest::newRow("-1 read unsigned succeeds") << "mail" << qintptr{-1} << false;
    }

    void shellResultBoundary()
    {
        QFETCH(QString, which);
        QFETCH(qintptr, result);
        QFETCH(bool, fails);
        struct Call {
            keskor::platform::HWND window;
            QString verb;
            QString file;
            bool noParameters;
            bool noDirectory;
            int showCommand;
        };
        std::vector<Call> calls;
        frmAbout->Shell().ShellExecute = [&](keskor::platform::HWND window, const char *verb, const char *file,
                                             const char *parameters, const char *directory, int showCommand) {
            calls.push_back({window, QString::fromLatin1(verb), QString::fromLatin1(file), parameters == nullptr,
                             directory == nullptr, showCommand});
            return keskor::platform::PendingOpen::Answered(static_cast<keskor::platform::HINSTANCE>(result));
        };

        const ClickOutcome outcome = ClickLink(which);

        QCOMPARE(calls.size(), std::size_t{1});
        const Call &call = calls.front();
        QCOMPARE(call.window, static_cast<keskor::platform::HWND>(frmAbout->Handle()));
        QCOMPARE(call.verb, QStringLiteral("open"));
        QCOMPARE(call.file, ExpectedLink(which));
        QVERIFY(call.noParameters);
        QVERIFY(call.noDirectory);
        QCOMPARE(call.showCommand, keskor::platform::SW_SHOWNORMAL);
        QVERIFY(outcome.stayedOpen);
        if (fails)
            VerifyErrorDialog(outcome);
        else
            QVERIFY(outcome.dialogs.empty());
    }

    // The click hands the link over and returns, the window taking input
    // again, while the opener still waits to be let go. Its failure, once it
    // comes, is reported then.
    void linkClickHoldsNoInput()
    {
        const QString gate = openerDir_.filePath(QStringLiteral("gate"));
        InstallOpener(QStringLiteral("i=0; while [ ! -e '%1' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done; "
                                     "exit 3")
                          .arg(gate));
        bool openerStillWaiting = false;
        const ClickOutcome outcome = ClickLink(QStringLiteral("web"), [&] {
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(ArgumentsFile()); }, 5000));  // it runs
            openerStillWaiting = frmAbout->LinkAnswerPending();
            QFile mark(gate);
            QVERIFY(mark.open(QIODevice::WriteOnly));
        });
        QVERIFY(openerStillWaiting);
        QVERIFY(outcome.stayedOpen);
        VerifyErrorDialog(outcome);
    }

    // An opener still running after its limit took the link on: no report.
    void openerBusyPastItsLimitSucceeds()
    {
        InstallOpener(QStringLiteral("exec >/dev/null 2>&1; sleep 3"));
        frmAbout->Shell().ShellExecute = [](keskor::platform::HWND window, const char *verb, const char *file,
                                            const char *parameters, const char *directory, int showCommand) {
            return keskor::platform::ShellExecuteStart(window, verb, file, parameters, directory, showCommand,
                                                       std::chrono::milliseconds(300));
        };
        const ClickOutcome outcome = ClickLink(QStringLiteral("mail"));
        QVERIFY(outcome.stayedOpen);
        QVERIFY(outcome.dialogs.empty());
    }

private:
    QString ArgumentsFile() const { return openerDir_.filePath(QStringLiteral("args")); }

    // A stand-in opener first on PATH: records its arguments, one a line,
    // then runs `behaviour`.
    void InstallOpener(const QString &behaviour)
    {
        const QString bin = openerDir_.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QFile script(bin + QStringLiteral("/xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n%2\n")
                         .arg(ArgumentsFile(), behaviour)
                         .toLocal8Bit());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.toLocal8Bit() + ':' + oldPath_);
    }

    QString RecordedArguments() const
    {
        QFile file(ArgumentsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll());
    }

    QTemporaryDir openerDir_;
    QByteArray oldPath_;
};

int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Keskor");
    TestAboutLinks test;
    return QTest::qExec(&test, argc, argv);
}

#include "AboutLinksTest.moc"
