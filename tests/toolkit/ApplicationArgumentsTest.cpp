// The program reads no command-line arguments: Qt's own options, given to
// the program, change nothing either.

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "toolkit/Forms.h"
#include "toolkit/qt/QtAccess.h"

namespace {

class TTestForm final : public vcl::TForm {
public:
    explicit TTestForm(vcl::TComponent *owner) : vcl::TForm(owner)
    {
        SetCaption("Keskor");
        SetClientSize(120, 80);
    }
};

}  // namespace

class TestApplicationArguments : public QObject {
    Q_OBJECT

private slots:
    void qtOptionsAreNotTaken()
    {
        // Qt's -reverse would have made this RightToLeft for the whole application, so it is
        // checked before any form exists.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        TTestForm *form = nullptr;
        vcl::Application->CreateForm(form);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(vcl::qt::Window(form)));
        // Had Qt taken -qwindowtitle, this first window would be titled Foo instead of its
        // caption.
        QCOMPARE(vcl::qt::Window(form)->windowHandle()->title(), QStringLiteral("Keskor"));
        QCOMPARE(vcl::qt::Window(form)->layoutDirection(), Qt::LeftToRight);
        delete form;
    }
};

int main(int argc, char **argv)
{
    // What a user could type after the program's name.
    char reverse[] = "-reverse";
    char title[] = "-qwindowtitle";
    char foo[] = "Foo";
    // Shaped like a real argv: four entries and a closing null that the count leaves out. The
    // arrays are locals declared before the application, so they outlive it.
    char *programArgv[] = {argv[0], reverse, title, foo, nullptr};
    int programArgc = 4;
    vcl::TApplication application(programArgc, programArgv);
    vcl::Application->Initialize();
    TestApplicationArguments test;
    // The test runner gets the real command line; only the toolkit sees the made-up one.
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationArgumentsTest.moc"
