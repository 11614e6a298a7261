// The layer's window services on a small form of its own: the radio group
// rule, the default error report, message dialogs, modal forms, the program
// path, the help command without a help file, the decimal separator and
// the window font, its bold captions and its fallback fonts included.

#include <QFontInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "EnvironmentOverride.h"
#include "ModalCatcher.h"
#include "PrivateLocales.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/qt/QtAccess.h"
#include "toolkit/qt/QtFont.h"

namespace {

// The controls are created with the form as their owner, so the pointers below are for the tests
// to reach them by and are not deleted here.
class TTestForm final : public vcl::TForm {
public:
    explicit TTestForm(vcl::TComponent *owner) : vcl::TForm(owner)
    {
        SetCaption("Test");
        SetClientSize(300, 200);
        SetLeft(100);
        SetTop(100);
        edit = vcl::Create<vcl::TEdit>(this);
        edit->SetBounds(8, 8, 100, 21);
        group = vcl::Create<vcl::TRadioGroup>(this);
        group->SetBounds(8, 40, 73, 97);
        group->SetCaption("&Group");
        // Three items make 0 to 2 the valid indexes. The tests use -1 for no choice and 7 as out
        // of range.
        group->SetItems({"One", "Two", "Three"});
        // Counts the group's events for the tests, which set the counter back to 0 after preparing
        // the group.
        group->OnClick = [this](vcl::TComponent *) { ++groupClicks; };
        ok = vcl::Create<vcl::TButton>(this);
        ok->SetBounds(200, 8, 73, 25);
        ok->SetCaption("OK");
        // Lets a click on this button end ShowModal with mrOk, which the "ok" row of showModal
        // relies on.
        ok->SetModalResult(vcl::mrOk);
        // Has no handler at first; defaultErrorReport gives it one that throws and then one that
        // does not.
        thrower = vcl::Create<vcl::TButton>(this);
        thrower->SetBounds(200, 40, 73, 25);
        thrower->SetCaption("&Throw");
    }

    vcl::TEdit *edit;
    vcl::TRadioGroup *group;
    vcl::TButton *ok;
    vcl::TButton *thrower;
    int groupClicks = 0;
};

}  // namespace

