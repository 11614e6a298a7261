// The About window as the user meets it: its layout, the version it reads
// from the program's own version block, where it appears, and how it closes.

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "AboutSettings.h"
#include "AboutTestSupport.h"
#include "GetVerInfo/GetVerInfo.h"
#include "KeskorVersion.h"
#include "ModalCatcher.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/qt/QtAccess.h"

namespace {

// The version the build gives the program, as the window shows it.
const QString kVersionCaption = QStringLiteral("Version ") + QString::fromLatin1(keskor::version::kFileVersion);

// Gives the window's place and size with title bar and borders included, relative to the screen.
// The placement tests compare these outer frames, because centring goes by them and not by the
// client area.
QRect OuterFrame(const vcl::TForm *form)
{
    return vcl::qt::Window(form)->frameGeometry();
}

// Shows the About window through Help > About; `whileOpen` runs with it on
// screen, before the catcher closes it.
void ShowAboutFromMenu(const std::function<void()> &whileOpen)
{
    // The catcher has to exist before the click below, since that call does not come back until
    // the modal window has closed. The callback compares windows, so another dialog, such as an
    // error report, would not run `whileOpen`.
    ModalCatcher catcher([&](QWidget *modal) {
        if (modal == vcl::qt::Window(frmAbout))
            whileOpen();
    });
    Form1->mnuHelpAbout->Click();
    // Fails both when nothing opened and when a second modal window came up. A failed QCOMPARE
    // returns from this helper alone: the calling test is marked as failed but goes on with its
    // next line.
    QCOMPARE(catcher.ModalCount(), 1);
}

}  // namespace

