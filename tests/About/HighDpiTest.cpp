// Both windows on a scaled screen (the test runs with QT_SCALE_FACTOR 1,
// 1.25, 1.5, 1.75 and 2, on a 1280 x 1024 screen): the window scales as one
// piece, glyphs included, no text drawn is wider than its box, and the main
// window opens wholly on screen. With KESKOR_SCALE_PICTURES set to a folder,
// it also keeps a picture of each window there.

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "AboutTestSupport.h"
#include "platform/fonts/WindowsBitmapFont.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/qt/QtAccess.h"
#include "toolkit/qt/QtHelpWindow.h"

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

// The longest text a result field is given: wider than its field even at
// 1x in the bitmap face (the field then shows its start), so it must take
// no more room than there. And a long result that fits at 1x must fit at
// every scale.
const QString kLongestResult = QStringLiteral("-1.79769313486232E308");
const QString kLongPlainResult = QStringLiteral("-86602540.3784439");

// How wide the window font draws a text at 1x, in window pixels: the sum of
// its advances in the bitmap face. 0 without the font file.
int BitmapWidth(const QString &text)
{
    static const std::vector<unsigned char> file = keskor::platform::ReadFontFile("/usr/share/wine/fonts/sserife.fon");
    static const auto advances = keskor::platform::StrikeAdvances(file, {11, false});
    int width = 0;
    for (const char32_t code : text.toUcs4()) {
        const auto found = std::ranges::find(advances, code, &std::pair<char32_t, int>::first);
        if (found == advances.end())
            return 0;
        width += found->second;
    }
    return width;
}

// How wide a line of text is drawn in this font on this screen, in device
// pixels from its first to its last column of ink: drawn the way the
// widgets draw it, into an image at the screen's scale.
int DrawnWidth(const QFont &font, const QString &line, qreal ratio)
{
    const QFontMetricsF metrics(font);
    const QSizeF logical(metrics.horizontalAdvance(line) * 2 + 40, metrics.height() * 2 + 20);
    QImage image((logical * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(20, 10 + metrics.ascent()), line);
    }
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < 0 ? 0 : right - left + 1;
}

// Whether the text, drawn in this font at a whole scale, is made of whole
// squares of scale by scale device pixels: a bitmap enlarged pixel for pixel.
bool DrawnInSquares(const QFont &font, const QString &line, int scale)
{
    const QFontMetrics metrics(font);
    QImage image(QSize(metrics.horizontalAdvance(line) + 40, metrics.height() + 20) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(20, 10 + metrics.ascent()), line);
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(x - x % scale, y - y % scale))
                return false;
        }
    }
    return true;
}

