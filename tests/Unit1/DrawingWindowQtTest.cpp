// The drawing window on Qt: the picture QPainter makes of a right, an obtuse
// (height outside), a flat and a thin triangle, compared with the kept
// pictures; the focus staying in the main window; the text alternative as
// the picture's accessible description, and the picture taking the focus
// when its window is activated; Save As through Qt's file dialog.

#include <QAccessible>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ModalCatcher.h"

#include "MainWindowQtSupport.h"
#include "toolkit/PaintBox.h"

#ifndef KESKOR_DRAWINGS_DIR
#error "KESKOR_DRAWINGS_DIR names the kept pictures' folder"
#endif

// Runs the drawing window on real Qt widgets and checks focus, accessibility, clipboard, saved
// files and pixels. One main window is made before the first test slot and deleted after the last,
// so fields, mode, base and the drawing window carry over from slot to slot. Each test therefore
// opens the drawing window through the menu and enters its own triangle with Calculate. Focus and
// sizes settle only as events are handled, hence the many polling checks. The picture tests grab
// the widget and hand the image to an outside comparison program.
class TestDrawingWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        vcl::Application->CreateForm(Form1);
        Form1->Show();
        // The focus checks depend on this: Qt reports no focus widget while none of the program's
        // windows is active.
        QVERIFY(QTest::qWaitForWindowActive(vcl::qt::Window(Form1)));
    }

    void cleanupTestCase()
    {
        delete Form1;
        // Cleared so that nothing later can follow a pointer to the deleted form.
        Form1 = nullptr;
    }

    void staysBehindTheFocusAndDescribesThePicture()
    {
        Form1->txtSideA->SetFocus();
        QTRY_COMPARE(QApplication::focusWidget(), vcl::qt::FocusWidget(Form1->txtSideA));
        Form1->mnuViewDrawing->Click();
        QVERIFY(Form1->frmDrawing && Form1->frmDrawing->Visible());
        QWidget *picture = vcl::qt::Widget(Form1->frmDrawing->PaintBox1);
        QVERIFY(QTest::qWaitForWindowExposed(picture->window()));
        // Checked only after the new window is exposed, because mapping it can move the
        // activation. The check polls, which allows for the focus leaving and coming back.
        QTRY_COMPARE(QApplication::focusWidget(), vcl::qt::FocusWidget(Form1->txtSideA));
        QCOMPARE(picture->window()->windowTitle(), QStringLiteral("Keskor Drawing"));

        Calculate(0, "3", "4", "5");
        QVERIFY(picture->accessibleDescription().startsWith(QStringLiteral("Triangle with side A 3, side B 4")));
        // Lets pending events run, so a late focus change would be seen. A polling check would
        // pass at once, before such a change arrived.
        QTest::qWait(50);
        QCOMPARE(QApplication::focusWidget(), vcl::qt::FocusWidget(Form1->txtSideA));
        Form1->mnuViewDrawing->Click();  // again: to the front
        QTRY_COMPARE(QApplication::focusWidget(), vcl::qt::FocusWidget(Form1->txtSideA));
        Form1->cmdClearClick(nullptr);
        QCOMPARE(picture->accessibleDescription(), QStringLiteral("Nothing to draw: the fields are empty."));
    }

    // A screen reader reads what has the focus: the picture takes it when
    // the user moves to its window, and reads as an image.
    void pictureTakesTheFocusWhenItsWindowIsActivated()
    {
        Form1->mnuViewDrawing->Click();
        Calculate(0, "3", "4", "5");
        QWidget *picture = vcl::qt::Widget(Form1->frmDrawing->PaintBox1);
        QCOMPARE(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
        // Later than a platform's own activation of a window it maps, which
        // goes back to the main window.
        QTest::qWait(600);
        picture->window()->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), picture);
        vcl::qt::Window(Form1)->activateWindow();
        // The focus widget may be null while the activation moves between windows, so it is tested
        // before its window is asked for.
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == vcl::qt::Window(Form1));
    }

    void copyGivesTheImageAndTheSvg()
    {
        Form1->mnuViewDrawing->Click();
        Calculate(1, "3", "4", "5");
        Form1->frmDrawing->mnuEditCopy->Click();
        // The same clipboard entry must offer both the image and the SVG, so that the receiving
        // program can choose.
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasImage());
        const QImage image = qvariant_cast<QImage>(copied->imageData());
        QCOMPARE(image.size(), vcl::qt::Widget(Form1->frmDrawing->PaintBox1)->size());
        const QByteArray svg = copied->data(QStringLiteral("image/svg+xml"));
        QVERIFY(svg.startsWith("<?xml"));
        QVERIFY(svg.contains("B = 4"));
    }

    void saveAsWritesTheSvgAndThePictureAsShown()
    {
        Form1->mnuViewDrawing->Click();
        Form1->frmDrawing->SetClientSize(600, 400);
        Calculate(2, "3", "4", "5");
        QWidget *picture = vcl::qt::Widget(Form1->frmDrawing->PaintBox1);
        // Qt may apply the resize later, so the test waits for it. The exact size counts below,
        // where the SVG must say width 600 and the PNG must measure 600 by 400.
        QTRY_COMPARE(picture->size(), QSize(600, 400));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString &name : {QStringLiteral("t.svg"), QStringLiteral("t.png")}) {
            bool asked = false;
            // Has to exist before the menu click, since the click comes back only when the dialog
            // is closed. Other modal windows are ignored here but still counted, which is how an
            // error box would be noticed.
            ModalCatcher catcher([&](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                if (!dialog)
                    return;
                // The result is stored and verified after the click, because QVERIFY inside the
                // lambda would return from the lambda alone.
                asked = dialog->windowTitle() == QStringLiteral("Save Drawing As") &&
                        dialog->nameFilters() ==
                            QStringList({QStringLiteral("SVG picture (*.svg)"), QStringLiteral("PNG picture (*.png)")});
                dialog->selectFile(folder.filePath(name));
                // QFileDialog declares accept() protected while QDialog has it public. The cast
                // makes it callable, and as it is virtual the file dialog's own version still
                // runs.
                static_cast<QDialog *>(dialog)->accept();  // as the Save button does
            });
            Form1->frmDrawing->mnuFileSaveAs->Click();
            QVERIFY2(asked, qPrintable(name));
            QCOMPARE(catcher.ModalCount(), 1);  // and no error after it
        }
        QFile svg(folder.filePath(QStringLiteral("t.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray svgText = svg.readAll();
        QVERIFY(svgText.startsWith("<?xml"));
        QVERIFY(svgText.contains("C = 5"));
        QVERIFY(svgText.contains("width=\"600\""));

        // The saved picture is the window's, pixel for pixel.
        const QImage saved(folder.filePath(QStringLiteral("t.png")));
        QCOMPARE(saved.size(), QSize(600, 400));
        // Images in different formats can compare unequal although they look the same, so both
        // sides are brought to RGB32 first.
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), shown);
        // Hidden files are counted as well, so a temporary file left by saving would fail this.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void pictures_data()
    {
        // An index into the base choices: 0 is A, 1 is B, 2 is C.
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::newRow("right") << 1 << "3"
                               << "4"
                               << "5";
        // 9 + 4 is less than 16, so the angle between A and B is obtuse and the height on A falls
        // outside the triangle.
        QTest::newRow("obtuse") << 0 << "3"
                                << "2"
                                << "4";
        // The two short sides together are only 0.001 longer than the third, so the true shape is
        // almost a line.
        QTest::newRow("flat") << 2 << "1"
                              << "1"
                              << "1.999";
        QTest::newRow("thin") << 0 << "1"
                              << "10"
                              << "10";
    }

    void pictures()
    {
        QFETCH(int, base);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        Form1->mnuViewDrawing->Click();
        Form1->frmDrawing->SetClientSize(600, 400);
        Calculate(base, a.toStdString(), b.toStdString(), c.toStdString());
        QWidget *picture = vcl::qt::Widget(Form1->frmDrawing->PaintBox1);
        QTRY_COMPARE(picture->size(), QSize(600, 400));
        // The row's name links the new shot, the kept picture and the difference image, so a new
        // row needs a kept picture of the same name.
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const QString shot = QDir::current().filePath(QStringLiteral("drawing-%1.png").arg(name));
        QVERIFY(picture->grab().save(shot));

        const QString kept = QStringLiteral(KESKOR_DRAWINGS_DIR "/%1.png").arg(name);
        if (qEnvironmentVariableIsSet("KESKOR_UPDATE_DRAWINGS")) {
            // QFile::copy does not overwrite, so the old picture goes first. The result is not
            // checked, because a new row has none yet.
            QFile::remove(kept);
            QVERIFY(QFile::copy(shot, kept));
        }
        // Pixels that differ by more than the fuzz: anti-aliasing may move a few.
        QProcess compare;
        // ImageMagick's compare. The AE metric counts the pixels that differ beyond the fuzz and
        // is printed on the error output; the last argument receives an image of the differences.
        compare.start(QStringLiteral("compare"),
                      {QStringLiteral("-metric"), QStringLiteral("AE"), QStringLiteral("-fuzz"), QStringLiteral("20%"),
                       shot, kept, QDir::current().filePath(name + QStringLiteral("-diff.png"))});
        QVERIFY(compare.waitForFinished(60000));
        const QString differing = QString::fromLatin1(compare.readAllStandardError()).trimmed();
        bool number = false;
        // Some versions print more after the count, as in "12 (0.00005)"; the first word gives 12.
        // An error message does not start with a number, so the next check fails and shows it.
        const double count = differing.section(QLatin1Char(' '), 0, 0).toDouble(&number);
        QVERIFY2(number, qPrintable(differing));
        // 150 of the 240000 pixels in a 600 by 400 picture, about 0.06 percent.
        QVERIFY2(count <= 150, qPrintable(name + QStringLiteral(": ") + differing + QStringLiteral(" pixels differ")));
    }

private:
    // Clears first and sets both mode and base, so the result does not depend on what an earlier
    // slot left in the shared form.
    static void Calculate(int base, const std::string &a, const std::string &b, const std::string &c)
    {
        Form1->cmdClearClick(nullptr);
        Form1->RadioGroup2->SetItemIndex(0);  // SSS
        Form1->RadioGroup1->SetItemIndex(base);
        Form1->txtSideA->SetText(a);
        Form1->txtSideB->SetText(b);
        Form1->txtSideC->SetText(c);
        Form1->cmdCalculate->Click();
    }
};

int main(int argc, char **argv)
{
    TestDrawingWindow test;
    return RunMainWindowTest(test, argc, argv);
}

#include "DrawingWindowQtTest.moc"
