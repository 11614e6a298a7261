// The main window as the user meets it: layout, tab order, menus, the
// guidance panel, Clear, Exit, the keys, help, and Calculate.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "EnvironmentOverride.h"
#include "ExtCtrls.h"
#include "FpuControl.h"
#include "Menus.h"
#include "ModalCatcher.h"
#include "PrivateLocales.h"
#include "QtAccess.h"
#include "QtHelpWindow.h"
#include "StdCtrls.h"
#include "Unit1.h"

namespace {

// Drives the real main window with Qt key, mouse and close events and reads back control state,
// painted pixels, dialogs and accessibility data. QtTest runs init() before and cleanup() after
// each test function and each data row, so every run gets its own shown and active Form1. A
// function ending in _data fills the table that its namesake reads with QFETCH. The helpers reach
// controls through the global Form1 and so work only between init() and cleanup(). main() sets up
// the application object first; the help file name and the locale outlive the form, so tests that
// change them put them back.
vcl::TControl *ControlNamed(const QString &name)
{
    for (vcl::TControl *control : Form1->Controls()) {
        if (QString::fromStdString(control->Name()) == name)
            return control;
    }
    return nullptr;
}

// Gives null both for an unknown name and for a control that is no edit field, since casting a
// null pointer gives null again. The callers use the result at once, so they must pass the name of
// an edit field.
vcl::TEdit *EditNamed(const QString &name)
{
    return dynamic_cast<vcl::TEdit *>(ControlNamed(name));
}

// Returns the caption with its & mark still in it. An edit field passes none of the casts and
// gives a null QString, which compares equal to the empty caption in the layout table.
QString ControlCaption(const vcl::TControl *control)
{
    if (const auto *label = dynamic_cast<const vcl::TCustomLabel *>(control))
        return QString::fromStdString(label->Caption());
    if (const auto *button = dynamic_cast<const vcl::TButton *>(control))
        return QString::fromStdString(button->Caption());
    if (const auto *group = dynamic_cast<const vcl::TRadioGroup *>(control))
        return QString::fromStdString(group->Caption());
    return {};
}

// The name of the control holding the focus ("" for none).
QString FocusedName()
{
    vcl::TControl *active = Form1->ActiveControl();
    return active ? QString::fromStdString(active->Name()) : QString();
}

// The widget that a key press should go to. It falls back to the window itself when nothing has
// the focus, so keyClick is not handed a null widget. The answer goes stale when the focus moves,
// so ask again for every key.
QWidget *FocusTarget()
{
    return vcl::qt::Window(Form1)->focusWidget() ? vcl::qt::Window(Form1)->focusWidget() : vcl::qt::Window(Form1);
}

// Null until help has been opened. The search goes through the window's descendants, which Qt
// deletes with their parent, so a help window does not live on into the next row.
vcl::qt::HelpWindow *HelpWindowOf()
{
    return vcl::qt::Window(Form1)->findChild<vcl::qt::HelpWindow *>();
}

// The order matters: tests use positions 0 to 2 for the sides, 3 to 5 for the angles and 6 and 7
// for area and height, and their input and output lists follow the same order.
const char *const kAllFields[] = {"txtSideA",  "txtSideB",  "txtSideC",  "txtAngleA",
                                  "txtAngleB", "txtAngleC", "txtAnswer", "txtHeight"};

// Dark pixels drawn in the column of the field's caret.
int DarkPixelsInCaretColumn(QLineEdit *edit)
{
    // grab() paints the widget into a picture of its own, so a window lying on top does not show
    // in it. Widget coordinates are used as pixel positions below, which holds at a device pixel
    // ratio of 1.
    const QImage image = edit->grab().toImage();
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    int dark = 0;
    // The rows are clipped to the picture, as reading a pixel outside it is not valid. Grey runs
    // from 0 to 255 and counts as dark below 64, so black counts and a middle grey does not.
    for (int y = std::max(caret.top(), 0); y <= std::min(caret.bottom(), image.height() - 1); ++y)
        dark += qGray(image.pixel(caret.center().x(), y)) < 64 ? 1 : 0;
    return dark;
}

}  // namespace

