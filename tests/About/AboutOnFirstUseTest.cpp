// The About window as the program makes it: not at start-up, but on the
// first Help > About, after the main window is on screen. Its heading's
// font strike is loaded then, which makes Qt look every font up again: the
// heading must get the window font's bold strike, the main window must look
// as it did, and later requests show the same window.

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "AboutTestSupport.h"
#include "ModalCatcher.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/qt/QtAccess.h"

#include <filesystem>

namespace {

// The window's picture with the first field's inside blanked: its caret
// blinks, and comes back with the focus when the About window closes.
QImage WithoutCaret(QImage picture)
{
    const QWidget *field = vcl::qt::Widget(Form1->txtSideA);
    QPainter(&picture).fillRect(QRect(field->mapTo(field->window(), QPoint(0, 0)), field->size()), Qt::white);
    return picture;
}

}  // namespace

class TestAboutOnFirstUse : public QObject {
    Q_OBJECT

private slots:
    void madeOnFirstUse()
    {
        vcl::Application->CreateForm(Form1);  // as main() does: the main window alone
        Form1->Show();
        QWidget *main = vcl::qt::Window(Form1);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCOMPARE(frmAbout, nullptr);
        const QImage before = main->grab().toImage();
        QVERIFY(!before.isNull());

        QFont heading;
        ModalCatcher catcher([&](QWidget *modal) {
            if (frmAbout != nullptr && modal == vcl::qt::Window(frmAbout))
                heading = vcl::qt::Widget(AboutControl(QString()))->font();
        });
        Form1->mnuHelpAbout->Click();
        QCOMPARE(catcher.ModalCount(), 1);
        QVERIFY(frmAbout != nullptr);
        QCOMPARE(frmAbout->Owner(), static_cast<vcl::TComponent *>(vcl::Application));
        QVERIFY(heading.bold());
        if (std::filesystem::exists("/usr/share/wine/fonts/sserife.fon")) {
            const QFontInfo shown(heading);
            QCOMPARE(shown.family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(shown.pixelSize(), 13);
            QVERIFY(shown.bold());
        }

        const TfrmAbout *first = frmAbout;
        Form1->mnuHelpAbout->Click();
        QCOMPARE(catcher.ModalCount(), 2);
        QCOMPARE(frmAbout, first);

        QCOMPARE(WithoutCaret(main->grab().toImage()), WithoutCaret(before));
        DestroyWindows();
    }
};

int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Keskor");
    TestAboutOnFirstUse test;
    return QTest::qExec(&test, argc, argv);
}

#include "AboutOnFirstUseTest.moc"
