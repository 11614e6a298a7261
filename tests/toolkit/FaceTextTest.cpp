// Captions placed by the window face's advances (FaceText) must give the
// very pixels of QPainter::drawText, and the bounds and advances of
// QFontMetrics, in every strike, alignment and rectangle; and whatever it
// cannot place so it must leave to Qt.

#include <QImage>
#include <QPainter>
#include <QTest>

#include <filesystem>
#include <optional>

#include "toolkit/Forms.h"
#include "toolkit/qt/AcceleratorMarks.h"
#include "toolkit/qt/FaceText.h"
#include "toolkit/qt/QtFont.h"

namespace {

// Builds a caption font the way the toolkit does, then takes the fallback fonts away. FaceText
// refuses a font that may merge others (the "fallback fonts allowed" row of leavesToQt), so
// without that last step LayOut would place nothing.
QFont WindowFont(int pixels, bool bold)
{
    vcl::TFont font;
    // A height of 0 asks for no height in pixels, which leaves the size to TFont's own default.
    font.height = pixels;
    font.style.bold = bold;
    return vcl::WithoutFallbacks(vcl::ToQFont(font));
}

// The fonts captions are drawn in: the default strike in both weights,
// larger strikes, and the regular strike standing in for bold (letter
// spaced by a pixel).
QList<std::pair<QString, QFont>> CaptionFonts()
{
    QList<std::pair<QString, QFont>> fonts;
    // Two weights by four heights give eight fonts, with names such as "16 px bold" that end up in
    // failure messages.
    for (const bool bold : {false, true}) {
        for (const int pixels : {0, 16, 20, 24}) {
            fonts.append({QStringLiteral("%1 px%2").arg(pixels).arg(bold ? " bold" : ""), WindowFont(pixels, bold)});
        }
    }
    if (const std::optional<QFont> standIn = vcl::ClassicBoldStandIn(WindowFont(0, true)))
        fonts.append({QStringLiteral("bold stand-in"), *standIn});
    return fonts;
}

// Differs from both the magenta canvas and black, so text drawn in a default pen would not pass
// for the right ink.
constexpr QColor kInk(0, 0, 128);

QImage Canvas()
{
    // Large enough for the biggest rectangle tested, 140 by 110. What a shift or unclipped text
    // carries past the edge is not compared.
    QImage image(QSize(140, 110), QImage::Format_RGB32);
    // A new QImage has undefined contents. Filling it gives both canvases the same start, so that
    // comparing whole images compares just the text.
    image.fill(Qt::magenta);
    return image;
}

}  // namespace

