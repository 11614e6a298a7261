// What a screen reader is told about the layer's controls, read through Qt's
// accessibility interfaces: a caption names the field it focuses, a label
// with a click handler is a link that can be pressed, and a label that
// names nothing and that the program hides and shows is a notice; a free
// text rewritten while the user makes a choice describes that choice; a
// field reports its whole text, selection and attribute runs.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <utility>

#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/qt/QtAccess.h"

namespace {

// The first field has a caption linked to it and the second has none, so a test can tell a name
// that comes from the link from one that appears anyway. The free text is linked to neither.
class TTestForm final : public vcl::TForm {
public:
    explicit TTestForm(vcl::TComponent *owner) : vcl::TForm(owner)
    {
        SetCaption("Test");
        SetClientSize(300, 200);
        first = vcl::Create<vcl::TEdit>(this);
        first->SetBounds(64, 8, 100, 21);
        second = vcl::Create<vcl::TEdit>(this);
        second->SetBounds(64, 40, 100, 21);
        caption = vcl::Create<vcl::TStaticText>(this);
        caption->SetBounds(8, 8, 49, 17);
        caption->SetCaption("Side &A");
        caption->SetFocusControl(first);
        text = vcl::Create<vcl::TLabel>(this);
        text->SetBounds(8, 80, 200, 17);
        text->SetCaption("Enter:\r\nSide A");
        choice = vcl::Create<vcl::TRadioGroup>(this);
        choice->SetBounds(8, 110, 120, 60);
        choice->SetItems({"One", "Two"});
        // Starts on the first item so that choosing the second one later is a real change.
        choice->SetItemIndex(0);
    }

    vcl::TEdit *first;
    vcl::TEdit *second;
    vcl::TStaticText *caption;
    vcl::TLabel *text;
    vcl::TRadioGroup *choice;
};

// Qt owns and caches the interface, so the caller must not delete it. The same widget gives the
// same pointer, which is what lets the tests compare interfaces directly.
QAccessibleInterface *Accessible(const vcl::TControl *control)
{
    return QAccessible::queryAccessibleInterface(vcl::qt::Widget(control));
}

QString Name(const vcl::TControl *control)
{
    return Accessible(control)->text(QAccessible::Name);
}

// Asks the label's interface for the objects it labels and keeps the interfaces, dropping the
// relation flags. An empty list means that the label names nothing.
QList<QAccessibleInterface *> Labelled(const vcl::TControl *label)
{
    QList<QAccessibleInterface *> fields;
    for (const auto &[other, relation] : Accessible(label)->relations(QAccessible::Labelled))
        fields.append(other);
    return fields;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row. A fresh form matters
    // because a label that was once hidden keeps its role as a notice.
    void init()
    {
        vcl::Application->CreateForm(form_);
        form_->Show();
        // Focus and on-screen positions need a window that is really exposed, so the tests wait
        // for it here.
        QVERIFY(QTest::qWaitForWindowExposed(vcl::qt::Window(form_)));
    }

    void cleanup()
    {
        delete form_;
        form_ = nullptr;
    }

    void captionNamesItsField()
    {
        QCOMPARE(Accessible(form_->caption)->role(), QAccessible::StaticText);
        // The ampersand only marks the accelerator and must not be read out.
        QCOMPARE(Name(form_->caption), QStringLiteral("Side A"));
        QCOMPARE(Name(form_->first), QStringLiteral("Side A"));
        QCOMPARE(Labelled(form_->caption), QList<QAccessibleInterface *>{Accessible(form_->first)});
        QCOMPARE(Name(form_->second), QString());

        // The field's name follows the caption as it changes, with no new link made.
        form_->caption->SetCaption("Side &B");
        QCOMPARE(Name(form_->first), QStringLiteral("Side B"));

        // Linked to another field, the caption names that one instead.
        form_->caption->SetFocusControl(form_->second);
        // The old field must lose its name when the link moves, or two fields would be announced
        // alike.
        QCOMPARE(Name(form_->first), QString());
        QCOMPARE(Name(form_->second), QStringLiteral("Side B"));
        QCOMPARE(Labelled(form_->caption), QList<QAccessibleInterface *>{Accessible(form_->second)});

        form_->caption->SetFocusControl(nullptr);
        QCOMPARE(Name(form_->second), QString());
        QVERIFY(Labelled(form_->caption).isEmpty());
    }

    void freeTextReadsAsItsLines()
    {
        QCOMPARE(Accessible(form_->text)->role(), QAccessible::StaticText);
        // The caption's line break of two characters becomes a single newline in the name.
        QCOMPARE(Name(form_->text), QStringLiteral("Enter:\nSide A"));
        QVERIFY(Labelled(form_->text).isEmpty());
        QVERIFY(Accessible(form_->text)->actionInterface()->actionNames().isEmpty());
    }

    void clickableLabelIsALinkThatCanBePressed()
    {
        int clicks = 0;
        // The handler is set before the interface is asked for its role, since the handler is what
        // makes the label a link.
        form_->text->OnClick = [&clicks](vcl::TComponent *) { ++clicks; };
        QAccessibleInterface *link = Accessible(form_->text);
        QCOMPARE(link->role(), QAccessible::Link);
        QAccessibleActionInterface *actions = link->actionInterface();
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 0);  // from the event loop, not inside the assistive tool's call
        // Runs the event loop until the press that was put off has been delivered.
        QTRY_COMPARE(clicks, 1);
    }

