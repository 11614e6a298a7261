// What a screen reader is told about the layer's controls, read through Qt's
// accessibility interfaces: a caption names the field it focuses, a label
// with a click handler is a link that can be pressed, and a label that
// names nothing and that the program hides and shows is a notice.

#include <QAccessible>
#include <QTest>

#include "Forms.h"
#include "QtAccess.h"
#include "StdCtrls.h"

namespace {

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
    }

    vcl::TEdit *first;
    vcl::TEdit *second;
    vcl::TStaticText *caption;
    vcl::TLabel *text;
};

QAccessibleInterface *Accessible(const vcl::TControl *control)
{
    return QAccessible::queryAccessibleInterface(vcl::qt::Widget(control));
}

QString Name(const vcl::TControl *control)
{
    return Accessible(control)->text(QAccessible::Name);
}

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
    void init()
    {
        vcl::Application->CreateForm(form_);
        form_->Show();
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
        QCOMPARE(Name(form_->caption), QStringLiteral("Side A"));
        QCOMPARE(Name(form_->first), QStringLiteral("Side A"));
        QCOMPARE(Labelled(form_->caption), QList<QAccessibleInterface *>{Accessible(form_->first)});
        QCOMPARE(Name(form_->second), QString());

        form_->caption->SetCaption("Side &B");
        QCOMPARE(Name(form_->first), QStringLiteral("Side B"));

        // Linked to another field, the caption names that one instead.
        form_->caption->SetFocusControl(form_->second);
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
        QCOMPARE(Name(form_->text), QStringLiteral("Enter:\nSide A"));
        QVERIFY(Labelled(form_->text).isEmpty());
        QVERIFY(Accessible(form_->text)->actionInterface()->actionNames().isEmpty());
    }

    void clickableLabelIsALinkThatCanBePressed()
    {
        int clicks = 0;
        form_->text->OnClick = [&clicks](vcl::TComponent *) { ++clicks; };
        QAccessibleInterface *link = Accessible(form_->text);
        QCOMPARE(link->role(), QAccessible::Link);
        QAccessibleActionInterface *actions = link->actionInterface();
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 0);  // from the event loop, not inside the assistive tool's call
        QTRY_COMPARE(clicks, 1);
    }

    void labelShownAndHiddenByTheProgramIsANotice_data()
    {
        QTest::addColumn<bool>("namesField");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("role");
        QTest::newRow("free text, hidden and shown again") << false << true << int(QAccessible::Notification);
        QTest::newRow("free text, always shown") << false << false << int(QAccessible::StaticText);
        QTest::newRow("a field's caption, hidden and shown") << true << true << int(QAccessible::StaticText);
    }

    void labelShownAndHiddenByTheProgramIsANotice()
    {
        QFETCH(bool, namesField);
        QFETCH(bool, hidden);
        QFETCH(int, role);
        vcl::TCustomLabel *label = namesField ? static_cast<vcl::TCustomLabel *>(form_->caption) : form_->text;
        if (hidden) {
            label->Hide();
            label->Show();
        }
        QCOMPARE(int(Accessible(label)->role()), role);
        QVERIFY(!Accessible(label)->state().invisible);
    }

private:
    TTestForm *form_ = nullptr;
};

int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "ToolkitAccessibilityTest.moc"
