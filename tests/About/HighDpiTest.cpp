// Both windows on a scaled screen (the test runs with QT_SCALE_FACTOR 1.5
// and 2, on a 1280 x 1024 screen): the window scales as one piece, glyphs
// included, nothing is clipped, and the main window opens wholly on screen.

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <algorithm>

#include "AboutTestSupport.h"
#include "ExtCtrls.h"
#include "QtAccess.h"
#include "StdCtrls.h"

namespace {

// The rows, in device pixels, that hold dark ink in the widget's drawing.
int InkHeight(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

QString Shown(const std::string &caption)
{
    return QString::fromStdString(caption).remove(QLatin1Char('&'));
}

}  // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(qGuiApp->devicePixelRatio() > 1.0);
        CreateWindows();
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(vcl::qt::Window(Form1)));
    }

    void cleanup() { DestroyWindows(); }

    void mainWindowOpensOnScreen()
    {
        const QRect area = vcl::qt::Window(Form1)->screen()->availableGeometry();
        QVERIFY2(area.contains(vcl::qt::Window(Form1)->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
                                .arg(Form1->Left())
                                .arg(Form1->Top())
                                .arg(vcl::qt::Window(Form1)->frameGeometry().width())
                                .arg(vcl::qt::Window(Form1)->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
    }

    // An 11-pixel caption is drawn as tall as 11 pixels at the screen's
    // scale: its capitals at least 6 of them.
    void glyphsScaleWithTheWindow_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("static text") << "lblSideA";
        QTest::newRow("push button") << "cmdCalculate";
    }

    void glyphsScaleWithTheWindow()
    {
        QFETCH(QString, which);
        vcl::TControl *control = nullptr;
        for (vcl::TControl *c : Form1->Controls()) {
            if (QString::fromStdString(c->Name()) == which)
                control = c;
        }
        QVERIFY(control);
        const qreal ratio = vcl::qt::Widget(control)->devicePixelRatioF();
        QVERIFY(ratio > 1.0);
        QVERIFY2(InkHeight(vcl::qt::Widget(control)) >= 6 * ratio,
                 qPrintable(QString::number(InkHeight(vcl::qt::Widget(control)))));
    }

    void captionsFitTheirBoxes()
    {
        for (vcl::TForm *form : {static_cast<vcl::TForm *>(Form1), static_cast<vcl::TForm *>(frmAbout)}) {
            for (vcl::TControl *control : form->Controls()) {
                QWidget *widget = vcl::qt::Widget(control);
                const QFontMetrics metrics(widget->font());
                if (auto *label = dynamic_cast<vcl::TCustomLabel *>(control)) {
                    if (label == Form1->lblHelp)
                        continue;
                    // Word-wrapped or not, the caption's lines fit the box.
                    const QRect needed = metrics.boundingRect(QRect(0, 0, widget->width(), 10000), Qt::TextWordWrap,
                                                              Shown(label->Caption()));
                    QVERIFY2(needed.width() <= widget->width() && needed.height() <= widget->height(),
                             qPrintable(Shown(label->Caption())));
                } else if (auto *button = dynamic_cast<vcl::TButton *>(control)) {
                    QVERIFY2(metrics.horizontalAdvance(Shown(button->Caption())) <= widget->width() - 8,
                             qPrintable(Shown(button->Caption())));
                }
            }
        }
    }
};

int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Keskor");
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "HighDpiTest.moc"