    void labelShownAndHiddenByTheProgramIsANotice_data()
    {
        QTest::addColumn<bool>("namesField");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("role");
        QTest::newRow("free text, hidden and shown again") << false << true << int(QAccessible::Notification);
        QTest::newRow("free text, always shown") << false << false << int(QAccessible::StaticText);
        // Hiding alone doesn't decide the role: a label that names a field stays static text.
        QTest::newRow("a field's caption, hidden and shown") << true << true << int(QAccessible::StaticText);
    }

    void labelShownAndHiddenByTheProgramIsANotice()
    {
        QFETCH(bool, namesField);
        QFETCH(bool, hidden);
        QFETCH(int, role);
        // The cast gives both branches a common type; the two label classes are otherwise
        // unrelated pointers to the conditional operator.
        vcl::TCustomLabel *label = namesField ? static_cast<vcl::TCustomLabel *>(form_->caption) : form_->text;
        if (hidden) {
            label->Hide();
            label->Show();
        }
        QCOMPARE(int(Accessible(label)->role()), role);
        // Every row ends with the label on screen, so a notice must not be left marked invisible.
        QVERIFY(!Accessible(label)->state().invisible);
    }

    // A free text rewritten while the user makes a choice is read with the
    // checked radio button that has the focus, as its description; with
    // anything else focused, or as a field's caption, it describes nothing.
    void rewrittenTextDescribesTheChoiceWithTheFocus_data()
    {
        QTest::addColumn<bool>("onChoice");
        QTest::addColumn<bool>("namesField");
        QTest::addColumn<QString>("description");
        // The lines are joined into one sentence: a space follows the line that ends in a colon,
        // and a comma goes between the others.
        QTest::newRow("free text, a choice focused") << true << false << QStringLiteral("Enter: Side B, Angle a");
        QTest::newRow("free text, a field focused") << false << false << QString();
        QTest::newRow("a field's caption, a choice focused") << true << true << QString();
    }

    void rewrittenTextDescribesTheChoiceWithTheFocus()
    {
        QFETCH(bool, onChoice);
        QFETCH(bool, namesField);
        QFETCH(QString, description);
        // The same index is selected below, so the button that gets the focus is also the checked
        // one.
        QWidget *button = vcl::qt::ItemButton(form_->choice, 1);
        QWidget *focus = onChoice ? button : vcl::qt::FocusWidget(form_->second);
        vcl::TCustomLabel *label = namesField ? static_cast<vcl::TCustomLabel *>(form_->caption) : form_->text;
        form_->choice->SetItemIndex(1);
        focus->setFocus();
        // The focus has to arrive before the caption changes, because the description depends on
        // where it is at the rewrite.
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        label->SetCaption("Enter:\r\nSide B\r\nAngle a");
        QTRY_COMPARE(button->accessibleDescription(), description);
        // Where no description is expected, the check above passes at once. Waiting a little and
        // comparing again catches one that is set late, or one that doesn't last.
        QTest::qWait(20);
        QCOMPARE(button->accessibleDescription(), description);
        QCOMPARE(vcl::qt::FocusWidget(form_->second)->accessibleDescription(), QString());
    }