// Qt Test calls init and cleanup around each test function and, where there is a data table,
// around each of its rows. A handler or caption set on the form therefore does not reach the next
// row, while changes to vcl::Application do.
class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Fills in form_ through the reference passed to it.
        vcl::Application->CreateForm(form_);
        form_->Show();
        // Showing a window is asynchronous. The tests that click, move the focus or grab pixels
        // need it on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(vcl::qt::Window(form_)));
    }

    // Runs after a failed or skipped test as well, so the form is not left over for the next one.
    void cleanup()
    {
        delete form_;
        form_ = nullptr;
    }

    void radioGroupIndexFromCode_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("clicks");
        // The rows fix the rule that the event follows a change of the index, not a call to set
        // it.
        QTest::newRow("different index") << 0 << 2 << 2 << 1;
        QTest::newRow("same index") << 1 << 1 << 1 << 0;
        QTest::newRow("to none") << 1 << -1 << -1 << 1;
        QTest::newRow("none again") << -1 << -1 << -1 << 0;
        // 7 is no item, so the choice goes from 0 to -1. That is a change and counts one click.
        QTest::newRow("out of range selects none") << 0 << 7 << -1 << 1;
    }

    // Setting the index from code raises the same OnClick as a user's choice, once per change and
    // not at all when the index stays.
    void radioGroupIndexFromCode()
    {
        QFETCH(int, before);
        QFETCH(int, set);
        QFETCH(int, after);
        QFETCH(int, clicks);
        form_->group->SetItemIndex(before);
        // Preparing the group may itself have raised the event, so the count starts here.
        form_->groupClicks = 0;
        form_->group->SetItemIndex(set);
        QCOMPARE(form_->group->ItemIndex(), after);
        QCOMPARE(form_->groupClicks, clicks);
        // The buttons must agree with the index. When it is -1, no i equals it and so all of them
        // must be unchecked.
        for (int i = 0; i < form_->group->ItemCount(); ++i)
            QCOMPARE(vcl::qt::ItemButton(form_->group, i)->isChecked(), i == after);
    }

    void radioGroupUserChoiceFiresOnlyOnChange()
    {
        form_->group->SetItemIndex(0);
        form_->groupClicks = 0;
        // The item is already selected, so the click changes nothing and must raise no event.
        QTest::mouseClick(vcl::qt::ItemButton(form_->group, 0), Qt::LeftButton);
        QCOMPARE(form_->groupClicks, 0);
        // From item 0 to item 2 is a change: one event. The second click on item 2 further down
        // must leave the count at 1.
        QTest::mouseClick(vcl::qt::ItemButton(form_->group, 2), Qt::LeftButton);
        QCOMPARE(form_->group->ItemIndex(), 2);
        QCOMPARE(form_->groupClicks, 1);
        QTest::mouseClick(vcl::qt::ItemButton(form_->group, 2), Qt::LeftButton);
        QCOMPARE(form_->groupClicks, 1);
    }

    // A group given the focus passes it to the button of its selected item.
    void radioGroupFocusesSelectedItem()
    {
        form_->group->SetItemIndex(2);
        form_->group->SetFocus();
        QCOMPARE(vcl::qt::Window(form_)->focusWidget(), vcl::qt::ItemButton(form_->group, 2));
        // The group counts as focused although the focus widget is one of its buttons.
        QVERIFY(form_->group->Focused());
    }

    void defaultErrorReport_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // A message ending in a letter is shown with a period added. The two rows after it, ending
        // in an exclamation mark and a parenthesis, are shown unchanged.
        QTest::newRow("letter") << "'abc' is not a valid floating point value"
                                << "'abc' is not a valid floating point value.";
        QTest::newRow("exclamation") << "Too big!"
                                     << "Too big!";
        QTest::newRow("parenthesis") << "(none)"
                                     << "(none)";
    }

    // An exception leaving an event handler must end in a message box, not in the caller: Click
    // returns normally and the program can go on.
    void defaultErrorReport()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        bool ranAfter = false;
        // Captures the locals by reference, which holds because the handler is replaced further
        // down, before they go out of scope.
        form_->thrower->OnClick = [&](vcl::TComponent *) {
            throw std::runtime_error(message.toStdString());
            ranAfter = true;  // never reached: the error ends the handler
        };
        // Must exist before the click. The report is modal, and Click would not return until
        // something closed it.
        ModalCatcher catcher;
        form_->thrower->Click();
        QCOMPARE(catcher.Seen().size(), std::size_t{1});
        const SeenDialog &seen = catcher.Seen().front();
        QCOMPARE(seen.text, shown);
        // The title main gives the application, not the form's caption "Test".
        QCOMPARE(seen.caption, QStringLiteral("Keskor Test"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttonCount, 1);
        QVERIFY(!ranAfter);

        // The program goes on: the next handler runs normally.
        int runs = 0;
        // Replaces the throwing handler. The count of dialogs, checked again below, must still be
        // 1.
        form_->thrower->OnClick = [&](vcl::TComponent *) { ++runs; };
        form_->thrower->Click();
        QCOMPARE(runs, 1);
        QCOMPARE(catcher.Seen().size(), std::size_t{1});
    }

    // An error in OnCreate is reported like one in any handler, and the form that raised it still
    // exists afterwards.
    void errorInCreationHandlerIsReported()
    {
        class TFailingForm final : public vcl::TForm {
        public:
            explicit TFailingForm(vcl::TComponent *owner) : vcl::TForm(owner)
            {
                // Set in the constructor, so that it is in place by the time CreateForm raises the
                // event.
                OnCreate = [](vcl::TComponent *) { throw std::runtime_error("Cannot create"); };
            }
        };
        ModalCatcher catcher;
        TFailingForm *failing = nullptr;
        vcl::Application->CreateForm(failing);
        // The pointer is filled in although the handler threw.
        QVERIFY(failing);
        QCOMPARE(catcher.Seen().size(), std::size_t{1});
        // The report adds the period here too.
        QCOMPARE(catcher.Seen().front().text, QStringLiteral("Cannot create."));
        // Created outside form_, so cleanup does not delete it.
        delete failing;
    }

    void errorDialogPlace_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("centredX");
        QTest::addColumn<bool>("centredY");
        // A coordinate below zero asks for centring on that axis alone; the other is still taken
        // as given. The four rows cover both axes, each one singly, and neither.
        QTest::newRow("both given") << 338 << 221 << false << false;
        QTest::newRow("negative x") << -20 << 221 << true << false;
        QTest::newRow("negative y") << 308 << -1 << false << true;
        QTest::newRow("both negative") << -1 << -1 << true << true;
    }

    void errorDialogPlace()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, centredX);
        QFETCH(bool, centredY);
        QSize size;
        // The size is taken while the dialog is open, since its window cannot be asked after
        // MessageDlgPos has returned. The frame is included because the place is that of the outer
        // window.
        ModalCatcher catcher([&](QWidget *modal) { size = modal->frameGeometry().size(); });
        vcl::MessageDlgPos("That is not a real triangle!", vcl::TMsgDlgType::mtError, vcl::TMsgDlgButtons::mbOK, 0, x,
                           y);
        QCOMPARE(catcher.Seen().size(), std::size_t{1});
        const SeenDialog &seen = catcher.Seen().front();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Centring uses the available area, which leaves out panels and may not start at 0. On an
        // area of 800 by 600 at 0,0, a dialog of 200 by 100 would be expected at 300,250.
        const QPoint expected(centredX ? screen.x() + (screen.width() - size.width()) / 2 : x,
                              centredY ? screen.y() + (screen.height() - size.height()) / 2 : y);
        QCOMPARE(seen.place, expected);
        QCOMPARE(seen.caption, QStringLiteral("Error"));
        QCOMPARE(seen.text, QStringLiteral("That is not a real triangle!"));  // unchanged, no period
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttonCount, 1);
        // With a single button, Enter and Escape must both lead to it.
        QVERIFY(seen.okIsDefault);
        QVERIFY(seen.okIsEscape);
    }

    void mainWindowActiveAgainAfterDialog()
    {
        // The form must be active to begin with, or the check after the dialog would not show that
        // it became active again.
        QVERIFY(QTest::qWaitForWindowActive(vcl::qt::Window(form_)));
        ModalCatcher catcher;
        vcl::MessageDlg("Note", vcl::TMsgDlgType::mtError, vcl::TMsgDlgButtons::mbOK, 0);
        // Activation comes back through the window system some time after the dialog closes, so
        // the comparison is retried until it holds or times out.
        QTRY_COMPARE(QApplication::activeWindow(), vcl::qt::Window(form_));
    }

    void showModal_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("button with a modal result") << "ok" << int{vcl::mrOk};
        QTest::newRow("Close") << "close" << int{vcl::mrCancel};
        // The callback in showModal has no branch for this value: it does nothing, and closing the
        // window is left to the catcher.
        QTest::newRow("close box") << "closebox" << int{vcl::mrCancel};
    }

    // Three ways to end a modal form, and the result each must give.
    void showModal()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        // Owned by the application and not by form_, so the test deletes it itself at the end.
        TTestForm *dialog = vcl::Create<TTestForm>(vcl::Application);
        bool wasModal = false;
        ModalCatcher catcher([&](QWidget *modal) {
            // Looked at from inside the modal loop, the one time these conditions can hold: the
            // form says it is modal, is visible, and is the window Qt treats as modal.
            wasModal = modal == vcl::qt::Window(dialog) && dialog->Modal() && modal->isVisible() &&
                       QApplication::activeModalWidget() == modal;
            if (how == "ok")
                dialog->ok->Click();
            else if (how == "close")
                dialog->Close();
        });
        // Does not return until the form is closed. By then the callback has run and wasModal is
        // set.
        QCOMPARE(dialog->ShowModal(), result);
        QVERIFY(wasModal);
        // Closing hides the form but does not destroy it, so it can still be asked here and has to
        // be deleted below.
        QVERIFY(!dialog->Visible());
        QVERIFY(!vcl::Application->Terminated());  // only the main form ends the run
        delete dialog;
    }

    void closingMainFormEndsRun()
    {
        // Shows that the end of the run comes from the Close below and was not set by an earlier
        // test.
        QVERIFY(!vcl::Application->Terminated());
        form_->Close();
        QVERIFY(vcl::Application->Terminated());
        QVERIFY(!form_->Visible());
    }

    void exeNameIsRunningProgram()
    {
        // On Linux this link names the running executable by its full path, whatever name or
        // relative path the program was started by.
        const std::string expected = std::filesystem::read_symlink("/proc/self/exe").string();
        QCOMPARE(QString::fromStdString(vcl::Application->ExeName()), QString::fromStdString(expected));
    }

    void helpCommandWithoutHelpFileDoesNothing()
    {
        // Clears the name on the shared application object, so the test does not depend on what
        // was set before.
        vcl::Application->SetHelpFile("");
        // The result false says that the command was not carried out.
        QVERIFY(!vcl::Application->HelpCommand(1, 1));
        // A help window or message opened from the form would be a visible window among its
        // descendants.
        for (QWidget *child : vcl::qt::Window(form_)->findChildren<QWidget *>())
            QVERIFY(!child->isWindow() || !child->isVisible());
    }

    void decimalSeparatorReadAgainOnLocaleChange()
    {
        // Builds the German locale for this test, so the machine need not have it installed. It
        // goes when the test ends.
        const keskor::testing_support::PrivateLocales locales({{"de_DE", "UTF-8", "de_DE.UTF-8"}});
        if (!locales.available())
            QSKIP("localedef or the locale sources are missing");
        QEvent change(QEvent::LocaleChange);
        // Filled by the handler below with the separator as read during the event, which shows
        // that the new value is in place before the event is raised.
        QStringList told;  // the separator each change event saw
        vcl::Application->OnDecimalSeparatorChange = [&](vcl::TComponent *) {
            told.append(QString::fromStdString(vcl::Application->DecimalSeparator()));
        };
        {
            // The C library looks for locales in the directory named by LOCPATH, and LC_ALL
            // outranks the other locale variables. The overrides last until the end of this block.
            const keskor::testing_support::EnvironmentOverride path("LOCPATH", locales.directory().string());
            const keskor::testing_support::EnvironmentOverride point("LC_ALL", "C");
            QCoreApplication::sendEvent(qApp, &change);
            QCOMPARE(QString::fromStdString(vcl::Application->DecimalSeparator()), QStringLiteral("."));
            // Whether the first event found a change depends on the locale the suite runs in, so
            // what it recorded is dropped.
            told.clear();
            // Put on top of the override to "C". At the end of the block they are undone in
            // reverse order, this one first.
            const keskor::testing_support::EnvironmentOverride comma("LC_ALL", "de_DE.UTF-8");
            QCoreApplication::sendEvent(qApp, &change);
            QCOMPARE(QString::fromStdString(vcl::Application->DecimalSeparator()), QStringLiteral(","));
            QCoreApplication::sendEvent(qApp, &change);  // the same separator again: no event
            // Two locale events were sent after the clearing, but just the first changed the
            // separator, from "." to ",".
            QCOMPARE(told, QStringList{QStringLiteral(",")});
        }
        // The handler refers to the local list, so it must be gone before the function returns,
        // and before the event below, which may change the separator again.
        vcl::Application->OnDecimalSeparatorChange = nullptr;
        QCoreApplication::sendEvent(qApp, &change);  // back to the suite's own locale
    }

    // The bitmap face really draws: each character comes from its own
    // glyphs (no fallback font), in the strike and weight asked for.
    void windowFontDrawsItsOwnGlyphs_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("strike");
        QTest::newRow("default 8 point") << 8 << 0 << false << 11;
        // The columns points and pixels go into TFont's size and height. A height of 0 leaves the
        // size to decide.
        QTest::newRow("8 point bold") << 8 << 0 << true << 11;
        // With both given the height wins: 15 pixels lead to the strike of 13, whatever the 11
        // points would have asked for.
        QTest::newRow("heading, 15 pixels bold") << 11 << 15 << true << 13;
        // At 96 dots per inch 9 points are 12 pixels, which lies between the strikes of 11 and 13.
        QTest::newRow("9 point takes the smaller strike") << 9 << 0 << false << 11;
        // By the same reckoning 12 points are exactly 16 pixels.
        QTest::newRow("12 point, loaded when first asked for") << 12 << 0 << false << 16;
    }

    // Asks the font that Qt really resolved, not the one requested, as a missing face would be
    // replaced without an error.
    void windowFontDrawsItsOwnGlyphs()
    {
        QFETCH(int, points);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(int, strike);
        if (!std::filesystem::exists("/usr/share/wine/fonts/sserife.fon"))
            QSKIP("fonts-wine is not installed");
        vcl::TFont font;
        font.size = points;
        font.height = pixels;
        font.style.bold = bold;
        const QFont qtFont = vcl::ToQFont(font);
        // A QRawFont stands for one physical font, so neither its name nor its glyphs can come
        // from a fallback.
        const QRawFont raw = QRawFont::fromFont(qtFont);
        QCOMPARE(raw.familyName(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(qRound(raw.pixelSize()), strike);
        // Checked in both directions: a regular font that turned out bold fails too.
        QCOMPARE(raw.weight() >= QFont::Bold, bold);
        // Besides ASCII it has the degree and euro signs, written as escapes so that they do not
        // depend on the source file's encoding.
        const QString text = QStringLiteral("Side A = 1,5 \u00B0 \u20AC");
        const QList<quint32> glyphs = raw.glyphIndexesForString(text);
        // One glyph per character is what lets the loop below use the same index for both.
        QCOMPARE(glyphs.size(), text.size());
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            QVERIFY2(glyphs[i] != 0, qPrintable(QStringLiteral("no glyph for U+%1").arg(text[i].unicode(), 4, 16)));
    }

    // A bold caption in the window face is drawn as its regular face twice,
    // one pixel apart, and must give the very pixels of the bold strike:
    // the same ink as the caption drawn with its own (bold) font.
    void boldCaptionInkIsTheBoldStrikes_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("alignment");  // vcl::TAlignment
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wrap");
        // The alignments travel through the table as integers and are cast back in the test, so
        // the enumeration need not be registered with Qt's meta-type system.
        const auto left = static_cast<int>(vcl::TAlignment::taLeftJustify);
        const auto right = static_cast<int>(vcl::TAlignment::taRightJustify);
        const auto centre = static_cast<int>(vcl::TAlignment::taCenter);
        QTest::newRow("a field's name with its accelerator") << "Side &A" << right << 49 << false;
        QTest::newRow("accelerator on the first letter") << "&Base" << left << 49 << false;
        QTest::newRow("the right-angle notice") << "This is a right triangle." << centre << 145 << false;
        // The doubled ampersand is drawn as a single one, so this row covers that character as
        // well.
        QTest::newRow("every character of the strike's ASCII")
            << QString::fromLatin1(" !\"#$%&&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                   "abcdefghijklmnopqrstuvwxyz{|}~")
            << left << 290 << false;
        // Centred text wider than its box sticks out on both sides, which tests where it starts
        // and how it is clipped.
        QTest::newRow("too wide for its box, centred") << "Height of the triangle" << centre << 41 << false;
        QTest::newRow("wrapped over lines") << "Enter: Side A Side B Side C" << left << 50 << true;
    }

    // Draws the caption twice, once through the label and once with the bold font by Qt's style,
    // and compares where the ink falls.
    void boldCaptionInkIsTheBoldStrikes()
    {
        QFETCH(QString, caption);
        QFETCH(int, alignment);
        QFETCH(int, width);
        QFETCH(bool, wrap);
        if (!std::filesystem::exists("/usr/share/wine/fonts/sserife.fon"))
            QSKIP("fonts-wine is not installed");
        auto *label = vcl::Create<vcl::TLabel>(form_);
        // Below the form's other controls. The wrapped caption gets 45 pixels of height for its
        // lines, the others 17.
        label->SetBounds(4, 150, width, wrap ? 45 : 17);
        label->SetAlignment(static_cast<vcl::TAlignment>(alignment));
        label->SetWordWrap(wrap);
        label->SetCaption(caption.toStdString());
        // Navy gives the ink a colour that can be told from the background of both images.
        label->SetFont({.name = "MS Sans Serif", .size = 8, .color = vcl::clNavy, .style = vcl::fsBold});
        QWidget *widget = vcl::qt::Widget(label);
        QVERIFY(vcl::ClassicBoldStandIn(widget->font()));  // what the caption is drawn with

        // Brought to the format of the reference image, so that pixel() gives colours that can be
        // compared.
        const QImage drawn = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage bold(widget->size(), QImage::Format_RGB32);
        // The background need not match the label's, because the comparison asks of each pixel
        // only whether it is ink.
        bold.fill(Qt::white);
        {
            // The block ends the painter before the pixels are read.
            QPainter painter(&bold);
            painter.setFont(widget->font());
            // Turns the toolkit's alignment into Qt's. TextShowMnemonic makes "Side &A" come out
            // as "Side A" with its underline, as in the label.
            const int flags = (alignment == static_cast<int>(vcl::TAlignment::taLeftJustify)    ? Qt::AlignLeft
                               : alignment == static_cast<int>(vcl::TAlignment::taRightJustify) ? Qt::AlignRight
                                                                                                : Qt::AlignHCenter) |
                              Qt::AlignTop | Qt::TextShowMnemonic | (wrap ? Qt::TextWordWrap : 0);
            // The reference uses the label's own contents rectangle, palette and caption, so the
            // way the glyphs are drawn is what remains to differ.
            widget->style()->drawItemText(&painter, widget->contentsRect(), flags, widget->palette(), true, caption,
                                          QPalette::WindowText);
        }
        const QRgb ink = widget->palette().color(QPalette::WindowText).rgb();
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const bool expected = bold.pixel(x, y) == ink;
                inked += expected ? 1 : 0;
                // Fails on ink missing from the label as well as on ink it has too much, and names
                // the first such pixel.
                QVERIFY2((drawn.pixel(x, y) == ink) == expected, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
            }
        }
        // Two images without any ink would agree everywhere. This makes sure there was something
        // to compare.
        QVERIFY(inked > 0);
    }

    // The window face is set up without fallback fonts, for it has every
    // character of the program's own texts; a window showing one it lacks
    // gets them back before it draws it, whoever put the text there.
    void fallbackFontsWhereTheFaceLacksACharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fallbacks");
        QTest::newRow("ASCII with an accelerator") << "Side &A" << false;
        // Line breaks and tabs have no glyph to look for and must not count as characters the face
        // lacks.
        QTest::newRow("line breaks and a tab") << "Enter:\nSide A\r\n\tB" << false;
        QTest::newRow("the code page's degree sign, euro and e acute")
            << QStringLiteral("90 \u00B0 \u20AC \u00E9") << false;
        QTest::newRow("Cyrillic") << QStringLiteral("\u0421\u0442\u043E\u0440\u043E\u043D\u0430") << true;
        // One missing character is enough, even beside others that the face has.
        QTest::newRow("a square root among digits") << QStringLiteral("\u221A2") << true;
        // A character stored as two UTF-16 units, which must be recognized as missing too.
        QTest::newRow("beyond the basic plane") << QStringLiteral("\U0001F4D0") << true;
    }

    // Puts the same text into one kind of control after another and looks at the font each ends up
    // with. The fallbacks must come back when the text needs them and stay off when it does not.
    void fallbackFontsWhereTheFaceLacksACharacter()
    {
        QFETCH(QString, text);
        QFETCH(bool, fallbacks);
        if (!std::filesystem::exists("/usr/share/wine/fonts/sserife.fon"))
            QSKIP("fonts-wine is not installed");
        // NoFontMerging is the flag that keeps Qt from using other fonts, so fallbacks are allowed
        // where it is not set.
        const auto merges = [](const QWidget *widget) {
            return !(widget->font().styleStrategy() & QFont::NoFontMerging);
        };
        // The starting point: window and field have no fallbacks before a text is set, so those
        // found later were brought in by the text.
        QVERIFY(!merges(vcl::qt::Window(form_)));
        QVERIFY(!merges(vcl::qt::LineEdit(form_->edit)));
        const std::string caption = text.toStdString();

        auto *label = vcl::Create<vcl::TLabel>(form_);
        label->SetCaption(caption);
        QCOMPARE(merges(vcl::qt::Widget(label)), fallbacks);
        auto *button = vcl::Create<vcl::TButton>(form_);
        button->SetCaption(caption);
        QCOMPARE(merges(vcl::qt::PushButton(button)), fallbacks);
        auto *group = vcl::Create<vcl::TRadioGroup>(form_);
        // The first item is plain ASCII. The text is in the second, and it is that item's button
        // that is looked at.
        group->SetItems({"One", caption});
        QCOMPARE(merges(vcl::qt::ItemButton(group, 1)), fallbacks);
        // A group of its own for the title, so the items of the group before it have no part in
        // the result.
        auto *titled = vcl::Create<vcl::TRadioGroup>(form_);
        titled->SetCaption(caption);
        QCOMPARE(merges(vcl::qt::Widget(titled)), fallbacks);

        // A field: set from code, typed, and shown while still being composed.
        auto *set = vcl::Create<vcl::TEdit>(form_);
        set->SetText(caption);
        QCOMPARE(merges(vcl::qt::LineEdit(set)), fallbacks);
        auto *typed = vcl::Create<vcl::TEdit>(form_);
        QString printable = text;  // a one-line field takes no line break
        printable.remove(QRegularExpression(QStringLiteral("[\\r\\n\\t]")));
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, printable);  // as a keyboard's compose gives it
        QCoreApplication::sendEvent(vcl::qt::LineEdit(typed), &key);
        // Confirms that the typed text arrived, for in an empty field the check of the fallbacks
        // would say nothing about it.
        QCOMPARE(vcl::qt::LineEdit(typed)->text(), printable);
        QCOMPARE(merges(vcl::qt::LineEdit(typed)), fallbacks);
        auto *composed = vcl::Create<vcl::TEdit>(form_);
        // The text is given as preedit, shown in the field but not yet part of its text, so
        // looking at text() alone would miss it.
        QInputMethodEvent composing(text, {});
        QCoreApplication::sendEvent(vcl::qt::LineEdit(composed), &composing);
        QCOMPARE(merges(vcl::qt::LineEdit(composed)), fallbacks);
        // A font set later keeps the fallbacks the text needs.
        set->SetFont({.name = "MS Sans Serif", .size = 8, .style = vcl::fsBold});
        // The new font is built from its description without fallbacks, so the field has to look
        // at its text again after the change.
        QCOMPARE(merges(vcl::qt::LineEdit(set)), fallbacks);

        // Menus: the bar draws in the form's font, a drop-down in the program's.
        auto *menu = vcl::Create<vcl::TMainMenu>(form_);
        auto *top = vcl::Create<vcl::TMenuItem>(form_);
        top->SetCaption(caption);
        menu->Add(top);
        auto *item = vcl::Create<vcl::TMenuItem>(form_);
        // Added while it has no caption, so the one given next must reach a menu that already
        // exists.
        top->Add(item);
        item->SetCaption(caption);  // after it is in its menu
        // The bar shows the caption of top and the drop-down that of item. The fonts of both are
        // checked, as they are set separately.
        QCOMPARE(merges(vcl::qt::MenuBar(menu)), fallbacks);
        QCOMPARE(merges(vcl::qt::Action(top)->menu()), fallbacks);

        // A message, which may quote what the user typed.
        bool messageMerges = !fallbacks;
        // The variable starts as the opposite of what is expected, so the comparison below fails
        // if this callback does not run.
        ModalCatcher catcher([&](QWidget *box) { messageMerges = merges(box); });
        vcl::MessageDlg(caption, vcl::TMsgDlgType::mtError, vcl::TMsgDlgButtons::mbOK, 0);
        QCOMPARE(catcher.Seen().size(), std::size_t{1});
        QCOMPARE(messageMerges, fallbacks);
    }

    // What lets a text of printable ASCII skip the look-up of its characters.
    void windowFaceHasPrintableAscii()
    {
        if (!std::filesystem::exists("/usr/share/wine/fonts/sserife.fon"))
            QSKIP("fonts-wine is not installed");
        // Two weights by three heights, since each strike and weight is a font of its own and
        // could have a different set of characters.
        for (const bool bold : {false, true}) {
            for (const int pixels : {0, 15, 16}) {
                vcl::TFont font;
                font.height = pixels;
                font.style.bold = bold;
                // Without fallbacks, and asked through the raw font, so a character found here is
                // one of the face itself.
                const QRawFont raw = QRawFont::fromFont(vcl::WithoutFallbacks(vcl::ToQFont(font)));
                QCOMPARE(raw.familyName(), QStringLiteral("MS Sans Serif"));
                // From the space, 0x20, to the tilde, 0x7E: 95 characters. 0x7F is a control
                // character and is left out.
                for (char16_t code = 0x20; code < 0x7F; ++code)
                    QVERIFY2(raw.supportsCharacter(QChar(code)),
                             qPrintable(QStringLiteral("U+%1").arg(int(code), 4, 16)));
            }
        }
        // The first and last printable ASCII characters, asked of the look-up that the controls
        // depend on.
        QVERIFY(vcl::WindowFaceHas(QStringLiteral(" ~")));
        // The short cut must stop at the printable characters: U+0001 is below 0x80 too, but the
        // face is not to claim it.
        QVERIFY(!vcl::WindowFaceHas(QStringLiteral("\u0001")));
    }

private:
    // Filled in by init and deleted by cleanup, so it is null between tests.
    TTestForm *form_ = nullptr;
};

// The toolkit's application object comes first, since the forms and fonts of the tests depend on
// it. The title set here is the caption that defaultErrorReport expects on its message box.
int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Keskor Test");
    TestToolkit test;
    return QTest::qExec(&test, argc, argv);
}

#include "ToolkitWindowTest.moc"
