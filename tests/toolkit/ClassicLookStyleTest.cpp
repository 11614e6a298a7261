// The classic look's own drawing of what it takes over from the base style
// for speed (ClassicFrames.h) must give the base style's very pixels.

#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

#include "toolkit/qt/ClassicLookStyle.h"

namespace {

// The three kinds of frame under test. The test function maps each value to a QStyle primitive
// and, for the edit field, to a thicker line.
enum class Element {
    editFrame,
    buttonPanel,
    groupBoxFrame
};

}  // namespace

// Lets QVariant carry an Element through the test table. It stands outside the unnamed namespace
// because the macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(Element)

class TestClassicLookStyle : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the slot of the same name, then calls that slot once per row. The
    // values of a row must follow the columns in order and in type.
    void framesAreTheBaseStyles_data()
    {
        QTest::addColumn<Element>("element");
        QTest::addColumn<QSize>("size");
        // Held as a plain int, so the flags are combined as ints below and turned back into
        // QStyle::State in the test.
        QTest::addColumn<int>("state");  // QStyle::State
        QTest::addColumn<qreal>("scale");
        const int enabled = QStyle::State_Enabled;
        const int sunken = QStyle::State_Sunken, raised = QStyle::State_Raised;
        const Element edit = Element::editFrame, button = Element::buttonPanel, group = Element::groupBoxFrame;
        QTest::newRow("an edit field") << edit << QSize(105, 21) << (enabled | sunken) << 1.0;
        QTest::newRow("a disabled edit field") << edit << QSize(105, 21) << sunken << 1.0;
        // With a line width of 2 the frame takes 4 of the 5 pixels each way and leaves one inside;
        // at 4 by 4 nothing is left.
        QTest::newRow("edit frame 5 by 5: the inner lines just fit")
            << edit << QSize(5, 5) << (enabled | sunken) << 1.0;
        QTest::newRow("edit frame 4 by 4: no inner lines") << edit << QSize(4, 4) << (enabled | sunken) << 1.0;
        QTest::newRow("edit frame 3 by 3") << edit << QSize(3, 3) << (enabled | sunken) << 1.0;
        QTest::newRow("edit frame 2 by 2") << edit << QSize(2, 2) << (enabled | sunken) << 1.0;
        QTest::newRow("edit frame, flat: 20 by 2") << edit << QSize(20, 2) << (enabled | sunken) << 1.0;
        QTest::newRow("edit frame, 1 by 1") << edit << QSize(1, 1) << (enabled | sunken) << 1.0;
        QTest::newRow("edit frame, raised") << edit << QSize(105, 21) << (enabled | raised) << 1.0;
        // The top edge lands at (1 + 2) * 1.5 = 4.5, between two pixels, so the rounding has to
        // agree too.
        QTest::newRow("edit frame at 1.5") << edit << QSize(105, 21) << (enabled | sunken) << 1.5;
        QTest::newRow("a button") << button << QSize(73, 25) << (enabled | raised) << 1.0;
        QTest::newRow("a disabled button") << button << QSize(73, 25) << raised << 1.0;
        QTest::newRow("a pressed button") << button << QSize(73, 25) << (enabled | sunken) << 1.0;
        QTest::newRow("a button held on") << button << QSize(73, 25) << (enabled | raised | QStyle::State_On) << 1.0;
        QTest::newRow("button 5 by 5") << button << QSize(5, 5) << (enabled | raised) << 1.0;
        QTest::newRow("button 4 by 4") << button << QSize(4, 4) << (enabled | raised) << 1.0;
        QTest::newRow("button 3 by 3") << button << QSize(3, 3) << (enabled | raised) << 1.0;
        QTest::newRow("button 2 by 2") << button << QSize(2, 2) << (enabled | raised) << 1.0;
        QTest::newRow("button at 1.5") << button << QSize(73, 25) << (enabled | raised) << 1.5;
        QTest::newRow("a group box") << group << QSize(80, 83) << enabled << 1.0;
        QTest::newRow("a disabled group box") << group << QSize(80, 83) << 0 << 1.0;
        QTest::newRow("group box 5 by 5") << group << QSize(5, 5) << enabled << 1.0;
        QTest::newRow("group box 4 by 4") << group << QSize(4, 4) << enabled << 1.0;
        QTest::newRow("group box 3 by 3") << group << QSize(3, 3) << enabled << 1.0;
        // Reaches (1 + 2 + 83) * 1.5 = 129 down, just inside the 130 pixel image.
        QTest::newRow("group box at 1.5") << group << QSize(80, 83) << enabled << 1.5;
    }

    // Draws one row's element with both styles from the same option and compares the images.
    void framesAreTheBaseStyles()
    {
        QFETCH(Element, element);
        QFETCH(QSize, size);
        QFETCH(int, state);
        QFETCH(qreal, scale);
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Windows")));
        // The factory returns null for a style it does not know; stopping here keeps base from
        // being dereferenced below.
        QVERIFY(base);
        const vcl::ClassicLookStyle classic(QStyleFactory::create(QStringLiteral("Windows")));
        QStyleOptionFrame frame;
        QStyleOptionButton button;
        // The cast gives both branches a common type, so option refers to the real object and not
        // a copy. The style can then still find the derived option behind it.
        QStyleOption &option = element == Element::buttonPanel ? static_cast<QStyleOption &>(button) : frame;
        option.rect = QRect(QPoint(3, 2), size);
        option.palette = base->standardPalette();
        option.state = QStyle::State(state);
        // Clearing the enabled flag does not change the palette's current group, so it is switched
        // here to give the disabled colours.
        if (!(option.state & QStyle::State_Enabled))
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        // Harmless for a button, whose option is the other object.
        frame.lineWidth = element == Element::editFrame ? 2 : 1;
        const QStyle::PrimitiveElement primitive = element == Element::editFrame     ? QStyle::PE_Frame
                                                   : element == Element::buttonPanel ? QStyle::PE_PanelButtonCommand
                                                                                     : QStyle::PE_FrameGroupBox;
        const auto draw = [&](const QStyle &style) {
            QImage image(QSize(130, 130), QImage::Format_RGB32);
            image.fill(Qt::magenta);  // shows any pixel left out or added
            QPainter painter(&image);
            // Scaling comes first, so the shift below is scaled as well: at 1.5 the left edge is
            // at (1 + 3) * 1.5 = 6.
            painter.scale(scale, scale);
            painter.translate(1, 1);
            style.drawPrimitive(primitive, &option, &painter);
            return image;
        };
        // Compares whole images, so a stray pixel outside the frame fails the row as well.
        QCOMPARE(draw(classic), draw(*base));
    }
};

QTEST_MAIN(TestClassicLookStyle)

#include "ClassicLookStyleTest.moc"