// Qt Test runs the private slots in order, with init() and cleanup() around each test and around
// each row of a table, so a changed version or a dragged window does not reach the next one. A
// slot named with _data fills the table for the slot of the same name. It runs before init(), so
// it must not touch Form1 or frmAbout.
class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        CreateWindows();
        Form1->Show();
        // Showing is asynchronous. Frame sizes and native window handles, which later tests read,
        // are dependable once the window is exposed. When this check fails, the test itself is not
        // run.
        QVERIFY(QTest::qWaitForWindowExposed(vcl::qt::Window(Form1)));
    }

    // Runs after a failed test too, so the next init() starts from two null pointers.
    void cleanup() { DestroyWindows(); }

    void createdHiddenAfterTheMainWindow()
    {
        // The first form created becomes the main form, so this pins the order of the two
        // CreateForm calls.
        QCOMPARE(vcl::Application->MainForm(), static_cast<vcl::TForm *>(Form1));
        QCOMPARE(frmAbout->Owner(), static_cast<vcl::TComponent *>(vcl::Application));
        QVERIFY(!frmAbout->Visible());
    }

    void window()
    {
        QCOMPARE(QString::fromStdString(frmAbout->Caption()), QStringLiteral("About..."));
        QCOMPARE(frmAbout->ClientWidth(), 202);
        QCOMPARE(frmAbout->ClientHeight(), 161);
        const QWidget *window = vcl::qt::Window(frmAbout);
        QCOMPARE(window->minimumSize(), window->maximumSize());  // not resizable
        QVERIFY(window->windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        const vcl::TFont &font = frmAbout->Font();
        QCOMPARE(QString::fromStdString(font.name), QStringLiteral("MS Sans Serif"));
        // This is the form's own font. Labels may differ from it: layout_data expects heights of
        // 15, 11 and 12 beside the plain 10.
        QCOMPARE(font.height, 10);
        QCOMPARE(font.color, vcl::clWindowText);
        // Seven fields and the unnamed heading.
        QCOMPARE(frmAbout->ComponentCount(), 8);
        QVERIFY(frmAbout->VerInfo != nullptr);
        QCOMPARE(frmAbout->VerInfo->Owner(), static_cast<vcl::TComponent *>(frmAbout));
    }

    void layout_data()
    {
        // The values in each row below must follow the order and types of these columns; layout()
        // then fetches them by name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("link");  // blue, hand cursor
        QTest::addColumn<bool>("wordWrap");
        const QString address = QString::fromLatin1(keskor::about::kContactAddress);
        // The host replaces %1, so the expected caption follows the setting instead of repeating
        // it here.
        const QString webLink = QStringLiteral("http://%1/programs.html").arg(QLatin1String(keskor::about::kWebHost));
        QTest::newRow("heading") << "" << QRect(0, 0, 201, 20) << "Keskor" << 15 << true << false << false;
        QTest::newRow("Label1") << "Label1" << QRect(0, 20, 201, 17) << "Calculates triangle information." << 10
                                << false << false << true;
        QTest::newRow("lblVersion") << "lblVersion" << QRect(0, 40, 201, 17) << kVersionCaption << 10 << false << false
                                    << false;
        QTest::newRow("Label3") << "Label3" << QRect(0, 60, 201, 21) << "Written by the Keskor team." << 10 << false
                                << false << true;
        QTest::newRow("lblWebSite") << "lblWebSite" << QRect(0, 80, 201, 17) << webLink << 11 << false << true << false;
        QTest::newRow("Label2") << "Label2" << QRect(0, 101, 201, 13) << address << 12 << false << true << false;
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(QString, caption);
        QFETCH(int, fontHeight);
        QFETCH(bool, bold);
        QFETCH(bool, link);
        QFETCH(bool, wordWrap);
        // The cast gives null both when no control has this name and when the control found is no
        // label, so the next check covers both before anything is read.
        auto *label = dynamic_cast<vcl::TCustomLabel *>(AboutControl(name));
        QVERIFY(label != nullptr);
        QCOMPARE(QRect(label->Left(), label->Top(), label->Width(), label->Height()), bounds);
        QCOMPARE(QString::fromStdString(label->Caption()), caption);
        QCOMPARE(label->Alignment(), vcl::TAlignment::taCenter);
        QCOMPARE(QString::fromStdString(label->Font().name), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->Font().height, fontHeight);
        QCOMPARE(label->Font().style, bold ? vcl::fsBold : vcl::fsPlain);  // links are not underlined
        QCOMPARE(label->Font().color, link ? vcl::clBlue : vcl::clWindowText);
        QCOMPARE(label->Cursor(), link ? vcl::TCursor::crHandPoint : vcl::TCursor::crDefault);
        // What the user sees follows the settings.
        const QWidget *widget = vcl::qt::Widget(label);
        QCOMPARE(widget->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // A link has a fixed colour to compare. For the other labels the colour setting was
        // checked above.
        if (link)
            QCOMPARE(widget->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(widget->font().bold(), bold);
        QVERIFY(!widget->font().underline());
        // Word wrap can be asked of a TLabel alone. lblVersion is another kind of label, so it
        // lands in the else branch, and any other label that changed its type would fail there.
        // Its `wordWrap` value still counts for the width check below.
        if (auto *plain = dynamic_cast<vcl::TLabel *>(label))
            QCOMPARE(plain->WordWrap(), wordWrap);
        else
            QCOMPARE(name, QStringLiteral("lblVersion"));  // the one static text
        QVERIFY(!label->TakesFocus());
        // A single-line caption must show whole within its fixed box.
        if (!wordWrap)
            QVERIFY2(QFontMetrics(widget->font()).horizontalAdvance(caption.remove('&')) <= bounds.width(),
                     qPrintable(caption));
    }

    void okButton()
    {
        vcl::TBitBtn *ok = frmAbout->cmdOk;
        QCOMPARE(QRect(ok->Left(), ok->Top(), ok->Width(), ok->Height()), QRect(55, 128, 85, 27));
        // The ampersand makes O the shortcut letter, which the Alt+O row of closing_data depends
        // on.
        QCOMPARE(QString::fromStdString(ok->Caption()), QStringLiteral("&Ok"));
        QCOMPARE(ok->Kind(), vcl::TBitBtnKind::bkOK);
        // Being the default is what lets Enter press the button, as closing() tries out.
        QVERIFY(ok->Default());
        QVERIFY(!vcl::qt::PushButton(ok)->icon().isNull());  // the OK glyph beside the caption
        // Only the button and the version text are in the tab order, in
        // that order; the button is the one place the focus can go.
        QCOMPARE(ok->TabOrder(), 0);
        QCOMPARE(frmAbout->lblVersion->TabOrder(), 1);
        // Compares two truth values, so it checks both directions: the button must take the focus
        // and the other controls must refuse it.
        for (vcl::TControl *control : frmAbout->Controls())
            QCOMPARE(control->TakesFocus(), control == ok);
    }

    void versionReadFromTheProgramsOwnBlock()
    {
        // The window's reader points at the running program, whose block is
        // the one the program carries.
        QCOMPARE(QString::fromStdString(frmAbout->VerInfo->EXEName()),
                 QString::fromStdString(vcl::Application->ExeName()));
        // The three comparisons follow the version along its way: the file it is read from, the
        // value read, and the caption built from it. The first to fail shows where it went astray.
        QCOMPARE(QString::fromStdString(frmAbout->VerInfo->FileVersion()),
                 QString::fromLatin1(keskor::version::kFileVersion));
        QCOMPARE(QString::fromStdString(frmAbout->lblVersion->Caption()), kVersionCaption);
    }

    void versionReadOnlyAtCreation()
    {
        // Showing the window again neither reads the block again (which
        // would put the file's version back into the reader) nor builds the
        // text anew from the reader.
        frmAbout->VerInfo->SetFileVersion("9.9.9.9");
        // Nothing needs doing while the window is open; the showing itself is what is tested.
        ShowAboutFromMenu([] {});
        QCOMPARE(QString::fromStdString(frmAbout->VerInfo->FileVersion()), QStringLiteral("9.9.9.9"));
        QCOMPARE(QString::fromStdString(frmAbout->lblVersion->Caption()), kVersionCaption);
        frmAbout->VerInfo->SetFileVersion(keskor::version::kFileVersion);
    }

    void helpAboutShowsItModally()
    {
        // Starts false, so the test also fails if the callback does not run. The state is noted
        // inside the callback because the window is hidden again by the time the click returns.
        bool sawModal = false;
        ShowAboutFromMenu([&] {
            sawModal = frmAbout->Visible() && frmAbout->Modal() &&
                       QApplication::activeModalWidget() == vcl::qt::Window(frmAbout);
            // A dialog of the main window, which the window manager keeps
            // with it: neither minimized nor maximized on its own.
            const QWidget *about = vcl::qt::Window(frmAbout);
            QCOMPARE(about->windowType(), Qt::Dialog);
            // A widget has no native window until one is made for it, so this must hold before the
            // next line follows the pointer.
            QVERIFY(about->windowHandle() != nullptr);
            QCOMPARE(about->windowHandle()->transientParent(), vcl::qt::Window(Form1)->windowHandle());
            QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
            // The main window's keys are idle meanwhile: Esc would clear.
            Form1->txtSideA->SetText("5");
            // The key is sent straight to the main window, past the dialog. Had it been acted on,
            // the 5 set just before would be gone at the check after closing.
            QTest::keyClick(vcl::qt::Window(Form1), Qt::Key_Escape);
        });
        QVERIFY(sawModal);
        QVERIFY(!frmAbout->Visible());
        QCOMPARE(QString::fromStdString(Form1->txtSideA->Text()), QStringLiteral("5"));
        // Closing this window must not end the program, unlike closing the main one.
        QVERIFY(!vcl::Application->Terminated());
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        // The column is an int and QFETCH asks for that same type, hence the int(...) around the
        // results in the rows.
        QTest::addColumn<int>("result");
        QTest::newRow("Enter presses the default button") << "enter" << int(vcl::mrOk);
        QTest::newRow("Alt+O presses Ok") << "alt+o" << int(vcl::mrOk);
        QTest::newRow("clicking Ok") << "click" << int(vcl::mrOk);
        QTest::newRow("the close box") << "close box" << int(vcl::mrCancel);
    }

    // Calls ShowModal() directly instead of going through the menu, because the value it returns
    // is what the rows compare.
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        // No row expects -1, so it stands out if the callback found no About window.
        int resultWhileOpen = -1;
        ModalCatcher catcher([&](QWidget *modal) {
            if (modal != vcl::qt::Window(frmAbout))
                return;
            // Keys go where a user's would, to the widget with the focus, or to the window itself
            // when none has it.
            QWidget *focus = modal->focusWidget() ? modal->focusWidget() : modal;
            if (how == QLatin1String("enter"))
                QTest::keyClick(focus, Qt::Key_Return);
            else if (how == QLatin1String("alt+o"))
                QTest::keyClick(focus, Qt::Key_O, Qt::AltModifier);
            else if (how == QLatin1String("click"))
                QTest::mouseClick(vcl::qt::PushButton(frmAbout->cmdOk), Qt::LeftButton);
            else
                modal->close();
            // Read straight after the input and before the catcher closes the window itself.
            // Otherwise a key that did nothing could pass for one that worked.
            resultWhileOpen = frmAbout->ModalResult();
        });
        // Blocks until the window closes; the callback above runs during this call.
        QCOMPARE(frmAbout->ShowModal(), result);
        QCOMPARE(resultWhileOpen, result);  // it was the key or click that ended it
        QVERIFY(!frmAbout->Visible());
        QVERIFY(!vcl::Application->Terminated());
        QVERIFY(Form1->Visible());
    }

    void centredOverRule_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("place");
        // Half the difference in size is added to the owner's corner: 228 + (450 - 208) / 2 = 349
        // across and 141 + (260 - 184) / 2 = 179 down. The next row has differences of 243 and 77,
        // which halve to 121 and 38.
        QTest::newRow("even differences") << QRect(228, 141, 450, 260) << QSize(208, 184) << QPoint(349, 179);
        QTest::newRow("odd differences drop the half")
            << QRect(100, 100, 451, 261) << QSize(208, 184) << QPoint(221, 138);
        // A window larger than its owner: -1/2 truncates to 0, not -1.
        QTest::newRow("larger window truncates toward zero")
            << QRect(100, 100, 207, 183) << QSize(208, 184) << QPoint(100, 100);
        // -3 / 2 truncates to -1, so both sides move from 100 to 99. Rounding down would give 98.
        QTest::newRow("larger by three") << QRect(100, 100, 205, 181) << QSize(208, 184) << QPoint(99, 99);
        // The sum is -400 + 121 = -279, which is raised to 0, while the other side keeps 50 + 38 =
        // 88. The two sides are limited separately, as the next row shows the other way round.
        QTest::newRow("left of the screen becomes 0") << QRect(-400, 50, 450, 260) << QSize(208, 184) << QPoint(0, 88);
        QTest::newRow("above the screen becomes 0") << QRect(50, -300, 450, 260) << QSize(208, 184) << QPoint(171, 0);
        // -121 + 121 and -38 + 38 both come to 0 without any limiting.
        QTest::newRow("exactly at the edge stays 0") << QRect(-121, -38, 450, 260) << QSize(208, 184) << QPoint(0, 0);
    }

    // Checks the arithmetic alone, with plain numbers and no window, so the result does not depend
    // on the frame a window manager adds.
    void centredOverRule()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        QFETCH(QPoint, place);
        const vcl::FormPlace got =
            vcl::CentredOver(owner.x(), owner.y(), owner.width(), owner.height(), size.width(), size.height());
        QCOMPARE(QPoint(got.left, got.top), place);
    }

    void placementAcrossTwoShowings_data()
    {
        QTest::addColumn<QPoint>("mainPlace");
        QTest::newRow("on the screen") << QPoint(300, 200);
        // Far enough out that the centred place is negative on both sides, which brings the limit
        // of 0 into play with real windows.
        QTest::newRow("partly off the screen") << QPoint(-400, -300);
    }

    void placementAcrossTwoShowings()
    {
        QFETCH(QPoint, mainPlace);
        Form1->SetLeft(mainPlace.x());
        Form1->SetTop(mainPlace.y());
        const QRect main = OuterFrame(Form1);
        // Setting Left and Top must have moved the outer frame exactly there. If the window
        // manager had put it elsewhere, the comparisons below would mean nothing.
        QCOMPARE(main.topLeft(), mainPlace);

        QPoint firstPlace;
        ShowAboutFromMenu([&] {
            // Taken before the two lines that move the window, so it holds the place the program
            // chose.
            firstPlace = OuterFrame(frmAbout).topLeft();
            frmAbout->SetLeft(17);  // the user drags it elsewhere
            frmAbout->SetTop(23);
        });
        // Measured after the first showing, because before it the frame's borders are not yet
        // known and the size would come out too small.
        const QSize size = OuterFrame(frmAbout).size();
        const vcl::FormPlace expected =
            vcl::CentredOver(main.x(), main.y(), main.width(), main.height(), size.width(), size.height());
        QCOMPARE(firstPlace, QPoint(expected.left, expected.top));
        // `expected` comes from CentredOver() itself, so this repeats the check without it: the
        // corner of the screen for the row that starts off it, half the difference in width for
        // the other.
        if (mainPlace.x() < 0)
            QCOMPARE(firstPlace, QPoint(0, 0));
        else
            QCOMPARE(firstPlace.x(), mainPlace.x() + (main.width() - size.width()) / 2);

        // Moves the main window, for instance from 300,200 to 450,290, so that centring a second
        // time would give a visibly different place.
        Form1->SetLeft(mainPlace.x() + 150);
        Form1->SetTop(mainPlace.y() + 90);
        QPoint secondPlace;
        ShowAboutFromMenu([&] { secondPlace = OuterFrame(frmAbout).topLeft(); });
        // The window is hidden on closing and not made anew, so it comes back where it was dragged
        // to. Centring belongs to the first showing.
        QCOMPARE(secondPlace, QPoint(17, 23));
    }
};

// The application object comes first, since widgets cannot exist without it and CreateWindows()
// makes both forms through it. qExec() returns the number of failed tests, so the exit code is 0
// when they pass.
int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Keskor");
    TestAboutWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "AboutWindowTest.moc"
