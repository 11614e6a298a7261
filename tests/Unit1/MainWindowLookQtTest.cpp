// The main window's look on Qt: layout, fonts and pixels, the default frame,
// the caret, and what a screen reader is told.

#include "MainWindowQtSupport.h"

// Compares the main window with fixed expectations, first through the toolkit's own objects and
// then through the Qt widgets behind them, so that a value held by one but not passed to the other
// is noticed. Drawing details are checked by grabbing a widget as an image and testing its pixels,
// and the accessible names by asking Qt's accessibility interface. Each test function and data row
// gets its own Form1 from init, and cleanup deletes it again. Expectations about the first state,
// such as SSS being chosen, therefore hold at the start of each case.
class TestMainWindowLook : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        vcl::Application->CreateForm(Form1);
        // The guidance text must already be in place before the window is shown.
        QCOMPARE(QString::fromStdString(Form1->lblHelp->Caption()).contains("lblHelp"), false);
        Form1->Show();
        // Only an active window has a real keyboard focus, which the frame and caret tests rely
        // on.
        QVERIFY(QTest::qWaitForWindowActive(vcl::qt::Window(Form1)));
    }

    void cleanup()
    {
        delete Form1;
        // The next init fills the pointer again; until then it must not refer to the deleted form.
        Form1 = nullptr;
    }

    void window()
    {
        QCOMPARE(QString::fromStdString(Form1->Caption()), QStringLiteral("Keskor"));
        // The client size leaves out the window's frame, so it does not depend on how wide the
        // desktop draws its borders.
        QCOMPARE(Form1->ClientWidth(), 444);
        QCOMPARE(Form1->ClientHeight(), 210);
        QCOMPARE(Form1->Left(), 228);
        QCOMPARE(Form1->Top(), 141);
        const QWidget *window = vcl::qt::Window(Form1);
        // Equal smallest and largest sizes leave the user nothing to resize.
        QCOMPARE(window->minimumSize(), window->maximumSize());  // fixed border
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(window->windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        // The total is the 23 controls of the layout table, MainMenu1 and seven menu items: three
        // menus with one, one and two entries.
        QCOMPARE(Form1->ComponentCount(), 31);  // with the View menu's two items
    }

    void layout_data()
    {
        // The order counts labels too, from 0 to 22, although Tab does not stop at them. The
        // bounds are left, top, width and height. Edit fields have "" as their caption.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tabOrder");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        // The six input rows are 32 pixels apart, with tops at 16, 48, 80, 112, 144 and 176. A
        // label ends at 8 + 49 = 57 and its field starts at 64, which leaves a gap of 7.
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
        // This is the guidance for SSS, the mode chosen at the start, with its lines parted by
        // carriage return and line feed.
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
        // Returns here if the name is unknown, before the pointer is used.
        QVERIFY(control);
        QCOMPARE(control->TabOrder(), tabOrder);
        QCOMPARE(QRect(control->Left(), control->Top(), control->Width(), control->Height()), bounds);
        // Qt gives the geometry relative to the parent widget, so this agrees with the bounds
        // above only if that parent starts where the client area does.
        QCOMPARE(vcl::qt::Widget(control)->geometry(), bounds);
        QCOMPARE(ControlCaption(control), caption);
        // The cast gives null for anything but an edit field, so labels, groups and buttons skip
        // these checks.
        if (auto *edit = dynamic_cast<vcl::TEdit *>(control)) {
            QVERIFY(edit->Text().empty());
            QCOMPARE(edit->ReadOnly(), name == "txtAnswer" || name == "txtHeight");
        }
        // The right triangle notice is the one control that starts hidden.
        QCOMPARE(control->Visible(), name != "lblRightTriangle");
    }

    void controlDetails()
    {
        // Both arrays are read with the same index, so entry i here must be the label of field i
        // below. A new pair has to be added to both at the same place, and the loop's limit of 8
        // raised.
        const vcl::TStaticText *rightAligned[] = {Form1->lblSideA,    Form1->lblSideB,   Form1->lblSideC,
                                                  Form1->lblAngleA,   Form1->lblAngleB,  Form1->lblAngleC,
                                                  Form1->StaticText4, Form1->StaticText8};
        const vcl::TControl *focusControls[] = {Form1->txtSideA,  Form1->txtSideB,  Form1->txtSideC,  Form1->txtAngleA,
                                                Form1->txtAngleB, Form1->txtAngleC, Form1->txtAnswer, Form1->txtHeight};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(rightAligned[i]->Alignment(), vcl::TAlignment::taRightJustify);
            // The focus control is where the label's accelerator sends the focus.
            QCOMPARE(rightAligned[i]->FocusControl(), focusControls[i]);
        }
        QCOMPARE(Form1->lblRightTriangle->Alignment(), vcl::TAlignment::taCenter);
        const vcl::TFont notice{"MS Sans Serif", 9, vcl::clNavy, vcl::fsBold};
        // Compares the whole font at once, so face, size, colour and style must all match.
        QVERIFY(Form1->lblRightTriangle->Font() == notice);
        QCOMPARE(Form1->lblHelp->Alignment(), vcl::TAlignment::taLeftJustify);
        QCOMPARE(Form1->lblHelp->BorderStyle(), vcl::TStaticBorderStyle::sbsSunken);
        QVERIFY(Form1->Font() == vcl::TFont{});  // "MS Sans Serif", 8 point, regular
        // These two properties are behind Enter pressing Calculate and Esc pressing Clear.
        QVERIFY(Form1->cmdCalculate->Default());
        QVERIFY(Form1->cmdClear->Cancel());
        QCOMPARE(Form1->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(Form1->RadioGroup2->ItemIndex(), 0);
        QCOMPARE(Form1->RadioGroup1->Item(1), std::string("Base B"));
        QCOMPARE(Form1->RadioGroup2->Item(2), std::string("SAA"));
        QCOMPARE(FocusedName(), QStringLiteral("txtSideA"));
    }

    void captionsFitTheirBoxes()
    {
        for (vcl::TControl *control : Form1->Controls()) {
            auto *label = dynamic_cast<vcl::TCustomLabel *>(control);
            // The guidance label is left out because it holds several lines, and their width
            // measured as one line would say nothing about the fit.
            if (!label || label == Form1->lblHelp)
                continue;
            // The & only marks the accelerator and is not drawn, so it must not count towards the
            // width.
            QString shown = QString::fromStdString(label->Caption()).remove('&');
            // Takes the font from the widget itself, so a label that is bold at the moment is
            // measured in bold, which is usually wider.
            const QFontMetrics metrics(vcl::qt::Widget(label)->font());
            QVERIFY2(metrics.horizontalAdvance(shown) <= label->Width(), qPrintable(shown));
        }
    }

    void menus_data()
    {
        // Here menu is the position in the menu bar and item the position within that menu, both
        // from 0: 2 and 1 give Help > About.
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("File > Exit") << 0 << 0 << "mnuFileExit"
                                     << "E&xit"
                                     << "Ctrl+X";
        QTest::newRow("View > Drawing") << 1 << 0 << "mnuViewDrawing"
                                        << "&Drawing"
                                        << "Ctrl+D";
        QTest::newRow("Help > Contents") << 2 << 0 << "mnuHelpContents"
                                         << "&Contents"
                                         << "F1";
        QTest::newRow("Help > About") << 2 << 1 << "mnuHelpAbout"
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
        // Checked before the lookup below, which relies on there being three menus.
        QCOMPARE(Form1->MainMenu1->Count(), 3);
        QCOMPARE(QString::fromStdString(Form1->MainMenu1->Items(0)->Caption()), QStringLiteral("&File"));
        QCOMPARE(QString::fromStdString(Form1->MainMenu1->Items(1)->Caption()), QStringLiteral("&View"));
        QCOMPARE(QString::fromStdString(Form1->MainMenu1->Items(2)->Caption()), QStringLiteral("&Help"));
        const vcl::TMenuItem *entry = Form1->MainMenu1->Items(menu)->Items(item);
        QCOMPARE(QString::fromStdString(entry->Name()), name);
        QCOMPARE(QString::fromStdString(entry->Caption()), caption);
        // The portable form does not change with the platform or the language, and an action
        // without a shortcut gives "", as the row for About expects.
        QCOMPARE(vcl::qt::Action(entry)->shortcut().toString(QKeySequence::PortableText), shortcut);
    }

    void guidance_data()
    {
        // The mode is the item index in RadioGroup2.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bold");  // one letter per label A B C a b c: "1" bold, "0" plain
        QTest::newRow("SSS") << 0 << "Enter:\r\nSide A\r\nSide B\r\nSide C"
                             << "111000";
        // Read against the labels, 110100 makes Side A, Side B and Angle a bold, the same three
        // that the text asks for.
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
        // The step before chose (mode + 1) % 3, which is 1, 2 and 0 for modes 0, 1 and 2. It is
        // never the row's own mode, so this is a real change even for SSS, which is chosen from
        // the start.
        Form1->RadioGroup2->SetItemIndex(mode);
        QCOMPARE(QString::fromStdString(Form1->lblHelp->Caption()), text);
        const vcl::TStaticText *labels[] = {Form1->lblSideA,  Form1->lblSideB,  Form1->lblSideC,
                                            Form1->lblAngleA, Form1->lblAngleB, Form1->lblAngleC};
        for (int i = 0; i < 6; ++i) {
            const vcl::TFontStyles expected = bold[i] == '1' ? vcl::fsBold : vcl::fsPlain;
            QVERIFY2(labels[i]->FontStyle() == expected, labels[i]->Name().c_str());
            // The style above is the toolkit's record; this asks the Qt widget whether the bold
            // font reached it.
            QCOMPARE(vcl::qt::Widget(labels[i])->font().bold(), bold[i] == '1');
        }

        // The user's choice works the same way.
        Form1->RadioGroup2->SetItemIndex(-1);
        QCOMPARE(QString::fromStdString(Form1->lblHelp->Caption()), text);  // no mode: unchanged
        // Nothing is chosen at this point, so the click is a change for each mode. A click on an
        // item already chosen would not be one.
        QTest::mouseClick(vcl::qt::ItemButton(Form1->RadioGroup2, mode), Qt::LeftButton);
        QCOMPARE(Form1->RadioGroup2->ItemIndex(), mode);
        QCOMPARE(QString::fromStdString(Form1->lblHelp->Caption()), text);
    }

    void selectingCurrentModeChangesNothing()
    {
        // Stands in for the guidance text. If the mode's handler ran again it would write the real
        // text over the marker, and the last check would fail.
        Form1->lblHelp->SetCaption("marker");
        // Item 0 is already chosen in a new form, so neither this assignment nor the click after
        // it is a change.
        Form1->RadioGroup2->SetItemIndex(0);
        QTest::mouseClick(vcl::qt::ItemButton(Form1->RadioGroup2, 0), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(Form1->lblHelp->Caption()), QStringLiteral("marker"));
    }

    // The classic look's details, read from the pixels drawn.
    void defaultFrameFollowsTheFocus_data()
    {
        // The frame belongs to the focused button, or to Calculate while the focus is on something
        // that is not a button.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("framed");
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
            // Comparing the two conditions tests both directions: the expected button must have
            // the black edge and the other two must not. The button's name is printed on failure.
            QVERIFY2(black == (framed == QLatin1String(name)), name);
        }
    }

    void readOnlyFieldShowsItsCaret()
    {
        QLineEdit *edit = vcl::qt::LineEdit(EditNamed("txtAnswer"));
        // The field is empty and has no focus, so the column must hold nothing dark. Dark pixels
        // found there later can then only come from the caret.
        QCOMPARE(DarkPixelsInCaretColumn(edit), 0);
        // Six presses lead from here over RadioGroup1, RadioGroup2, Calculate, Clear and Exit to
        // txtAnswer.
        Form1->txtAngleC->SetFocus();
        // Tab from angle c: the radio groups and buttons, then the area.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(FocusTarget(), Qt::Key_Tab);
        QCOMPARE(FocusedName(), QStringLiteral("txtAnswer"));
        // QLineEdit on its own draws no caret in a read-only field, so this fails if the extra
        // drawing is lost. The count is left open because it depends on the caret's height.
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
        // The rows and columns below are taken from widget coordinates, which match the image's
        // pixels only when the device pixel ratio is 1.
        const QImage image = widget->grab().toImage();
        // The font's ascent below the top of the contents is the baseline. These captions have no
        // letters reaching below it, so what is dark from there on is the underline.
        const int baseline = widget->contentsRect().top() + widget->fontMetrics().ascent();
        int rows = 0;
        for (int y = baseline; y < image.height(); ++y) {
            int run = 0, longest = 0;
            for (int x = 0; x < image.width(); ++x) {
                // Counts dark pixels standing side by side and starts again at 0 after a light
                // one, so scattered dots do not add up.
                run = qGray(image.pixel(x, y)) < 64 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            // A row counts as underline from four dark pixels in a line: a run of 6 counts, a run
            // of 3 does not. A line two pixels thick would give 2 rows and a missing one 0, and
            // both fail.
            rows += longest >= 4 ? 1 : 0;
        }
        QCOMPARE(rows, 1);
    }

    void radioIndicatorsAreCrisp()
    {
        QRadioButton *button = vcl::qt::ItemButton(Form1->RadioGroup2, 0);
        QStyleOptionButton option;
        // Copies the button's size, state and palette into the option, from which the style works
        // out where the indicator lies.
        option.initFrom(button);
        const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        const QImage image = button->grab().toImage();
        const QPalette &palette = button->palette();
        // The indicator may use these palette colours and no others. Smoothed edges would mix two
        // of them into a shade that is not in the list.
        const QList<QRgb> classic = {palette.dark().color().rgb(),   palette.shadow().color().rgb(),
                                     palette.light().color().rgb(),  palette.midlight().color().rgb(),
                                     palette.base().color().rgb(),   palette.button().color().rgb(),
                                     palette.window().color().rgb(), palette.text().color().rgb()};
        // QRect's bottom and right are the last row and column inside the rectangle, hence <= in
        // both loops.
        for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
            for (int x = indicator.left(); x <= indicator.right(); ++x)
                QVERIFY2(classic.contains(image.pixel(x, y)),
                         qPrintable(QStringLiteral("blended at %1,%2").arg(x).arg(y)));
        }
    }

    // What a screen reader says for each field, and the notice.
    void fieldsAreNamedByTheirCaptions()
    {
        // The names are the label captions without the &: "Side &A" becomes "Side A", while the
        // colon of "Height:" stays.
        const std::pair<vcl::TEdit *, QString> named[] = {{Form1->txtSideA, "Side A"},   {Form1->txtSideB, "Side B"},
                                                          {Form1->txtSideC, "Side C"},   {Form1->txtAngleA, "Angle a"},
                                                          {Form1->txtAngleB, "Angle b"}, {Form1->txtAngleC, "Angle c"},
                                                          {Form1->txtAnswer, "Area"},    {Form1->txtHeight, "Height:"}};
        for (const auto &[field, name] : named) {
            // Qt keeps ownership of the interface, so it is not deleted here.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(vcl::qt::Widget(field));
            QCOMPARE(accessible->text(QAccessible::Name), name);
            // The state is a bit field, and bool() gives both sides of QCOMPARE the same type.
            QCOMPARE(bool(accessible->state().readOnly), field == Form1->txtAnswer || field == Form1->txtHeight);
        }
        // The notice is still hidden at this point, but its role and name must already be
        // available.
        QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(vcl::qt::Widget(Form1->lblRightTriangle));
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("This is a right triangle."));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated .moc has to be included
// after it, as done below; otherwise the program would not link.
int main(int argc, char **argv)
{
    TestMainWindowLook test;
    return RunMainWindowTest(test, argc, argv);
}

#include "MainWindowLookQtTest.moc"