// The room a line edit gives its text, in window pixels: inside its frame
// and the edit's own margin of 2 on each side.
int FieldRoom(QLineEdit *edit)
{
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.rect = edit->rect();
    frame.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// One text and the room it has, for the table of what was measured.
struct Fit {
    QString what;
    QString text;
    int drawn = 0;  // device pixels
    int room = 0;   // device pixels
};

}  // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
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
        if (ratio == 1.0)
            QSKIP("the screen is not scaled");
        QVERIFY2(InkHeight(vcl::qt::Widget(control)) >= 6 * ratio,
                 qPrintable(QString::number(InkHeight(vcl::qt::Widget(control)))));
    }

    // Every field holding the longest result, every caption, button and
    // choice, the guidance in each mode and the right-angle notice: each
    // line is drawn no wider than the room its box gives it.
    void drawnTextsFitTheirBoxes()
    {
        const qreal ratio = vcl::qt::Window(Form1)->devicePixelRatioF();
        QList<Fit> fits;
        const auto room = [ratio](qreal windowPixels) { return static_cast<int>(std::floor(windowPixels * ratio)); };
        Form1->lblRightTriangle->Show();
        for (vcl::TForm *form : {static_cast<vcl::TForm *>(Form1), static_cast<vcl::TForm *>(frmAbout)}) {
            for (vcl::TControl *control : form->Controls()) {
                QWidget *widget = vcl::qt::Widget(control);
                const QString name = QString::fromStdString(control->Name());
                if (auto *field = dynamic_cast<vcl::TEdit *>(control)) {
                    field->SetText(kLongPlainResult.toStdString());  // for the pictures
                    QLineEdit *edit = vcl::qt::LineEdit(field);
                    fits.append({name, kLongPlainResult, DrawnWidth(edit->font(), kLongPlainResult, ratio),
                                 room(FieldRoom(edit))});
                    if (const int bitmap = BitmapWidth(kLongestResult); bitmap > 0)
                        fits.append({name + QStringLiteral(" (as at 1x)"), kLongestResult,
                                     DrawnWidth(edit->font(), kLongestResult, ratio), room(bitmap)});
                } else if (auto *label = dynamic_cast<vcl::TCustomLabel *>(control)) {
                    if (label == Form1->lblHelp)
                        continue;  // below, in each mode
                    for (const QString &line : Shown(label->Caption()).split(QStringLiteral("\r\n")))
                        fits.append({name, line, DrawnWidth(widget->font(), line, ratio),
                                     room(widget->contentsRect().width())});
                } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
                    // The classic button keeps 4 pixels each side for its bevel and focus frame.
                    const QString text = button->text().remove(QLatin1Char('&'));
                    fits.append({name, text, DrawnWidth(button->font(), text, ratio), room(button->width() - 8)});
                } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
                    const QString title = group->title().remove(QLatin1Char('&'));
                    fits.append({name, title, DrawnWidth(group->font(), title, ratio), room(group->width() - 16)});
                    for (QRadioButton *choice : group->findChildren<QRadioButton *>()) {
                        // Right of the indicator and its spacing.
                        const int indicator = choice->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                              choice->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
                        const QString text = choice->text().remove(QLatin1Char('&'));
                        fits.append({name + QLatin1Char('/') + text, text, DrawnWidth(choice->font(), text, ratio),
                                     room(choice->width() - indicator)});
                    }
                }
            }
        }
        QWidget *guidance = vcl::qt::Widget(Form1->lblHelp);
        for (int mode = 0; mode < 3; ++mode) {
            Form1->RadioGroup2->SetItemIndex(mode);
            for (const QString &line : Shown(Form1->lblHelp->Caption()).split(QStringLiteral("\r\n")))
                fits.append({QStringLiteral("lblHelp"), line, DrawnWidth(guidance->font(), line, ratio),
                             room(guidance->contentsRect().width())});
        }
        KeepPictures(ratio);

        const Fit *tightest = nullptr;
        QStringList overflowing;
        for (const Fit &fit : fits) {
            if (fit.drawn > fit.room)
                overflowing
                    << QStringLiteral("%1 \"%2\": %3 > %4").arg(fit.what, fit.text).arg(fit.drawn).arg(fit.room);
            if (!tightest || fit.room - fit.drawn < tightest->room - tightest->drawn)
                tightest = &fit;
        }
        QVERIFY(tightest);
        qInfo("scale %g: %lld texts; tightest %s \"%s\" %d of %d device pixels", ratio,
              static_cast<long long>(fits.size()), qPrintable(tightest->what), qPrintable(tightest->text),
              tightest->drawn, tightest->room);
        for (const Fit &fit : fits) {
            if (fit.what.startsWith(QStringLiteral("txtAngleB")))
                qInfo("scale %g: %s \"%s\" %d of %d device pixels", ratio, qPrintable(fit.what), qPrintable(fit.text),
                      fit.drawn, fit.room);
        }
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral("; "))));
    }

    // On a screen scaled by a whole number the window font is the bitmap
    // face enlarged: captions, buttons and fields alike.
    void wholeScaleDrawsTheBitmapEnlarged()
    {
        const qreal ratio = vcl::qt::Window(Form1)->devicePixelRatioF();
        if (ratio < 2 || ratio != std::round(ratio))
            QSKIP("the screen is not scaled by a whole number above 1");
        const int scale = static_cast<int>(ratio);
        for (const auto &[control, text] : std::initializer_list<std::pair<vcl::TControl *, QString>>{
                 {Form1->lblSideA, QStringLiteral("Side A")},
                 {Form1->lblRightTriangle, QStringLiteral("This is a right triangle.")},
                 {Form1->cmdCalculate, QStringLiteral("Calculate")},
                 {Form1->txtAngleB, QStringLiteral("53.130102354156")}}) {
            QWidget *widget = vcl::qt::Widget(control);
            QVERIFY2(widget->font().families().constFirst().startsWith(QStringLiteral("Keskor Window Squares")),
                     qPrintable(widget->font().families().join(QLatin1Char(','))));
            QVERIFY2(DrawnInSquares(widget->font(), text, scale), qPrintable(text));
        }
    }

    // The help window's topic list shows each title whole.
    void helpTopicsFitTheirList()
    {
        vcl::qt::HelpWindow help(vcl::qt::Window(Form1));
        const auto page = keskor::platform::help::OpenHelp({.file = KESKOR_TEST_HELP_FILE,
                                                            .folders = {},
                                                            .command = keskor::platform::help::kHelpContents,
                                                            .data = 0,
                                                            .programTitle = "Keskor"});
        QVERIFY2(page.ShowsTopic(), page.windowTitle.c_str());
        help.Show(page);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto *topics = help.findChild<QListWidget *>();
        QVERIFY(topics && topics->count() > 0);
        const qreal ratio = help.devicePixelRatioF();
        // Qt's item view keeps the focus frame's margin and one pixel each side of a text.
        const int margin = topics->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, topics) + 1;
        const int room = static_cast<int>(std::floor((topics->viewport()->width() - 2 * margin) * ratio));
        int widest = 0;
        for (int row = 0; row < topics->count(); ++row) {
            const QString title = topics->item(row)->text();
            const int drawn = DrawnWidth(topics->font(), title, ratio);
            QVERIFY2(drawn <= room, qPrintable(QStringLiteral("\"%1\": %2 > %3").arg(title).arg(drawn).arg(room)));
            widest = std::max(widest, drawn);
        }
        qInfo("scale %g: widest topic title %d of %d device pixels", ratio, widest, room);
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

private:
    // Pictures of both windows, as shown, when asked for.
    static void KeepPictures(qreal ratio)
    {
        const QString folder = qEnvironmentVariable("KESKOR_SCALE_PICTURES");
        if (folder.isEmpty())
            return;
        frmAbout->Show();
        if (!QTest::qWaitForWindowExposed(vcl::qt::Window(frmAbout)))
            return;
        const QString scale = QString::number(ratio);
        vcl::qt::Window(Form1)->grab().save(folder + QStringLiteral("/main-%1.png").arg(scale));
        vcl::qt::Window(frmAbout)->grab().save(folder + QStringLiteral("/about-%1.png").arg(scale));
        frmAbout->Hide();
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
