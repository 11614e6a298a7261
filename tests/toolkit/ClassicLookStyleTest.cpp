// The classic look's own drawing of what it takes over from the base style
// for speed must give the base style's very pixels.

#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

#include "toolkit/qt/ClassicLookStyle.h"

class TestClassicLookStyle : public QObject {
    Q_OBJECT

private slots:
    // The sunken frame two pixels thick of every edit field.
    void sunkenFrameIsTheBaseStyles_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("an edit field") << QSize(105, 21) << true << 1.0;
        QTest::newRow("disabled") << QSize(105, 21) << false << 1.0;
        QTest::newRow("5 by 5: the inner lines just fit") << QSize(5, 5) << true << 1.0;
        QTest::newRow("4 by 4: no inner lines") << QSize(4, 4) << true << 1.0;
        QTest::newRow("3 by 3") << QSize(3, 3) << true << 1.0;
        QTest::newRow("2 by 2") << QSize(2, 2) << true << 1.0;
        QTest::newRow("flat: 20 by 2") << QSize(20, 2) << true << 1.0;
        QTest::newRow("1 by 1: nothing") << QSize(1, 1) << true << 1.0;
        QTest::newRow("scaled by 1.5: left to the base") << QSize(105, 21) << true << 1.5;
    }

    void sunkenFrameIsTheBaseStyles()
    {
        QFETCH(QSize, size);
        QFETCH(bool, enabled);
        QFETCH(qreal, scale);
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Windows")));
        QVERIFY(base);
        const vcl::ClassicLookStyle classic(QStyleFactory::create(QStringLiteral("Windows")));
        QStyleOptionFrame option;
        option.rect = QRect(QPoint(3, 2), size);
        option.palette = base->standardPalette();
        option.state = QStyle::State_Sunken | (enabled ? QStyle::State_Enabled : QStyle::State_None);
        if (!enabled)
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        option.lineWidth = 2;
        const auto draw = [&](const QStyle &style) {
            QImage image(QSize(120, 30), QImage::Format_RGB32);
            image.fill(Qt::magenta);  // shows any pixel left out or added
            QPainter painter(&image);
            painter.scale(scale, scale);
            painter.translate(1, 1);
            style.drawPrimitive(QStyle::PE_Frame, &option, &painter);
            return image;
        };
        QCOMPARE(draw(classic), draw(*base));
    }
};

QTEST_MAIN(TestClassicLookStyle)

#include "ClassicLookStyleTest.moc"