// QtTest finds the tests as private slots, in the order they are declared, through the data that
// moc makes from Q_OBJECT. The include of the .moc file at the end is needed because the class is
// defined in a .cpp file.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // CreateForm fills in the global Form1, which the rest of this class and the helpers use.
        vcl::Application->CreateForm(Form1);
        // The panel must not show its own control name as its caption by the time the form is
        // made.
        QCOMPARE(QString::fromStdString(Form1->lblHelp->Caption()).contains("lblHelp"), false);
        Form1->Show();
        // Focus and key tests need an active window, and activation comes from the window system
        // some time after Show(), so this waits for it.
        QVERIFY(QTest::qWaitForWindowActive(vcl::qt::Window(Form1)));
    }

    // Also runs after a row that failed, because a failed QVERIFY only returns from the test
    // function. The exit tests close the window without deleting the form, so the deletion here is
    // right for them too.
    void cleanup()
    {
        delete Form1;
        Form1 = nullptr;
    }

    void window()
    {
        QCOMPARE(QString::fromStdString(Form1->Caption()), QStringLiteral("Keskor"));
        QCOMPARE(Form1->ClientWidth(), 444);
        QCOMPARE(Form1->ClientHeight(), 210);
        QCOMPARE(Form1->Left(), 228);
        QCOMPARE(Form1->Top(), 141);
        // The checks above ask the vcl form; those from here on ask the Qt window whether the
        // border style and the icons have really reached it.
        const QWidget *window = vcl::qt::Window(Form1);
        QCOMPARE(window->minimumSize(), window->maximumSize());  // fixed border
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(window->windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Form1->ComponentCount(), 29);
    }

    // Bounds are left, top, width and height. The six input rows lie 32 pixels apart, with tops at
    // 16, 48, 80, 112, 144 and 176, and a label shares its top with its field. Tab orders count
    // the labels as well, although Tab does not stop at them.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tabOrder");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        QTest::newRow("lblSideA") << "lblSideA" << 0 << QRect(8, 16, 49, 17) << "Side &A";
        QTest::newRow("txtSideA") << "txtSideA" << 1 << QRect(64, 16, 105, 21) << "";
        QTest::newRow("lblSideB") << "lblSideB" << 2 << QRect(8, 48, 49, 17) << "Side &B";
        QTest::newRow("txtSideB") << "txtSideB" << 3 << QRect(64, 48, 105, 21) << "";
        QTest::newRow("lblSideC") << "lblSideC" << 4 << QRect(8, 80, 49, 17) << "Side &C";
        QTest::newRow("txtSideC") << "txtSideC" << 5 << QRect(64, 80, 105, 21) << "";
        QTest::newRow("lblAngleA") << "lblAngleA" << 6 << QRect(8, 112, 49, 17) << "Angle a";
        QTest::newRow("txtAngleA") << "txtAngleA" << 7 << QRect(64, 112, 105, 21) << "";
        QTest::newRow("lblAngleB") << "lblAngleB" << 8 << QRect(8, 144, 49, 17) << "Angle b";
        QTest::newRow("txtAngleB") << "txtAngleB" << 9 << QRect(64, 144, 105, 21) << "";
        QTest::newRow("lblAngleC") << "lblAngleC" << 10 << QRect(8, 176, 49, 17) << "Angle c";
        QTest::newRow("txtAngleC") << "txtAngleC" << 11 << QRect(64, 176, 105, 21) << "";
        QTest::newRow("RadioGroup1") << "RadioGroup1" << 12 << QRect(184, 8, 73, 97) << "Ba&se";
        QTest::newRow("RadioGroup2") << "RadioGroup2" << 13 << QRect(272, 8, 73, 97) << "&Triangle";
        QTest::newRow("cmdCalculate") << "cmdCalculate" << 14 << QRect(360, 16, 73, 25) << "Calc&ulate";
        QTest::newRow("cmdClear") << "cmdClear" << 15 << QRect(360, 48, 73, 25) << "C&lear";
        QTest::newRow("cmdExit") << "cmdExit" << 16 << QRect(360, 80, 73, 25) << "E&xit";
        QTest::newRow("StaticText4") << "StaticText4" << 17 << QRect(184, 120, 41, 17) << "Area";
        QTest::newRow("txtAnswer") << "txtAnswer" << 18 << QRect(232, 120, 105, 21) << "";
        QTest::newRow("lblRightTriangle")
            << "lblRightTriangle" << 19 << QRect(200, 184, 145, 17) << "This is a right triangle.";
        QTest::newRow("txtHeight") << "txtHeight" << 20 << QRect(232, 152, 105, 21) << "";
        QTest::newRow("StaticText8") << "StaticText8" << 21 << QRect(184, 152, 41, 17) << "Height:";
        QTest::newRow("lblHelp") << "lblHelp" << 22 << QRect(352, 120, 81, 81)
                                 << "Enter:\r\nSide A\r\nSide B\r\nSide C";
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(int, tabOrder);
        QFETCH(QRect, bounds);
        QFETCH(QString, caption);
        vcl::TControl *control = ControlNamed(name);
        QVERIFY(control);
        QCOMPARE(control->TabOrder(), tabOrder);
        QCOMPARE(QRect(control->Left(), control->Top(), control->Width(), control->Height()), bounds);
        // geometry() is measured from the parent widget, so the widget must sit at exactly the
        // numbers the control reports, with no offset added, for instance for the menu bar.
        QCOMPARE(vcl::qt::Widget(control)->geometry(), bounds);
        QCOMPARE(ControlCaption(control), caption);
        if (auto *edit = dynamic_cast<vcl::TEdit *>(control)) {
            QVERIFY(edit->Text().empty());
            QCOMPARE(edit->ReadOnly(), name == "txtAnswer" || name == "txtHeight");
        }
        QCOMPARE(control->Visible(), name != "lblRightTriangle");
    }

    void controlDetails()
    {
        const vcl::TStaticText *rightAligned[] = {Form1->lblSideA,    Form1->lblSideB,   Form1->lblSideC,
                                                  Form1->lblAngleA,   Form1->lblAngleB,  Form1->lblAngleC,
                                                  Form1->StaticText4, Form1->StaticText8};
        const vcl::TControl *focusControls[] = {Form1->txtSideA,  Form1->txtSideB,  Form1->txtSideC,  Form1->txtAngleA,
                                                Form1->txtAngleB, Form1->txtAngleC, Form1->txtAnswer, Form1->txtHeight};
        // Label i must lead to field i, so the two arrays have to keep the same order. This link
        // is what sends an accelerator such as Alt+A to the field beside the label, as keys()
        // checks.
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(rightAligned[i]->Alignment(), vcl::TAlignment::taRightJustify);
            QCOMPARE(rightAligned[i]->FocusControl(), focusControls[i]);
        }
        QCOMPARE(Form1->lblRightTriangle->Alignment(), vcl::TAlignment::taCenter);
        const vcl::TFont notice{"MS Sans Serif", 9, vcl::clNavy, vcl::fsBold};
        QVERIFY(Form1->lblRightTriangle->Font() == notice);
        QCOMPARE(Form1->lblHelp->Alignment(), vcl::TAlignment::taLeftJustify);
        QCOMPARE(Form1->lblHelp->BorderStyle(), vcl::TStaticBorderStyle::sbsSunken);
        QVERIFY(Form1->Font() == vcl::TFont{});  // "MS Sans Serif", 8 point, regular
        QVERIFY(Form1->cmdCalculate->Default());
        QVERIFY(Form1->cmdClear->Cancel());
        QCOMPARE(Form1->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(Form1->RadioGroup2->ItemIndex(), 0);
        QCOMPARE(Form1->RadioGroup1->Item(1), std::string("Base B"));
        QCOMPARE(Form1->RadioGroup2->Item(2), std::string("SAA"));
        QCOMPARE(FocusedName(), QStringLiteral("txtSideA"));
    }

    // Measures every single-line label in the font its widget really uses, so the bold labels of
    // the starting mode are measured bold, and the hidden notice is measured as well.
    void captionsFitTheirBoxes()
    {
        for (vcl::TControl *control : Form1->Controls()) {
            auto *label = dynamic_cast<vcl::TCustomLabel *>(control);
            // The guidance panel is left out because its caption holds several lines, and the
            // width of all of them set end to end says nothing about its box.
            if (!label || label == Form1->lblHelp)
                continue;
            // The & marks the accelerator and is not drawn, so Side &A is measured as Side A.
            QString shown = QString::fromStdString(label->Caption()).remove('&');
            const QFontMetrics metrics(vcl::qt::Widget(label)->font());
            QVERIFY2(metrics.horizontalAdvance(shown) <= label->Width(), qPrintable(shown));
        }
    }

    void tabCycle()
    {
        // The focus starts in txtSideA, so the first Tab arrives at txtSideB and the thirteenth is
        // back at the start. Labels are passed over, a radio group is a single stop, and the
        // read-only results are stops like the other fields.
        const QStringList expected = {"txtSideB",    "txtSideC",    "txtAngleA",    "txtAngleB", "txtAngleC",
                                      "RadioGroup1", "RadioGroup2", "cmdCalculate", "cmdClear",  "cmdExit",
                                      "txtAnswer",   "txtHeight",   "txtSideA"};
        // With the second item chosen the group must still be entered and left as one stop.
        Form1->RadioGroup1->SetItemIndex(1);
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            // The target is looked up anew in each round, because every Tab moves the focus to
            // another widget.
            QTest::keyClick(FocusTarget(), Qt::Key_Tab);
            seen << FocusedName();
        }
        QCOMPARE(seen, expected);
    }

    void menus_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("File > Exit") << 0 << 0 << "mnuFileExit"
                                     << "E&xit"
                                     << "Ctrl+X";
        QTest::newRow("Help > Contents") << 1 << 0 << "mnuHelpContents"
                                         << "&Contents"
                                         << "F1";
        QTest::newRow("Help > About") << 1 << 1 << "mnuHelpAbout"
                                      << "&About"
                                      << "";
    }

    void menus()
    {
        QFETCH(int, menu);
        QFETCH(int, item);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        // Checked before the items are fetched, since the positions in the table count on exactly
        // this many menus.
        QCOMPARE(Form1->MainMenu1->Count(), 2);
        QCOMPARE(QString::fromStdString(Form1->MainMenu1->Items(0)->Caption()), QStringLiteral("&File"));
        QCOMPARE(QString::fromStdString(Form1->MainMenu1->Items(1)->Caption()), QStringLiteral("&Help"));
        const vcl::TMenuItem *entry = Form1->MainMenu1->Items(menu)->Items(item);
        QCOMPARE(QString::fromStdString(entry->Name()), name);
        QCOMPARE(QString::fromStdString(entry->Caption()), caption);
        // The portable form spells a key the same way on every platform and in every language, as
        // in Ctrl+X. An action with no shortcut gives an empty string, as in the About row.
        QCOMPARE(vcl::qt::Action(entry)->shortcut().toString(QKeySequence::PortableText), shortcut);
    }

    // The mode is the item index in RadioGroup2. SSA, for example, has 110100: Side A, Side B and
    // Angle a are bold, the same three that its text asks for.
    void guidance_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bold");  // one letter per label A B C a b c: "1" bold, "0" plain
        QTest::newRow("SSS") << 0 << "Enter:\r\nSide A\r\nSide B\r\nSide C"
                             << "111000";
        QTest::newRow("SSA") << 1 << "Enter:\r\nSide A\r\nSide B\r\nAngle a"
                             << "110100";
        QTest::newRow("SAA") << 2 << "Enter:\r\nSide A\r\nAngle a\r\nAngle b"
                             << "100110";
    }

    void guidance()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QString, bold);
        // Start from another mode so that each row is a change.
        Form1->RadioGroup2->SetItemIndex((mode + 1) % 3);
        // For SAA the line above has chosen (2 + 1) % 3 = 0, so this goes from 0 to 2. Setting the
        // mode that is already current would leave the panel untouched and prove nothing.
        Form1->RadioGroup2->SetItemIndex(mode);
        QCOMPARE(QString::fromStdString(Form1->lblHelp->Caption()), text);
        const vcl::TStaticText *labels[] = {Form1->lblSideA,  Form1->lblSideB,  Form1->lblSideC,
                                            Form1->lblAngleA, Form1->lblAngleB, Form1->lblAngleC};
        for (int i = 0; i < 6; ++i) {
            const vcl::TFontStyles expected = bold[i] == '1' ? vcl::fsBold : vcl::fsPlain;
            QVERIFY2(labels[i]->FontStyle() == expected, labels[i]->Name().c_str());
            // Checks the widget's font besides the control's own record of it, so a style that is
            // stored but does not reach the screen fails.
            QCOMPARE(vcl::qt::Widget(labels[i])->font().bold(), bold[i] == '1');
        }

        // The user's choice works the same way.
        Form1->RadioGroup2->SetItemIndex(-1);
        QCOMPARE(QString::fromStdString(Form1->lblHelp->Caption()), text);  // no mode: unchanged
        // No item is chosen at this point, so the click is a real change. It lands on the radio
        // button itself and so takes the path of a user's choice, not that of the setter.
        QTest::mouseClick(vcl::qt::ItemButton(Form1->RadioGroup2, mode), Qt::LeftButton);
        QCOMPARE(Form1->RadioGroup2->ItemIndex(), mode);
        QCOMPARE(QString::fromStdString(Form1->lblHelp->Caption()), text);
    }

    void selectingCurrentModeChangesNothing()
    {
        // No mode writes this text. A handler that ran for the setter or for the click on the
        // chosen item would replace it with the guidance for mode 0.
        Form1->lblHelp->SetCaption("marker");
        Form1->RadioGroup2->SetItemIndex(0);
        QTest::mouseClick(vcl::qt::ItemButton(Form1->RadioGroup2, 0), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(Form1->lblHelp->Caption()), QStringLiteral("marker"));
    }

    // Everything is first moved away from its starting state: what Clear must reset (the fields,
    // the notice, the focus) and what it must leave alone (both choices, the guidance, the bold
    // labels).
    void clear()
    {
        for (const char *name : kAllFields)
            EditNamed(name)->SetText("12");
        Form1->lblRightTriangle->Show();
        Form1->RadioGroup2->SetItemIndex(2);
        Form1->RadioGroup1->SetItemIndex(1);
        Form1->cmdExit->SetFocus();
        // Taken after the mode was set to 2, so it holds the SAA text. A Clear that went back to
        // the first mode would show up as a difference.
        const std::string guidance = Form1->lblHelp->Caption();

        Form1->cmdClear->Click();

        for (const char *name : kAllFields)
            QVERIFY2(EditNamed(name)->Text().empty(), name);
        QVERIFY(!Form1->lblRightTriangle->Visible());
        QCOMPARE(FocusedName(), QStringLiteral("txtSideA"));
        QCOMPARE(Form1->RadioGroup2->ItemIndex(), 2);
        QCOMPARE(Form1->RadioGroup1->ItemIndex(), 1);
        QCOMPARE(Form1->lblHelp->Caption(), guidance);
        // Mode 2 has the pattern 100110, so Angle b is bold and Side B plain. In the starting mode
        // it is the other way round.
        QVERIFY(Form1->lblAngleB->FontStyle() == vcl::fsBold);
        QVERIFY(Form1->lblSideB->FontStyle() == vcl::fsPlain);
    }

    void exit_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << "button";
        QTest::newRow("File > Exit") << "menu";
        QTest::newRow("close box") << "closebox";
    }

    // Runs one of three ways out: the button, the menu's action, or closing the Qt window as its
    // close box does.
    void exit()
    {
        QFETCH(QString, how);
        if (how == "button")
            Form1->cmdExit->Click();
        else if (how == "menu")
            vcl::qt::Action(Form1->mnuFileExit)->trigger();
        else
            vcl::qt::Window(Form1)->close();
        // The tests run under qExec and not in the application's own loop, so leaving shows as
        // this flag. The line after it still reads Form1, so closing may hide the form but must
        // not delete it.
        QVERIFY(vcl::Application->Terminated());
        QVERIFY(!Form1->Visible());
    }

    // Enter, Esc and the accelerators, with the three buttons' handlers
    // replaced by recorders so that only the key rule is under test.
    void keys_data()
    {
        // An empty pressed column means that no button may fire. Where focusAfter equals focus,
        // the key must not move the focus: a button's accelerator presses it from afar, while
        // those of labels and groups move the focus and press nothing.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("focusAfter");
        // Keys and modifiers travel through the table as plain int, so the rows wrap the
        // enumerators and keys() casts them back.
        const int none = Qt::NoModifier;
        const int alt = Qt::AltModifier;
        QTest::newRow("Enter in a field") << "txtSideB" << int{Qt::Key_Return} << none << "Calculate"
                                          << "txtSideB";
        // The keypad's Enter is a key of its own and carries the keypad modifier. It must still
        // act as a plain Enter, unlike Shift+Enter below, which presses nothing.
        QTest::newRow("keypad Enter in a field")
            << "txtSideA" << int{Qt::Key_Enter} << int{Qt::KeypadModifier} << "Calculate"
            << "txtSideA";
        QTest::newRow("Enter in a read-only field") << "txtAnswer" << int{Qt::Key_Return} << none << "Calculate"
                                                    << "txtAnswer";
        QTest::newRow("Enter on a radio group") << "RadioGroup2" << int{Qt::Key_Return} << none << "Calculate"
                                                << "RadioGroup2";
        QTest::newRow("Enter on Calculate") << "cmdCalculate" << int{Qt::Key_Return} << none << "Calculate"
                                            << "cmdCalculate";
        QTest::newRow("Enter on Clear") << "cmdClear" << int{Qt::Key_Return} << none << "Clear"
                                        << "cmdClear";
        QTest::newRow("Enter on Exit") << "cmdExit" << int{Qt::Key_Return} << none << "Exit"
                                       << "cmdExit";
        QTest::newRow("Shift+Enter") << "txtSideA" << int{Qt::Key_Return} << int{Qt::ShiftModifier} << ""
                                     << "txtSideA";
        QTest::newRow("Esc in a field") << "txtSideC" << int{Qt::Key_Escape} << none << "Clear"
                                        << "txtSideC";
        // Esc goes to Clear, the Cancel button, even when another button has the focus. Enter
        // differs: it presses the focused button and falls back to Calculate elsewhere.
        QTest::newRow("Esc on Exit") << "cmdExit" << int{Qt::Key_Escape} << none << "Clear"
                                     << "cmdExit";
        QTest::newRow("Ctrl+Esc") << "txtSideA" << int{Qt::Key_Escape} << int{Qt::ControlModifier} << ""
                                  << "txtSideA";
        QTest::newRow("Alt+U") << "txtSideA" << int{Qt::Key_U} << alt << "Calculate"
                               << "txtSideA";
        QTest::newRow("Alt+L") << "txtAngleA" << int{Qt::Key_L} << alt << "Clear"
                               << "txtAngleA";
        QTest::newRow("Alt+X") << "txtSideA" << int{Qt::Key_X} << alt << "Exit"
                               << "txtSideA";
        // Starts on a button and not in txtSideA, the field it leads to, so that the move can be
        // seen.
        QTest::newRow("Alt+A") << "cmdExit" << int{Qt::Key_A} << alt << ""
                               << "txtSideA";
        QTest::newRow("Alt+B") << "txtSideA" << int{Qt::Key_B} << alt << ""
                               << "txtSideB";
        QTest::newRow("Alt+C") << "txtSideA" << int{Qt::Key_C} << alt << ""
                               << "txtSideC";
        QTest::newRow("Alt+S") << "txtSideA" << int{Qt::Key_S} << alt << ""
                               << "RadioGroup1";
        QTest::newRow("Alt+T") << "txtSideA" << int{Qt::Key_T} << alt << ""
                               << "RadioGroup2";
        // A button or a radio group takes no text, so a bare letter works there as an accelerator.
        // In an edit field, read-only or not, the bare letter must press nothing and leave the
        // focus where it is.
        QTest::newRow("bare L on a button") << "cmdCalculate" << int{Qt::Key_L} << none << "Clear"
                                            << "cmdCalculate";
        QTest::newRow("bare B on a radio group") << "RadioGroup1" << int{Qt::Key_B} << none << ""
                                                 << "txtSideB";
        QTest::newRow("bare U in a field types") << "txtSideA" << int{Qt::Key_U} << none << ""
                                                 << "txtSideA";
        QTest::newRow("bare L in a read-only field") << "txtAnswer" << int{Qt::Key_L} << none << ""
                                                     << "txtAnswer";
        QTest::newRow("Alt+G: no such accelerator") << "txtSideA" << int{Qt::Key_G} << alt << ""
                                                    << "txtSideA";
    }

    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, pressed);
        QFETCH(QString, focusAfter);
        QString log;
        // Replacing the handlers keeps Exit from closing the window and Calculate from opening
        // dialogs. The names are appended, so a key that fires twice gives CalculateCalculate and
        // fails. The handlers refer to the local log and are valid only while this function runs.
        Form1->cmdCalculate->OnClick = [&](vcl::TComponent *) { log += "Calculate"; };
        Form1->cmdClear->OnClick = [&](vcl::TComponent *) { log += "Clear"; };
        Form1->cmdExit->OnClick = [&](vcl::TComponent *) { log += "Exit"; };
        // Neither group stands on its first item, so the checks at the end can tell whether an
        // accelerator focuses the chosen item or simply the first one.
        Form1->RadioGroup1->SetItemIndex(2);
        Form1->RadioGroup2->SetItemIndex(1);
        ControlNamed(focus)->SetFocus();
        QCOMPARE(FocusedName(), focus);

        QTest::keyClick(FocusTarget(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(log, pressed);
        QCOMPARE(FocusedName(), focusAfter);
        if (focusAfter == "RadioGroup1")
            QCOMPARE(vcl::qt::Window(Form1)->focusWidget(), vcl::qt::ItemButton(Form1->RadioGroup1, 2));
        if (focusAfter == "RadioGroup2")
            QCOMPARE(vcl::qt::Window(Form1)->focusWidget(), vcl::qt::ItemButton(Form1->RadioGroup2, 1));
        // Holds for the Exit rows too, because their handler only writes to the log.
        QVERIFY(!vcl::Application->Terminated());
    }

    void ctrlXInFieldExitsInsteadOfCutting()
    {
        Form1->txtSideA->SetText("abc");
        Form1->txtSideA->SetFocus();
        // The text is selected so that a cut would have something to take. Ctrl+X must reach the
        // File > Exit shortcut before the field, and the text must still be abc afterwards.
        vcl::qt::LineEdit(Form1->txtSideA)->selectAll();
        QTest::keyClick(vcl::qt::LineEdit(Form1->txtSideA), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(vcl::Application->Terminated());
        QVERIFY(!Form1->Visible());
        QCOMPARE(Form1->txtSideA->Text(), std::string("abc"));
    }

    void helpOpensContextOne_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("focus");
        QTest::newRow("F1 in a field") << "F1"
                                       << "txtSideB";
        QTest::newRow("F1 in a read-only field") << "F1"
                                                 << "txtHeight";
        QTest::newRow("F1 on a button") << "F1"
                                        << "cmdClear";
        QTest::newRow("F1 on a radio group") << "F1"
                                             << "RadioGroup1";
        QTest::newRow("Help > Contents") << "menu"
                                         << "txtSideA";
    }

    void helpOpensContextOne()
    {
        QFETCH(QString, how);
        QFETCH(QString, focus);
        QVERIFY(!HelpWindowOf());
        // In the menu row the focus has no part in the outcome. The F1 rows press the key in the
        // focused widget, which has to pass it on whatever kind of control it is.
        ControlNamed(focus)->SetFocus();
        if (how == "F1")
            QTest::keyClick(FocusTarget(), Qt::Key_F1);
        else
            vcl::qt::Action(Form1->mnuHelpContents)->trigger();
        vcl::qt::HelpWindow *help = HelpWindowOf();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // The comparison is written out inside QVERIFY2 so that a failure prints the help window's
        // own message. The line after it looks at the text, since a context number alone does not
        // show that anything was loaded.
        QVERIFY2(help->CurrentContext() == 1u, help->Message().c_str());
        QVERIFY(help->Text().find("Keskor") != std::string::npos);
    }

    void helpWindowTitle_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("the help file") << "KESKOR.HLP";
        QTest::newRow("no help file") << "NO-SUCH-FILE.HLP";
    }

    // The title must be the same when the help file cannot be found, so it cannot depend on what
    // is read from the file.
    void helpWindowTitle()
    {
        QFETCH(QString, file);
        vcl::Application->SetHelpFile(file.toStdString());
        QTest::keyClick(FocusTarget(), Qt::Key_F1);
        // Put back before the first check, because a failed check leaves the function at once and
        // the setting belongs to the application, which lives on into later tests.
        vcl::Application->SetHelpFile("KESKOR.HLP");
        vcl::qt::HelpWindow *help = HelpWindowOf();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Keskor Help"));
    }

    void mainWindowIdleUnderModalDialog()
    {
        QString log;
        Form1->cmdCalculate->OnClick = [&](vcl::TComponent *) { log += "Calculate"; };
        Form1->cmdClear->OnClick = [&](vcl::TComponent *) { log += "Clear"; };
        Form1->txtSideA->SetFocus();
        QWidget *field = vcl::qt::LineEdit(Form1->txtSideA);
        // The function given to the catcher runs while the notice is open. The keys go straight to
        // the field's widget, so the window itself must turn them down. In turn they would exit,
        // open help, press Calculate, press Clear twice, move the focus to Side B and type a 7.
        ModalCatcher catcher([&](QWidget *) {
            QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_F1);
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Escape);
            QTest::keyClick(field, Qt::Key_L, Qt::AltModifier);
            QTest::keyClick(field, Qt::Key_B, Qt::AltModifier);
            QTest::keyClick(field, Qt::Key_7);
        });
        Form1->ShowErrorNotice("That is not a real triangle!", 110);
        // The checks from here on match those keys: nothing logged, no exit, no help window, the
        // focus still in Side A, and no 7 in the field.
        QCOMPARE(catcher.ModalCount(), 1);
        QCOMPARE(log, QString());
        QVERIFY(!vcl::Application->Terminated());
        QVERIFY(!HelpWindowOf());
        QCOMPARE(FocusedName(), QStringLiteral("txtSideA"));
        QVERIFY(Form1->txtSideA->Text().empty());

        // Once the notice is closed the window answers again.
        QTRY_COMPARE(QApplication::activeWindow(), vcl::qt::Window(Form1));
        // Activation returns some time after the notice closes, hence the wait above. A single
        // Clear in the log shows that this Esc worked and that the earlier one was not merely held
        // back and delivered late.
        QTest::keyClick(FocusTarget(), Qt::Key_Escape);
        QCOMPARE(log, QStringLiteral("Clear"));
    }

    // Calculate on the window: the fields go to the solving rules and their
    // results, base choice, notice and outcome come back to the window.
    void calculate_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("input");  // side A, B, C, angle a, b, c
        QTest::addColumn<int>("baseBefore");
        QTest::addColumn<QStringList>("output");  // side A, B, C, angle a, b, c, area, height
        QTest::addColumn<bool>("notice");
        QTest::addColumn<int>("baseAfter");
        // The area is 3 * 4 / 2 = 6. The base moves from A to B, and the height on B is 2 * 6 / 4
        // = 3; on side A it would have been 4. Results show up to 15 significant digits without
        // trailing zeros.
        QTest::newRow("SSS 3 4 5: right angle, Base B")
            << 0 << QStringList{"3", "4", "5", "", "", ""} << 0
            << QStringList{"3", "4", "5", "36.869897645844", "53.130102354156", "90", "6", "3"} << true << 1;
        // No right angle here, so the chosen Base C stays. The height is twice the area over side
        // C: 2 * 2.90473750965556 / 4 = 1.45236875482778.
        QTest::newRow("SSS 2 3 4 to Base C")
            << 0 << QStringList{"2", "3", "4", "", "", ""} << 2 << QStringList{"2",
                                                                               "3",
                                                                               "4",
                                                                               "28.9550243718598",
                                                                               "46.5674634422102",
                                                                               "104.47751218593",
                                                                               "2.90473750965556",
                                                                               "1.45236875482778"}
            << false << 2;
        // Mode -1 means that no triangle type is chosen. Calculate then leaves the inputs, the
        // empty results and the base as they are, and opens no dialog.
        QTest::newRow("no mode: nothing") << -1 << QStringList{"3", "4", "5", "", "", ""} << 0
                                          << QStringList{"3", "4", "5", "", "", "", "", ""} << false << 0;
    }

    void calculate()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, input);
        QFETCH(int, baseBefore);
        QFETCH(QStringList, output);
        QFETCH(bool, notice);
        QFETCH(int, baseAfter);
        Form1->RadioGroup2->SetItemIndex(mode);
        Form1->RadioGroup1->SetItemIndex(baseBefore);
        for (int i = 0; i < 6; ++i)
            EditNamed(kAllFields[i])->SetText(input[i].toStdString());
        // Without a function the catcher simply counts the dialogs that open. None may appear
        // here, not even in the row without a mode.
        ModalCatcher catcher;
        // Uses Enter and not Click(), so the whole way from the key through the default button to
        // the results is tried.
        QTest::keyClick(FocusTarget(), Qt::Key_Return);
        QCOMPARE(catcher.ModalCount(), 0);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(QString::fromStdString(EditNamed(kAllFields[i])->Text()), output[i]);
        QCOMPARE(Form1->lblRightTriangle->Visible(), notice);
        QCOMPARE(Form1->RadioGroup1->ItemIndex(), baseAfter);
    }

    // The window reads and writes numbers with the separator the toolkit
    // read at the last change of the locale settings.
    void calculateWithTheSeparatorOfALocaleChange()
    {
        // The German locale is made privately for this test, so the machine need not have it
        // installed. Where it cannot be built the test is skipped, not failed.
        const keskor::testing_support::PrivateLocales locales({{"de_DE", "UTF-8", "de_DE.UTF-8"}});
        if (!locales.available())
            QSKIP("localedef or the locale sources are missing");
        QEvent change(QEvent::LocaleChange);
        {
            // Both overrides last to the end of this block. The second event is sent after it, so
            // the toolkit then finds the suite's own settings again.
            const keskor::testing_support::EnvironmentOverride path("LOCPATH", locales.directory().string());
            const keskor::testing_support::EnvironmentOverride comma("LC_ALL", "de_DE.UTF-8");
            // Changing the environment is not enough by itself: the separator is read again when
            // this event arrives, so it has to be sent before any number is entered.
            QCoreApplication::sendEvent(qApp, &change);
            Form1->RadioGroup2->SetItemIndex(0);
            Form1->RadioGroup1->SetItemIndex(0);
            const QStringList input{"1,5", "2", "2,5"};
            for (int i = 0; i < 3; ++i)
                EditNamed(kAllFields[i])->SetText(input[i].toStdString());
            ModalCatcher catcher;
            Form1->cmdCalculate->Click();
            QCOMPARE(catcher.ModalCount(), 0);
            // The triangle is 3 4 5 at half size, so the angles are the same with a comma. The
            // area is 1.5 * 2 / 2 = 1.5, and as the base moves to B the height is 2 * 1.5 / 2 =
            // 1.5.
            const QStringList output{"1,5", "2", "2,5", "36,869897645844", "53,130102354156", "90", "1,5", "1,5"};
            for (int i = 0; i < 8; ++i)
                QCOMPARE(QString::fromStdString(EditNamed(kAllFields[i])->Text()), output[i]);
        }
        QCoreApplication::sendEvent(qApp, &change);  // back to the suite's own locale
    }

    // A written field shows its text from the first character, caret at the
    // start, whatever was shown or typed there before.
    void longResultsShowFromTheirStart_data()
    {
        QTest::addColumn<QStringList>("input");   // side A, B, C
        QTest::addColumn<QStringList>("fields");  // the long results
        // The angles are all 60 and short. The area is about 4.33e15 and needs a long text, so it
        // is the field checked here.
        QTest::newRow("SSS 1e8 1e8 1e8") << QStringList{"1e8", "1e8", "1e8"} << QStringList{"txtAnswer"};
        // Two sides of 1 barely span 1.99999999, which leaves angles A and B of about 0.0057
        // degrees and an area of about 0.0001, all with many digits.
        QTest::newRow("SSS 1 1 1.99999999")
            << QStringList{"1", "1", "1.99999999"} << QStringList{"txtAngleA", "txtAngleB", "txtAnswer"};
    }

    void longResultsShowFromTheirStart()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, fields);
        Form1->RadioGroup2->SetItemIndex(0);
        for (int i = 0; i < 3; ++i)
            EditNamed(kAllFields[i])->SetText(input[i].toStdString());
        QLineEdit *first = vcl::qt::LineEdit(EditNamed(fields.front()));
        first->setText(QString(40, QLatin1Char('7')));  // scrolled to its end
        // The line edit works out its scroll position when it paints, so it has to be drawn once
        // here for the old text to be really scrolled before Calculate writes over it.
        first->grab();
        Form1->cmdCalculate->Click();
        for (const QString &name : fields) {
            QLineEdit *edit = vcl::qt::LineEdit(EditNamed(name));
            // Guards the check itself: a text that fits in the field is never scrolled, so the
            // test would pass without proving anything.
            QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) > edit->contentsRect().width(),
                     qPrintable(name + " holds a short text: " + edit->text()));
            QCOMPARE(edit->cursorPosition(), 0);
            edit->grab();  // lays the text out as painted
            // With the caret before the first character, its place tells whether the start of the
            // text is in view. The few pixels allowed cover the field's inner margin.
            QVERIFY2(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() <
                         edit->contentsRect().left() + 6,
                     qPrintable(name + " is scrolled"));
        }
    }

    // A field holds what a number can be: a pasted flood of text stops at
    // the limit and typing beyond it is refused, in every field.
    void fieldsRefuseTextBeyondANumbersLength()
    {
        for (const char *name : kAllFields)
            QCOMPARE(EditNamed(name)->MaxLength(), kFieldMaxLength);
        // The sample is as long as a double gets when written with 15 significant digits: sign,
        // digits, point and exponent come to 21 characters. The limit must leave room for more
        // than that.
        QVERIFY(kFieldMaxLength > int(std::strlen("-1.79769313486232E308")));
        // The repeated character takes two bytes in UTF-8, so the result shows that the limit
        // counts characters and not bytes. The tail, a letter with a combining accent, lies far
        // beyond the limit and must be cut off.
        QApplication::clipboard()->setText(QString(40000, QChar(0x05D0)) + QStringLiteral("1a\u0301"));
        Form1->txtSideB->SetFocus();
        QTest::keyClick(FocusTarget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(Form1->txtSideB->Text()), QString(kFieldMaxLength, QChar(0x05D0)));
        // The field is full after the paste, so typing must not lengthen it.
        QTest::keyClicks(FocusTarget(), QStringLiteral("12"));
        QCOMPARE(QString::fromStdString(Form1->txtSideB->Text()).size(), kFieldMaxLength);
        // A number typed up to the limit is taken whole.
        const QString digits = QStringLiteral("1") + QString(kFieldMaxLength - 1, QLatin1Char('0'));
        Form1->txtSideA->SetFocus();
        QTest::keyClicks(FocusTarget(), digits);
        QCOMPARE(QString::fromStdString(Form1->txtSideA->Text()), digits);
    }

    // The classic look's details, read from the pixels drawn.
    void defaultFrameFollowsTheFocus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("framed");
        // Calculate is the default button and wears the frame as long as no button has the focus.
        // A focused button takes the frame over, since Enter would press that one.
        QTest::newRow("in an edit field") << "txtSideA"
                                          << "cmdCalculate";
        QTest::newRow("in a read-only field") << "txtHeight"
                                              << "cmdCalculate";
        QTest::newRow("on a radio group") << "RadioGroup2"
                                          << "cmdCalculate";
        QTest::newRow("on Calculate") << "cmdCalculate"
                                      << "cmdCalculate";
        QTest::newRow("on Clear") << "cmdClear"
                                  << "cmdClear";
        QTest::newRow("on Exit") << "cmdExit"
                                 << "cmdExit";
    }

    void defaultFrameFollowsTheFocus()
    {
        QFETCH(QString, focus);
        QFETCH(QString, framed);
        ControlNamed(focus)->SetFocus();
        for (const char *name : {"cmdCalculate", "cmdClear", "cmdExit"}) {
            const QImage image = vcl::qt::Widget(ControlNamed(name))->grab().toImage();
            // The middle of the top edge: black on the framed button only.
            const bool black = qGray(image.pixel(image.width() / 2, 0)) < 64;
            // All three buttons are checked in each row, so a frame left behind on Calculate when
            // Clear or Exit takes over fails as surely as one that is missing.
            QVERIFY2(black == (framed == QLatin1String(name)), name);
        }
    }

    void readOnlyFieldShowsItsCaret()
    {
        QLineEdit *edit = vcl::qt::LineEdit(EditNamed("txtAnswer"));
        // The field is empty, so dark pixels in this column can only come from a caret and not
        // from a digit. Without the focus there must be none.
        QCOMPARE(DarkPixelsInCaretColumn(edit), 0);
        Form1->txtAngleC->SetFocus();
        // Tab from angle c: the radio groups and buttons, then the area.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(FocusTarget(), Qt::Key_Tab);
        // Six Tabs from Angle c pass the two radio groups and three buttons and end on the area
        // field. This check reports a changed tab order as such, before the pixels are counted.
        QCOMPARE(FocusedName(), QStringLiteral("txtAnswer"));
        QVERIFY(DarkPixelsInCaretColumn(edit) > 0);
    }

    void acceleratorUnderlineIsOnePixel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("Side A") << "lblSideA";
        QTest::newRow("Side B, bold") << "lblSideB";
    }

    void acceleratorUnderlineIsOnePixel()
    {
        QFETCH(QString, label);
        QWidget *widget = vcl::qt::Widget(ControlNamed(label));
        const QImage image = widget->grab().toImage();
        // Rows from the baseline down hold the underline and what hangs below the letters. This
        // takes the text to start at the top of the contents area, and neither Side A nor Side B
        // has a letter with a tail.
        const int baseline = widget->contentsRect().top() + widget->fontMetrics().ascent();
        int rows = 0;
        for (int y = baseline; y < image.height(); ++y) {
            int run = 0, longest = 0;
            for (int x = 0; x < image.width(); ++x) {
                // A light pixel ends a run. Two dark, one light and three dark pixels give a
                // longest run of 3, which is too short for the row to count as underline; four in
                // a row are enough.
                run = qGray(image.pixel(x, y)) < 64 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            rows += longest >= 4 ? 1 : 0;
        }
        // A line two pixels thick would give 2 and a missing one 0, so both fail.
        QCOMPARE(rows, 1);
    }

    void radioIndicatorsAreCrisp()
    {
        QRadioButton *button = vcl::qt::ItemButton(Form1->RadioGroup2, 0);
        QStyleOptionButton option;
        option.initFrom(button);
        // The style is asked where it draws the round indicator, so the caption beside it, whose
        // text may be smoothed, stays out of the check.
        const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        const QImage image = button->grab().toImage();
        const QPalette &palette = button->palette();
        // The plain colours that a classic bevel and dot are drawn with. A smoothed edge mixes two
        // of them into a shade that is usually not in this list, and the failure names the pixel.
        const QList<QRgb> classic = {palette.dark().color().rgb(),   palette.shadow().color().rgb(),
                                     palette.light().color().rgb(),  palette.midlight().color().rgb(),
                                     palette.base().color().rgb(),   palette.button().color().rgb(),
                                     palette.window().color().rgb(), palette.text().color().rgb()};
        for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
            for (int x = indicator.left(); x <= indicator.right(); ++x)
                QVERIFY2(classic.contains(image.pixel(x, y)),
                         qPrintable(QStringLiteral("blended at %1,%2").arg(x).arg(y)));
        }
    }

    void calculateRejections_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("focus");
        // This point stands for a dialog whose position is not checked. In the same way an empty
        // caption means that no dialog may open, and an empty focus column means that the focus
        // stays on Calculate.
        const QPoint centred(-1, -1);
        // 1 + 2 is exactly 3, so the sides lie flat on one another. The limit case itself has to
        // be refused.
        QTest::newRow("not a triangle") << 0 << QStringList{"1", "2", "3", "", "", ""} << "Error"
                                        << "That is not a real triangle!" << QPoint(338, 221) << "";
        // 100 + 80 is exactly 180, which leaves nothing for the third angle.
        QTest::newRow("angles too big") << 2 << QStringList{"1", "", "", "100", "80", ""} << "Error"
                                        << "Those angles are too big!" << QPoint(338, 221) << "";
        // The law of sines gives sin(b) = 2 * sin(60) / 1 = 1.73205080756888, more than a sine can
        // be, and the notice shows that value.
        QTest::newRow("sine above one") << 1 << QStringList{"1", "2", "", "60", "", ""} << "Error"
                                        << "I cannot solve this triangle! --> Sin(b)=1.73205080756888"
                                        << QPoint(308, 221) << "";
        // Here sin(b) = 1.9 * sin(150) / 1 = 0.95 is a possible sine, but b is then about 71.8
        // degrees and 150 + 71.8 is over 180. It must be refused for another reason than the row
        // above.
        QTest::newRow("obtuse angle on the shorter side") << 1 << QStringList{"1", "1.9", "", "150", "", ""} << "Error"
                                                          << "That is not a real triangle!" << QPoint(308, 221) << "";
        // A text that is no number is reported under the application's title and not under Error
        // as the notices are.
        QTest::newRow("not a number") << 0 << QStringList{"abc", "4", "5", "", "", ""} << "Keskor"
                                      << "'abc' is not a valid floating point value." << centred << "";
        // An empty field needed by the mode is no error to report: no dialog opens, and the focus
        // goes to that field.
        QTest::newRow("empty field") << 0 << QStringList{"3", "", "5", "", "", ""} << ""
                                     << "" << centred << "txtSideB";
    }

    void calculateRejections()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, input);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QPoint, place);
        QFETCH(QString, focus);
        Form1->RadioGroup2->SetItemIndex(mode);
        for (int i = 0; i < 6; ++i)
            EditNamed(kAllFields[i])->SetText(input[i].toStdString());
        Form1->lblRightTriangle->Show();  // every solver hides it first
        // Puts the focus somewhere known, so that the row with the empty field shows a move and
        // the others show that it stayed.
        Form1->cmdCalculate->SetFocus();

        ModalCatcher catcher;
        Form1->cmdCalculate->Click();

        // Comes before front() is used below: a wrong count ends the test here, so the list is
        // known to hold one dialog when it is read.
        QCOMPARE(catcher.Seen().size(), std::size_t{caption.isEmpty() ? 0u : 1u});
        if (!caption.isEmpty()) {
            const SeenDialog &seen = catcher.Seen().front();
            QCOMPARE(seen.caption, caption);
            QCOMPARE(seen.text, text);
            QCOMPARE(seen.icon, QMessageBox::Critical);
            if (place != QPoint(-1, -1))
                QCOMPARE(seen.place, place);
            // Notice or error report: a dialog of the main window.
            QVERIFY(seen.isDialog);
            // The dialog must name the main window as its parent window, so that the window system
            // keeps it on top of that window.
            QCOMPARE(seen.transientFor, vcl::qt::Window(Form1)->windowHandle());
        }
        for (int i = 0; i < 6; ++i)  // no field written
            QCOMPARE(QString::fromStdString(EditNamed(kAllFields[i])->Text()), input[i]);
        QVERIFY(!Form1->lblRightTriangle->Visible());
        QCOMPARE(FocusedName(), focus.isEmpty() ? QStringLiteral("cmdCalculate") : focus);
        QVERIFY(!vcl::Application->Terminated());
    }

    // A run that stops after writing some fields: they keep their new text,
    // and they already show it while the report or notice is open.
    void calculateStopsAfterWriting_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("input");   // side A, B, C, angle a, b, c
        QTest::addColumn<QStringList>("output");  // side A, B, C, angle a, b, c, area, height
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        const QPoint centred(-1, -1);
        // The area would be about 4.33e399, far above the largest double of about 1.8e308. The
        // angles of 60 are written before that is found out, while area and height keep their old
        // text.
        QTest::newRow("area overflows") << 0 << QStringList{"1e200", "1e200", "1e200", "", "", ""}
                                        << QStringList{"1e200", "1e200", "1e200", "60", "60", "60", "old", "old"}
                                        << "Keskor"
                                        << "Floating point overflow." << centred;
        // Equal sides with a right angle at A give sin(b) = 1, so b is 90 as well and nothing is
        // left for c. Rounding leaves 7.0e-15 degrees and a third side of 2.45e-16, which are
        // written before the triangle is refused.
        QTest::newRow("finishing computation rejects")
            << 1 << QStringList{"2", "2", "", "90", "", ""}
            << QStringList{"2", "2", "2.45029690981724E-16", "90", "90", "7.01958357432378E-15", "old", "old"}
            << "Error"
            << "That is not a real triangle!" << QPoint(308, 221);
    }

    void calculateStopsAfterWriting()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, input);
        QFETCH(QStringList, output);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QPoint, place);
        Form1->RadioGroup2->SetItemIndex(mode);
        for (int i = 0; i < 6; ++i)
            EditNamed(kAllFields[i])->SetText(input[i].toStdString());
        // A text that no calculation writes tells a result that was left alone from one that was
        // cleared or computed.
        Form1->txtAnswer->SetText("old");
        Form1->txtHeight->SetText("old");

        QStringList shownWhileOpen;
        // The texts are gathered while the dialog is open and compared afterwards. A failed
        // QCOMPARE inside the function would return from that function only, and the test would
        // run on.
        ModalCatcher catcher([&](QWidget *) {
            for (const char *name : kAllFields)
                shownWhileOpen << QString::fromStdString(EditNamed(name)->Text());
        });
        Form1->cmdCalculate->Click();

        QCOMPARE(catcher.Seen().size(), std::size_t{1});
        const SeenDialog &seen = catcher.Seen().front();
        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.text, text);
        if (place != QPoint(-1, -1))
            QCOMPARE(seen.place, place);
        // Together with the loop below this shows that the fields were written before the dialog
        // opened and did not change when it closed.
        QCOMPARE(shownWhileOpen, output);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(QString::fromStdString(EditNamed(kAllFields[i])->Text()), output[i]);
        QVERIFY(!Form1->lblRightTriangle->Visible());
        QVERIFY(!vcl::Application->Terminated());
    }

    // What a screen reader says for each field, and the notice.
    void fieldsAreNamedByTheirCaptions()
    {
        // The names are the captions of the labels that lead to the fields, without the & mark but
        // otherwise as written, so the colon of Height: stays.
        const std::pair<vcl::TEdit *, QString> named[] = {{Form1->txtSideA, "Side A"},   {Form1->txtSideB, "Side B"},
                                                          {Form1->txtSideC, "Side C"},   {Form1->txtAngleA, "Angle a"},
                                                          {Form1->txtAngleB, "Angle b"}, {Form1->txtAngleC, "Angle c"},
                                                          {Form1->txtAnswer, "Area"},    {Form1->txtHeight, "Height:"}};
        for (const auto &[field, name] : named) {
            // Qt keeps and owns these interfaces, so the test must not delete them.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(vcl::qt::Widget(field));
            QCOMPARE(accessible->text(QAccessible::Name), name);
            // The state is a bit field, so it is turned into a bool to be compared as one.
            QCOMPARE(bool(accessible->state().readOnly), field == Form1->txtAnswer || field == Form1->txtHeight);
        }
        // The label is hidden at this point and must still have its role and its text. The role is
        // what lets a screen reader treat the label as a notice and not as a plain caption.
        QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(vcl::qt::Widget(Form1->lblRightTriangle));
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("This is a right triangle."));
    }

private:
};

// The application object comes first, because Qt needs one before any widget is made, and the help
// settings must be in place before a test presses F1. The value returned is zero only if no test
// failed.
int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Keskor");
    vcl::Application->SetHelpFile("KESKOR.HLP");
    // Like the program: its arithmetic setting, and the help file beside it
    // (where the build puts a copy) first.
    keskor::platform::LoadProgramFpuSetting();
    vcl::Application->SetHelpFolders({std::filesystem::path(vcl::Application->ExeName()).parent_path().string()});
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
