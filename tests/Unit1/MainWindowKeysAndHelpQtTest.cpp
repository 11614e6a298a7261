// The main window's keys and help on Qt: Tab, Enter, Esc, the accelerators
// and shortcuts as Qt delivers them, and the help window.

#include "MainWindowQtSupport.h"

// Sends key events to the Qt widgets behind the main window and checks which button handler ran,
// where the focus went and whether the help window opened. Qt Test runs init before and cleanup
// after each test function and each of its data rows, so a case starts with a new, active Form1. A
// slot ending in _data builds the rows that the slot of the same name fetches. The Application
// object outlives the forms, so a test that changes its help file has to put it back.
class TestMainWindowKeysAndHelp : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Has to come first, since it fills the global Form1 that the lines below and the tests
        // use.
        vcl::Application->CreateForm(Form1);
        // Finding the control's own name in the caption would mean that creating the form had not
        // yet put the guidance text there.
        QCOMPARE(QString::fromStdString(Form1->lblHelp->Caption()).contains("lblHelp"), false);
        Form1->Show();
        // Focus and shortcuts depend on the window being active. If the wait times out, the check
        // fails and Qt Test skips the test function.
        QVERIFY(QTest::qWaitForWindowActive(vcl::qt::Window(Form1)));
    }

    void cleanup()
    {
        // Cleared after the delete, so that Form1 does not point at a dead form between two cases.
        delete Form1;
        Form1 = nullptr;
    }

    void tabCycle()
    {
        // Starts after txtSideA, which holds the focus at first, and ends with it, so thirteen
        // presses prove that the cycle closes. The two read-only fields are stops as well.
        const QStringList expected = {"txtSideB",    "txtSideC",    "txtAngleA",    "txtAngleB", "txtAngleC",
                                      "RadioGroup1", "RadioGroup2", "cmdCalculate", "cmdClear",  "cmdExit",
                                      "txtAnswer",   "txtHeight",   "txtSideA"};
        // With an item other than the first chosen, the group must still be a single stop: the
        // list names it once.
        Form1->RadioGroup1->SetItemIndex(1);
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            // FocusTarget is asked again for each press, because the press before has moved the
            // focus.
            QTest::keyClick(FocusTarget(), Qt::Key_Tab);
            seen << FocusedName();
        }
        QCOMPARE(seen, expected);
    }

    // Enter, Esc and the accelerators, with the three buttons' handlers
    // replaced by recorders so that only the key rule is under test.
    void keys_data()
    {
        // Here focus is where the key is sent, pressed is what the recorders must have logged (""
        // for no button), and focusAfter is where the focus must end up.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("focusAfter");
        // QFETCH needs exactly the type the column was added with, so keys and modifiers are
        // turned into int here and back again in keys().
        const int none = Qt::NoModifier;
        const int alt = Qt::AltModifier;
        QTest::newRow("Enter in a field") << "txtSideB" << int{Qt::Key_Return} << none << "Calculate"
                                          << "txtSideB";
        // The keypad key has its own code and carries KeypadModifier, so a rule that accepted
        // Enter only without modifiers would miss it.
        QTest::newRow("keypad Enter in a field")
            << "txtSideA" << int{Qt::Key_Enter} << int{Qt::KeypadModifier} << "Calculate"
            << "txtSideA";
        QTest::newRow("Enter in a read-only field") << "txtAnswer" << int{Qt::Key_Return} << none << "Calculate"
                                                    << "txtAnswer";
        QTest::newRow("Enter on a radio group") << "RadioGroup2" << int{Qt::Key_Return} << none << "Calculate"
                                                << "RadioGroup2";
        QTest::newRow("Enter on Calculate") << "cmdCalculate" << int{Qt::Key_Return} << none << "Calculate"
                                            << "cmdCalculate";
        // A focused button takes Enter for itself, ahead of the default button Calculate.
        QTest::newRow("Enter on Clear") << "cmdClear" << int{Qt::Key_Return} << none << "Clear"
                                        << "cmdClear";
        QTest::newRow("Enter on Exit") << "cmdExit" << int{Qt::Key_Return} << none << "Exit"
                                       << "cmdExit";
        QTest::newRow("Shift+Enter") << "txtSideA" << int{Qt::Key_Return} << int{Qt::ShiftModifier} << ""
                                     << "txtSideA";
        QTest::newRow("Esc in a field") << "txtSideC" << int{Qt::Key_Escape} << none << "Clear"
                                        << "txtSideC";
        // Esc differs from Enter here: it presses Clear even while another button has the focus.
        QTest::newRow("Esc on Exit") << "cmdExit" << int{Qt::Key_Escape} << none << "Clear"
                                     << "cmdExit";
        QTest::newRow("Ctrl+Esc") << "txtSideA" << int{Qt::Key_Escape} << int{Qt::ControlModifier} << ""
                                  << "txtSideA";
        // A button's accelerator presses the button but leaves the focus where it was.
        QTest::newRow("Alt+U") << "txtSideA" << int{Qt::Key_U} << alt << "Calculate"
                               << "txtSideA";
        QTest::newRow("Alt+L") << "txtAngleA" << int{Qt::Key_L} << alt << "Clear"
                               << "txtAngleA";
        QTest::newRow("Alt+X") << "txtSideA" << int{Qt::Key_X} << alt << "Exit"
                               << "txtSideA";
        // A label's accelerator presses nothing and moves the focus to the field beside the label.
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
        // Where no text can be typed, the letter works as an accelerator without Alt. The rows for
        // fields below show the limit: there a bare letter presses nothing, even if the field is
        // read-only.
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
        // Handlers append to the log, so a button pressed twice would give "ClearClear" and fail
        // the comparison.
        QString log;
        Form1->cmdCalculate->OnClick = [&](vcl::TComponent *) { log += "Calculate"; };
        Form1->cmdClear->OnClick = [&](vcl::TComponent *) { log += "Clear"; };
        Form1->cmdExit->OnClick = [&](vcl::TComponent *) { log += "Exit"; };
        // Neither group is left on its first item, so the focus checks below can tell the chosen
        // item from the first one.
        Form1->RadioGroup1->SetItemIndex(2);
        Form1->RadioGroup2->SetItemIndex(1);
        ControlNamed(focus)->SetFocus();
        QCOMPARE(FocusedName(), focus);

        QTest::keyClick(FocusTarget(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(log, pressed);
        QCOMPARE(FocusedName(), focusAfter);
        // FocusedName gives only the group, so the Qt widget is compared too: Alt+S must land on
        // item 2, the chosen one.
        if (focusAfter == "RadioGroup1")
            QCOMPARE(vcl::qt::Window(Form1)->focusWidget(), vcl::qt::ItemButton(Form1->RadioGroup1, 2));
        if (focusAfter == "RadioGroup2")
            QCOMPARE(vcl::qt::Window(Form1)->focusWidget(), vcl::qt::ItemButton(Form1->RadioGroup2, 1));
        QVERIFY(!vcl::Application->Terminated());
    }

    void ctrlXInFieldExitsInsteadOfCutting()
    {
        Form1->txtSideA->SetText("abc");
        Form1->txtSideA->SetFocus();
        // Cut removes only selected text. Without the selection the text would survive a cut too,
        // and the last check would prove nothing.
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
        // With no help window open beforehand, the one found later must come from this row's key
        // or menu command.
        QVERIFY(!HelpWindowOf());
        ControlNamed(focus)->SetFocus();
        if (how == "F1")
            QTest::keyClick(FocusTarget(), Qt::Key_F1);
        else
            vcl::qt::Action(Form1->mnuHelpContents)->trigger();
        vcl::qt::HelpWindow *help = HelpWindowOf();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY2(help->CurrentContext() == 1u, help->Message().c_str());
        QVERIFY(help->Text().find("Keskor") != std::string::npos);
    }

    void helpWindowTitle_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("the help file") << "KESKOR.HLP";
        QTest::newRow("no help file") << "NO-SUCH-FILE.HLP";
    }

    void helpWindowTitle()
    {
        QFETCH(QString, file);
        vcl::Application->SetHelpFile(file.toStdString());
        QTest::keyClick(FocusTarget(), Qt::Key_F1);
        // Restored before the checks, because a failing check returns at once and would leave the
        // wrong file set for later tests.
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
        // The keys go straight to this field, since the focus may lie in the notice while it is
        // open.
        QWidget *field = vcl::qt::LineEdit(Form1->txtSideA);
        ModalCatcher catcher([&](QWidget *) {
            // Each key would leave a trace if it got through: program end, help window, Calculate,
            // Clear twice, focus on txtSideB, and a 7 in the field. The checks after the notice
            // look for each of these.
            QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_F1);
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Escape);
            QTest::keyClick(field, Qt::Key_L, Qt::AltModifier);
            QTest::keyClick(field, Qt::Key_B, Qt::AltModifier);
            QTest::keyClick(field, Qt::Key_7);
        });
        Form1->ShowErrorNotice("That is not a real triangle!", 110);
        // Shows that the notice did appear; otherwise the empty log would mean nothing.
        QCOMPARE(catcher.ModalCount(), 1);
        QCOMPARE(log, QString());
        QVERIFY(!vcl::Application->Terminated());
        QVERIFY(!HelpWindowOf());
        QCOMPARE(FocusedName(), QStringLiteral("txtSideA"));
        QVERIFY(Form1->txtSideA->Text().empty());

        // Once the notice is closed the window answers again.
        QTRY_COMPARE(QApplication::activeWindow(), vcl::qt::Window(Form1));
        // The log was empty until now, so this press also proves that the recorders were
        // connected.
        QTest::keyClick(FocusTarget(), Qt::Key_Escape);
        QCOMPARE(log, QStringLiteral("Clear"));
    }
};

int main(int argc, char **argv)
{
    TestMainWindowKeysAndHelp test;
    return RunMainWindowTest(test, argc, argv);
}

#include "MainWindowKeysAndHelpQtTest.moc"
