// The About window in a program file without version information: it still
// opens, and the version line reads "Version " with nothing after it.

#include <QTest>

#include "AboutTestSupport.h"
#include "GetVerInfo/GetVerInfo.h"
#include "ModalCatcher.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/qt/QtAccess.h"

class TestAboutWithoutVersion : public QObject {
    Q_OBJECT

private slots:
    void init() { CreateWindows(); }
    void cleanup() { DestroyWindows(); }

    void versionLineIsEmptyAndTheWindowStillOpens()
    {
        QCOMPARE(QString::fromStdString(frmAbout->VerInfo->FileVersion()), QString());
        QCOMPARE(QString::fromStdString(frmAbout->lblVersion->Caption()), QStringLiteral("Version "));

        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(vcl::qt::Window(Form1)));
        bool opened = false;
        ModalCatcher catcher(
            [&](QWidget *modal) { opened = modal == vcl::qt::Window(frmAbout) && modal->isVisible(); });
        Form1->mnuHelpAbout->Click();
        QVERIFY(opened);
        QVERIFY(catcher.Seen().empty());  // no error report
    }
};

int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Keskor");
    TestAboutWithoutVersion test;
    return QTest::qExec(&test, argc, argv);
}

#include "AboutWithoutVersionTest.moc"
