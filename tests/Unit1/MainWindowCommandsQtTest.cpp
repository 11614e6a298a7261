// The main window's commands on Qt: Calculate, Clear, Exit, and the fields
// as Qt's line edits hold them.

#include "MainWindowQtSupport.h"

// Drives the real window through Qt Test, which finds the private slots by name and runs a slot
// ending in _data first to supply the rows of its namesake. The test functions work on the global
// Form1, which init builds and cleanup destroys around each row, so no row sees text, choices or
// focus left by another. A test sets the mode in RadioGroup2, the base in RadioGroup1 and the
// fields by their place in kAllFields, starts a command, then reads the same controls back.
// Dialogs opened on the way are recorded by a ModalCatcher that has to exist before the command
// starts.
class TestMainWindowCommands : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        vcl::Application->CreateForm(Form1);
        // The help label must already hold real text at creation, not its own component name.
        QCOMPARE(QString::fromStdString(Form1->lblHelp->Caption()).contains("lblHelp"), false);
        Form1->Show();
        // Key events and the focus checks depend on an active window, so a test body must not
        // start before activation.
        QVERIFY(QTest::qWaitForWindowActive(vcl::qt::Window(Form1)));
    }

    void cleanup()
    {
        delete Form1;
        // Form1 is a global that outlives the form; clearing it leaves no dangling pointer between
        // rows.
        Form1 = nullptr;
    }

    // Everything Clear might touch is first moved off its cleared state: text in the eight fields,
    // the notice shown, both choices set and the focus on Exit. That way a check cannot pass
    // merely because a fresh form looks the same.
    void clear()
    {
        for (const char *name : kAllFields)
            EditNamed(name)->SetText("12");
        Form1->lblRightTriangle->Show();
        Form1->RadioGroup2->SetItemIndex(2);
        Form1->RadioGroup1->SetItemIndex(1);
        Form1->cmdExit->SetFocus();
        // Read after the mode is set, so the later comparison is with the guidance as it stood
        // just before Clear.
        const std::string guidance = Form1->lblHelp->Caption();

        Form1->cmdClear->Click();

        for (const char *name : kAllFields)
            QVERIFY2(EditNamed(name)->Text().empty(), name);
        QVERIFY(!Form1->lblRightTriangle->Visible());
        QCOMPARE(FocusedName(), QStringLiteral("txtSideA"));
        QCOMPARE(Form1->RadioGroup2->ItemIndex(), 2);
        QCOMPARE(Form1->RadioGroup1->ItemIndex(), 1);
        QCOMPARE(Form1->lblHelp->Caption(), guidance);
        // Mode 2 takes side A and angles a and b, as the "angles too big" row shows. Angle B
        // staying bold and side B plain means the marking still matches the mode that was kept.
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

    // A value of "how" other than "button" or "menu" ends in the close box branch, so a new way to
    // exit needs its own branch as well as its row. The three ways must have the same result: the
    // application terminated and the window hidden.
    void exit()
    {
        QFETCH(QString, how);
        if (how == "button")
            Form1->cmdExit->Click();
        else if (how == "menu")
            vcl::qt::Action(Form1->mnuFileExit)->trigger();
        else
            vcl::qt::Window(Form1)->close();
        QVERIFY(vcl::Application->Terminated());
        QVERIFY(!Form1->Visible());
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
        // The base moves from 0 to 1, and the height follows the new base: area 3 * 4 / 2 = 6,
        // height 2 * 6 / 4 = 3. On base A it would have been 4.
        QTest::newRow("SSS 3 4 5: right angle, Base B")
            << 0 << QStringList{"3", "4", "5", "", "", ""} << 0
            << QStringList{"3", "4", "5", "36.869897645844", "53.130102354156", "90", "6", "3"} << true << 1;
        // No right angle, so the chosen base stays: the height is 2 * 2.90473750965556 / 4 =
        // 1.45236875482778, measured on side C.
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
        // Index -1 means no radio button is chosen. Calculate then leaves fields, base and notice
        // alone and opens no dialog.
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
        // Input rows carry six entries, the sides and angles; area and height are results, so just
        // the output loop below runs to eight.
        for (int i = 0; i < 6; ++i)
            EditNamed(kAllFields[i])->SetText(input[i].toStdString());
        ModalCatcher catcher;
        // Return goes to whatever holds the focus after the window opens, not to cmdCalculate
        // directly, so these rows also cover the keyboard route to Calculate.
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
        // The German locale is built for this test alone, and the test is skipped where that
        // cannot be done. The object must outlive the inner block, because LOCPATH points into its
        // directory.
        const keskor::testing_support::PrivateLocales locales({{"de_DE", "UTF-8", "de_DE.UTF-8"}});
        if (!locales.available())
            QSKIP("localedef or the locale sources are missing");
        // sendEvent delivers at once and does not take ownership, so one event on the stack can
        // serve for both changes.
        QEvent change(QEvent::LocaleChange);
        {
            const keskor::testing_support::EnvironmentOverride path("LOCPATH", locales.directory().string());
            const keskor::testing_support::EnvironmentOverride comma("LC_ALL", "de_DE.UTF-8");
            // The environment must be switched before this event, since the separator is read
            // again when the event arrives and not at each conversion.
            QCoreApplication::sendEvent(qApp, &change);
            Form1->RadioGroup2->SetItemIndex(0);
            Form1->RadioGroup1->SetItemIndex(0);
            const QStringList input{"1,5", "2", "2,5"};
            for (int i = 0; i < 3; ++i)
                EditNamed(kAllFields[i])->SetText(input[i].toStdString());
            ModalCatcher catcher;
            Form1->cmdCalculate->Click();
            QCOMPARE(catcher.ModalCount(), 0);
            // The sides are 1.5, 2 and 2.5, half of 3 4 5, so the right angle moves the base from
            // A to B. The area is 1.5 * 2 / 2 = 1.5 and the height 2 * 1.5 / 2 = 1.5; a height of
            // 2 would mean the base had stayed at A.
            const QStringList output{"1,5", "2", "2,5", "36,869897645844", "53,130102354156", "90", "1,5", "1,5"};
            for (int i = 0; i < 8; ++i)
                QCOMPARE(QString::fromStdString(EditNamed(kAllFields[i])->Text()), output[i]);
        }
        // Sent after the block has closed, when both overrides are gone; inside it the toolkit
        // would read the German settings again.
        QCoreApplication::sendEvent(qApp, &change);  // back to the suite's own locale
    }

    // A written field shows its text from the first character, caret at the
    // start, whatever was shown or typed there before.
    void longResultsShowFromTheirStart_data()
    {
        QTest::addColumn<QStringList>("input");   // side A, B, C
        QTest::addColumn<QStringList>("fields");  // the long results
        // The angles are a plain 60, but the area is sqrt(3) / 4 * 1e16, about 4.33e15, with
        // enough digits to overrun its field.
        QTest::newRow("SSS 1e8 1e8 1e8") << QStringList{"1e8", "1e8", "1e8"} << QStringList{"txtAnswer"};
        // An almost flat triangle: angles a and b are about 0.0001 radians, or 0.0057 degrees, and
        // the area is about 0.0001, so their texts are long.
        QTest::newRow("SSS 1 1 1.99999999")
            << QStringList{"1", "1", "1.99999999"} << QStringList{"txtAngleA", "txtAngleB", "txtAnswer"};
    }

    // The first listed field is scrolled to its end beforehand, so that a result written without
    // resetting the view would show up. Caret position and scroll offset are checked separately,
    // because a caret at 0 does not prove that the painted text has moved back.
    void longResultsShowFromTheirStart()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, fields);
        Form1->RadioGroup2->SetItemIndex(0);
        for (int i = 0; i < 3; ++i)
            EditNamed(kAllFields[i])->SetText(input[i].toStdString());
        QLineEdit *first = vcl::qt::LineEdit(EditNamed(fields.front()));
        first->setText(QString(40, QLatin1Char('7')));  // scrolled to its end
        // QLineEdit settles its horizontal scroll when it paints, so grabbing forces the scrolled
        // state to exist before Calculate runs.
        first->grab();
        Form1->cmdCalculate->Click();
        for (const QString &name : fields) {
            QLineEdit *edit = vcl::qt::LineEdit(EditNamed(name));
            // A text that fits the field could not be scrolled, and the checks below would then
            // prove nothing.
            QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) > edit->contentsRect().width(),
                     qPrintable(name + " holds a short text: " + edit->text()));
            QCOMPARE(edit->cursorPosition(), 0);
            edit->grab();  // lays the text out as painted
            // The caret is at position 0, so its rectangle shows where the first character is
            // drawn. Within 6 pixels of the left edge means no scroll; a scrolled text would put
            // it further left, so the position check goes with it.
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
        // The sample is 21 characters long: sign, 15 digits, point and a four-character exponent.
        // The limit must be larger, or a result of that size would be cut.
        QVERIFY(kFieldMaxLength > int(std::strlen("-1.79769313486232E308")));
        // The letter takes two bytes in UTF-8 but one QChar, so the comparison below shows that
        // the limit counts characters, not bytes. The digits and the combining accent at the tail
        // lie far beyond the limit and must not get in.
        QApplication::clipboard()->setText(QString(40000, QChar(0x05D0)) + QStringLiteral("1a\u0301"));
        Form1->txtSideB->SetFocus();
        QTest::keyClick(FocusTarget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(Form1->txtSideB->Text()), QString(kFieldMaxLength, QChar(0x05D0)));
        QTest::keyClicks(FocusTarget(), QStringLiteral("12"));
        QCOMPARE(QString::fromStdString(Form1->txtSideB->Text()).size(), kFieldMaxLength);
        // A number typed up to the limit is taken whole.
        const QString digits = QStringLiteral("1") + QString(kFieldMaxLength - 1, QLatin1Char('0'));
        Form1->txtSideA->SetFocus();
        QTest::keyClicks(FocusTarget(), digits);
        QCOMPARE(QString::fromStdString(Form1->txtSideA->Text()), digits);
    }

    void calculateRejections_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("focus");
        // Marks a row whose dialog position is not compared. In the same way an empty caption
        // means no dialog at all, and an empty focus means cmdCalculate keeps it.
        const QPoint centred(-1, -1);
        // The boundary case 1 + 2 = 3: a flat triangle is refused too.
        QTest::newRow("not a triangle") << 0 << QStringList{"1", "2", "3", "", "", ""} << "Error"
                                        << "That is not a real triangle!" << QPoint(338, 221) << "";
        // 100 + 80 = 180 leaves nothing for the third angle.
        QTest::newRow("angles too big") << 2 << QStringList{"1", "", "", "100", "80", ""} << "Error"
                                        << "Those angles are too big!" << QPoint(338, 221) << "";
        // sin(b) = 2 * sin(60) / 1 = 1.732..., which no angle has.
        QTest::newRow("sine above one") << 1 << QStringList{"1", "2", "", "60", "", ""} << "Error"
                                        << "I cannot solve this triangle! --> Sin(b)=1.73205080756888"
                                        << QPoint(308, 221) << "";
        // sin(b) = 1.9 * sin(150) / 1 = 0.95 is a valid sine, so the previous check does not catch
        // this row. The obtuse angle would lie opposite the shorter side, which no triangle
        // allows.
        QTest::newRow("obtuse angle on the shorter side") << 1 << QStringList{"1", "1.9", "", "150", "", ""} << "Error"
                                                          << "That is not a real triangle!" << QPoint(308, 221) << "";
        QTest::newRow("not a number") << 0 << QStringList{"abc", "4", "5", "", "", ""} << "Keskor"
                                      << "'abc' is not a valid floating point value." << centred << "";
        // A missing input is not reported by a dialog; the focus moves to the empty field instead.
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
        // Gives the focus a known place, so both outcomes can be told apart: staying on the button
        // or moving to the empty field.
        Form1->cmdCalculate->SetFocus();

        ModalCatcher catcher;
        Form1->cmdCalculate->Click();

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
        // The angles depend on ratios of the sides and come out as 60, but the area would be about
        // 0.43e400, beyond the largest double of about 1.8e308. Area and height therefore keep
        // "old".
        QTest::newRow("area overflows") << 0 << QStringList{"1e200", "1e200", "1e200", "", "", ""}
                                        << QStringList{"1e200", "1e200", "1e200", "60", "60", "60", "old", "old"}
                                        << "Keskor"
                                        << "Floating point overflow." << centred;
        // sin(b) = 2 * sin(90) / 2 = 1 gives b = 90, so angle c is just a rounding remainder and
        // side C is 2 * sin(c), about 2.45e-16. Six fields are written before the triangle is
        // refused.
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
        // A recognisable text in the two result fields shows that they were not reached, neither
        // written nor emptied.
        Form1->txtAnswer->SetText("old");
        Form1->txtHeight->SetText("old");

        QStringList shownWhileOpen;
        // The callback runs while the dialog is open and copies the fields at that moment; the
        // loop after the click reads them again once it has closed. The list is captured by
        // reference, so it is declared before the catcher.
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
        QCOMPARE(shownWhileOpen, output);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(QString::fromStdString(EditNamed(kAllFields[i])->Text()), output[i]);
        QVERIFY(!Form1->lblRightTriangle->Visible());
        QVERIFY(!vcl::Application->Terminated());
    }
};

int main(int argc, char **argv)
{
    // The object holds no window of its own; forms are created later, in init, once the run is
    // under way.
    TestMainWindowCommands test;
    return RunMainWindowTest(test, argc, argv);
}

#include "MainWindowCommandsQtTest.moc"