// The tests differ in how they treat a refusal: the pixel test skips it, the measuring tests fail
// on it, and leavesToQt checks it case by case.
class TestFaceText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs initTestCase before the other tests, and a skip here skips them too.
        // Without this font file there are no strikes to compare.
        if (!std::filesystem::exists("/usr/share/wine/fonts/sserife.fon"))
            QSKIP("fonts-wine is not installed");
    }

    // Every combination the captions, buttons, radio items and menu items
    // use and more: each text that is placed must come out as drawText
    // draws it, with QFontMetrics' bounds and advances.
    void placesGlyphsAsDrawTextDoes()
    {
        // Covers one line, a single character, four lines, text wider than several of the boxes,
        // and printable ASCII. The space and the ampersand are left out of the last, as a space at
        // either end or a mark under TextShowMnemonic is refused.
        const QStringList texts = {
            QStringLiteral("Side A"),
            QStringLiteral("Calculate"),
            QStringLiteral("x"),
            QStringLiteral("Enter:\nSide a\nSide b\nAngle C"),
            QStringLiteral("Wide text that runs past its box"),
            QStringLiteral(
                "!\"#$%'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"),
        };
        // The odd and even sizes exercise the rounding of centred text, and the box of 12 by 9 is
        // too small for most of the texts unless clipping is off.
        const QList<QRect> rects = {QRect(3, 2, 49, 17), QRect(0, 0, 45, 26), QRect(1, 1, 50, 18),
                                    QRect(2, 3, 81, 81), QRect(5, 4, 12, 9),  QRect(0, 0, 140, 110)};
        const QList<int> horizontal = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                       Qt::AlignLeft | Qt::AlignAbsolute};
        const QList<int> vertical = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        const QList<int> extra = {0, Qt::TextDontClip, Qt::TextShowMnemonic | Qt::TextDontClip, Qt::TextSingleLine};
        // The second shift moves the painter, not the rectangle: a box at 0,0 is then drawn from
        // 7,-3, partly above the canvas.
        const QList<QPoint> shifts = {QPoint(0, 0), QPoint(7, -3)};
        // Counts the comparisons really made. Refusals are skipped silently below, so without this
        // count a LayOut that refused everything would pass.
        int placed = 0;
        // Each font takes 6 texts, 6 rectangles, 4 horizontal and 3 vertical alignments, 4 extra
        // flags and 2 shifts, or 3456 combinations. Eight fonts make 27648, against which the
        // bound of 10000 at the end is to be read.
        for (const auto &[fontName, font] : CaptionFonts()) {
            for (const QString &text : texts) {
                for (const QRect &rect : rects) {
                    for (const int h : horizontal) {
                        for (const int v : vertical) {
                            for (const int more : extra) {
                                for (const QPoint shift : shifts) {
                                    const int flags = h | v | more;
                                    // Names the failing combination. The text is cut to 12
                                    // characters and the flags are in hexadecimal, to be matched
                                    // against Qt's constants.
                                    const QString what =
                                        QStringLiteral("%1, \"%2\" in %3,%4 %5x%6, flags %7, moved %8,%9")
                                            .arg(fontName, text.left(12))
                                            .arg(rect.x())
                                            .arg(rect.y())
                                            .arg(rect.width())
                                            .arg(rect.height())
                                            .arg(flags, 0, 16)
                                            .arg(shift.x())
                                            .arg(shift.y());
                                    // Both canvases are made anew for each combination, since ink
                                    // left from an earlier one would hide or fake a difference.
                                    QImage fast = Canvas();
                                    QImage exact = Canvas();
                                    QPainter fastPainter(&fast);
                                    QPainter exactPainter(&exact);
                                    // Both painters get the same state, and they get it before
                                    // LayOut, which takes the painter's font, pen and
                                    // transformation into account when it decides whether it can
                                    // place the text.
                                    for (QPainter *painter : {&fastPainter, &exactPainter}) {
                                        painter->translate(shift);
                                        painter->setFont(font);
                                        painter->setPen(kInk);
                                    }
                                    const std::optional<vcl::FaceText> laidOut =
                                        vcl::FaceText::LayOut(fastPainter, rect, flags, text);
                                    // A refusal is no failure here, as the caller would then use
                                    // drawText. Leaving early is fine for the painters, which are
                                    // destroyed before the images they paint on.
                                    if (!laidOut)
                                        continue;
                                    ++placed;
                                    laidOut->Draw(fastPainter);
                                    exactPainter.drawText(rect, flags, text);
                                    // Ending the painters finishes the drawing before the images
                                    // are read.
                                    fastPainter.end();
                                    exactPainter.end();
                                    QVERIFY2(fast == exact, qPrintable(what));
                                    // Built for the canvas as paint device, so that the metrics
                                    // use the same resolution as the painter.
                                    const QFontMetrics metrics(font, &fast);
                                    // The expected bounds come from the unshifted rectangle: they
                                    // are in the painter's own coordinates, and the translation
                                    // must not show in them.
                                    QVERIFY2(laidOut->BoundingRect() == metrics.boundingRect(rect, flags, text),
                                             qPrintable(what));
                                }
                            }
                        }
                    }
                }
            }
        }
        // Most fit: the test above compared far more than it skipped.
        QVERIFY2(placed > 10000, qPrintable(QString::number(placed)));
    }

    // The advances an accelerator's underline is placed by, against
    // QFontMetrics' for each start of the text and each character alone.
    void measuresAsFontMetricsDo()
    {
        // Nothing is drawn on it. The painters below need a device to lay text out for.
        QImage image = Canvas();
        for (const auto &[fontName, font] : CaptionFonts()) {
            for (const QString &text :
                 {QStringLiteral("Side A"), QStringLiteral("Calculate"),
                  QStringLiteral("!\"#$%'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                 "abcdefghijklmnopqrstuvwxyz{|}~")}) {
                QPainter painter(&image);
                painter.setFont(font);
                // These texts are wider than 10 pixels, so TextDontClip is what gets them placed.
                // Here a refusal fails the test.
                const std::optional<vcl::FaceText> laidOut =
                    vcl::FaceText::LayOut(painter, QRect(0, 0, 10, 10), Qt::TextDontClip, text);
                QVERIFY2(laidOut, qPrintable(fontName));
                const QFontMetrics metrics = painter.fontMetrics();
                // Runs up to and including the text's size: "Side A" gives seven starts, from the
                // empty one to the whole text.
                for (qsizetype i = 0; i <= text.size(); ++i)
                    QVERIFY2(laidOut->Advance(i) == metrics.horizontalAdvance(text.left(i)), qPrintable(fontName));
                // Measures a character by itself, not as a difference of two starts, and stops
                // before the size because there is no character at that index.
                for (qsizetype i = 0; i < text.size(); ++i)
                    QVERIFY2(laidOut->CharacterAdvance(i) == metrics.horizontalAdvance(text.at(i)),
                             qPrintable(fontName));
            }
        }
    }

    // A caption's bounds are its shown text's: laid out without its marks,
    // it measures as Qt measures it with them.
    void measuresCaptionsWithoutTheirMarks()
    {
        QImage image = Canvas();
        QPainter painter(&image);
        for (const auto &[fontName, font] : CaptionFonts()) {
            painter.setFont(font);
            // The mark stands in the middle, at the start, after the first letter, and nowhere.
            for (const QString &caption : {QStringLiteral("Side &A"), QStringLiteral("&Triangle"),
                                           QStringLiteral("E&xit"), QStringLiteral("Base A")}) {
                // With TextShowMnemonic Qt leaves the mark out of its measure, so "&Triangle" is
                // as wide as "Triangle" laid out without it.
                const int flags = Qt::AlignRight | Qt::AlignTop | Qt::TextShowMnemonic;
                const QRect box(0, 0, 49, 17);
                // Filled in by WithoutMarks. This test has no use for the accelerator's place,
                // just for the text without marks.
                qsizetype accelerator = -1;
                // TextDontClip is added for LayOut alone: the larger strikes may not fit 49 by 17,
                // and a refusal would leave no bounds to compare.
                const std::optional<vcl::FaceText> laidOut = vcl::FaceText::LayOut(
                    painter, box, flags | Qt::TextDontClip, vcl::WithoutMarks(caption, accelerator));
                QVERIFY2(laidOut, qPrintable(fontName));
                QCOMPARE(laidOut->BoundingRect(), painter.fontMetrics().boundingRect(box, flags, caption));
            }
        }
    }

    void leavesToQt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QRect>("rect");
        // The numbers are the case labels of the switch in leavesToQt, so the two must be changed
        // together. 0 leaves painter and font as they are.
        QTest::addColumn<int>("change");  // what is done to the painter first
        QTest::addColumn<bool>("placed");
        const QRect box(0, 0, 100, 20);
        const int top = Qt::AlignLeft | Qt::AlignTop;
        // The row that must be placed. Most rows after it change one thing, so that a refusal can
        // be put down to that thing.
        QTest::newRow("a caption") << "Side A" << top << box << 0 << true;
        QTest::newRow("an empty text") << "" << top << box << 0 << false;
        QTest::newRow("a mnemonic mark") << "Side &A" << top << box << 0 << false;
        QTest::newRow("an escaped ampersand") << "A && B" << top << box << 0 << false;
        QTest::newRow("a tab") << "A\tB" << (top | Qt::TextExpandTabs) << box << 0 << false;
        QTest::newRow("a character beyond ASCII") << "90\u00b0" << top << box << 0 << false;
        QTest::newRow("a control character") << "A\u0001" << top << box << 0 << false;
        QTest::newRow("a carriage return") << "A\r\nB" << top << QRect(0, 0, 100, 60) << 0 << false;
        QTest::newRow("a space at the start") << " A" << top << box << 0 << false;
        QTest::newRow("a space at the end") << "A " << top << box << 0 << false;
        QTest::newRow("an empty line") << "A\n\nB" << top << QRect(0, 0, 100, 60) << 0 << false;
        QTest::newRow("a line break on one line")
            << "A\nB" << (top | Qt::TextSingleLine) << QRect(0, 0, 100, 60) << 0 << false;
        // Refused for the flag itself, though "Side A" would need no wrapping in a box 100 wide.
        QTest::newRow("word wrapping") << "Side A" << (top | Qt::TextWordWrap) << box << 0 << false;
        QTest::newRow("justified") << "Side A" << int(Qt::AlignJustify | Qt::AlignTop) << box << 0 << false;
        // This row and the next share text and box and differ in TextDontClip alone, which turns
        // the refusal into a placing.
        QTest::newRow("clipped on the right") << "Calculate" << top << QRect(0, 0, 10, 20) << 0 << false;
        QTest::newRow("not clipped, too wide")
            << "Calculate" << (top | Qt::TextDontClip) << QRect(0, 0, 10, 20) << 0 << true;
        QTest::newRow("a line too many for the box") << "A\nB\nC" << top << QRect(0, 0, 100, 13) << 0 << false;
        QTest::newRow("a scaled painter") << "Side A" << top << box << 1 << false;
        QTest::newRow("fallback fonts allowed") << "Side A" << top << box << 2 << false;
        QTest::newRow("an underlined font") << "Side A" << top << box << 3 << false;
        QTest::newRow("right to left") << "Side A" << top << box << 4 << false;
        QTest::newRow("an opaque background") << "Side A" << top << box << 5 << false;
        QTest::newRow("no pen") << "Side A" << top << box << 6 << false;
        QTest::newRow("letter spacing in percent") << "Side A" << top << box << 7 << false;
        QTest::newRow("another face") << "Side A" << top << box << 8 << false;
    }

    // Applies one change to a plain setup and checks LayOut's answer both ways, so a text placed
    // that should be left to Qt fails as much as one wrongly refused.
    void leavesToQt()
    {
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(QRect, rect);
        QFETCH(int, change);
        QFETCH(bool, placed);
        QImage image = Canvas();
        QPainter painter(&image);
        QFont font = WindowFont(0, false);
        // Some cases change the painter and others the local font, which reaches the painter after
        // the switch.
        switch (change) {
        case 1:
            painter.scale(1.5, 1.5);
            break;
        case 2:
            // Replaces the whole strategy, and with it the NoFontMerging that WindowFont had set.
            font.setStyleStrategy(QFont::PreferDefault);
            break;
        case 3:
            font.setUnderline(true);
            break;
        case 4:
            painter.setLayoutDirection(Qt::RightToLeft);
            break;
        case 5:
            painter.setBackgroundMode(Qt::OpaqueMode);
            break;
        case 6:
            painter.setPen(Qt::NoPen);
            break;
        case 7:
            font.setLetterSpacing(QFont::PercentageSpacing, 120);
            break;
        case 8:
            font = QFont(QStringLiteral("DejaVu Sans"), 9);
            // Keeps merging off, so that the refusal comes from the face and not from allowed
            // fallbacks.
            font.setStyleStrategy(QFont::NoFontMerging);
            break;
        default:
            break;
        }
        // Must follow the switch, or the cases that alter the font would have no effect.
        painter.setFont(font);
        QCOMPARE(vcl::FaceText::LayOut(painter, rect, flags, text).has_value(), placed);
    }
};

// Written out instead of using QTEST_MAIN, because the toolkit's own application object has to
// exist and be initialized before fonts are asked for.
int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    TestFaceText test;
    return QTest::qExec(&test, argc, argv);
}

#include "FaceTextTest.moc"