    // A screen reader speaks a focused field's line from its attribute runs
    // and its selection: both must reach the last character.
    void fieldReportsItsWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("two digits") << "90" << false;
        QTest::newRow("a long result") << "36.869897645844" << false;
        QTest::newRow("one digit, read-only") << "6" << true;
        // At 21 characters this may not fit the field's 100 pixels, which is why the position
        // checks below ask whether a character is in sight.
        QTest::newRow("the longest result") << "-1.79769313486232E308" << true;
    }

    void fieldReportsItsWholeText()
    {
        QFETCH(QString, text);
        QFETCH(bool, readOnly);
        form_->first->SetText(text.toStdString());
        form_->first->SetReadOnly(readOnly);
        form_->first->SetFocus();
        // Gives the selection checks a known range: the whole text.
        vcl::qt::LineEdit(form_->first)->selectAll();
        QAccessibleInterface *field = Accessible(form_->first);
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(field->state().readOnly, readOnly);
        QCOMPARE(field->state().editable, !readOnly);
        QAccessibleTextInterface *textual = field->textInterface();
        QVERIFY(textual);
        const int length = static_cast<int>(text.size());
        QCOMPARE(textual->characterCount(), length);
        QCOMPARE(textual->text(0, length), text);

        QCOMPARE(textual->selectionCount(), 1);
        // Start from values that no valid answer has, so a call that writes nothing is noticed.
        int start = -1, end = -1;
        textual->selection(0, &start, &end);
        // The end is one past the last character: "90" must report 0 to 2.
        QCOMPARE(std::pair(start, end), std::pair(0, length));
        QCOMPARE(textual->text(start, end), text);

        // Every offset must report the same single run. For "90", offsets 0 and 1 both give 0 to
        // 2; a run ending at 1 would leave the last digit unspoken.
        for (int offset = 0; offset < length; ++offset) {
            textual->attributes(offset, &start, &end);
            QVERIFY2(start <= offset && offset < end && start == 0 && end == length,
                     qPrintable(QStringLiteral("run at %1: %2-%3").arg(offset).arg(start).arg(end)));
        }
        QCOMPARE(textual->textAtOffset(0, QAccessible::LineBoundary, &start, &end), text);

        // Each character has its place on screen, left to right; one in
        // sight is found again there.
        QWidget *widget = vcl::qt::Widget(form_->first);
        // Character places are in screen coordinates, so the widget's own rectangle is moved there
        // before they are compared.
        const QRect inSight(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        int previous = -1;
        for (int offset = 0; offset < length; ++offset) {
            const QRect place = textual->characterRect(offset);
            QVERIFY(place.width() > 0 && place.left() > previous);
            previous = place.left();
            // A character scrolled out of the field still has a place, but that point is outside
            // the widget, so looking it up is skipped.
            if (inSight.contains(place.center()))
                QCOMPARE(textual->offsetAtPoint(place.center()), offset);
        }

        textual->removeSelection(0);
        QCOMPARE(textual->selectionCount(), 0);
        // Leaves out the first character, so "90" selects "0". With the single digit "6" the range
        // is empty, and so is the expected text.
        textual->setSelection(0, 1, length);
        QCOMPARE(vcl::qt::LineEdit(form_->first)->selectedText(), text.mid(1));
    }

    void readOnlyFieldRefusesEditsFromAssistiveTools()
    {
        form_->first->SetText("6");
        QAccessibleEditableTextInterface *editable = Accessible(form_->first)->editableTextInterface();
        QVERIFY(editable);
        // While the field is writable the edit goes through, which shows that the later refusals
        // come from the read-only state and not from a dead interface.
        editable->insertText(1, QStringLiteral("0"));
        QCOMPARE(form_->first->Text(), "60");
        form_->first->SetReadOnly(true);
        // The interface was fetched before the field became read-only, so the state has to be
        // checked at each edit. Replacing a range and setting the whole value are separate ways
        // in, and both must be refused.
        editable->replaceText(0, 2, QStringLiteral("7"));
        Accessible(form_->first)->setText(QAccessible::Value, QStringLiteral("8"));
        QCOMPARE(form_->first->Text(), "60");
    }

private:
    TTestForm *form_ = nullptr;
};

int main(int argc, char **argv)
{
    // Written out instead of using Qt Test's own main so that the toolkit creates the application
    // object. It must exist before init() creates the first form, and it outlives the test object.
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "ToolkitAccessibilityTest.moc"
