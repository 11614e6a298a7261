// The Qt side of the paint box: a widget that paints through QPainter.

#include <QAccessibleWidget>
#include <QClipboard>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWidget>

#include <memory>

#include "toolkit/Forms.h"
#include "toolkit/PaintBox.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/qt/Peers.h"
#include "toolkit/qt/QtAccess.h"

namespace vcl {

namespace qt {

namespace {

// Lets a paint box draw through QPainter, on screen or into an image. Both ways end in the box's
// Paint, which is handed a PainterCanvas: paintEvent wraps the widget, and Painted wraps a QImage
// for the clipboard and for Picture. The canvas turns the toolkit's colours, pens and points into
// Qt's with the helper functions at the top. It only borrows its painter, so it is good for a
// single Paint call. The widget also registers itself with Qt's accessibility as a graphic.
QColor ColourOf(TColor color)
{
    // Red is in the lowest byte, the reverse of Qt's QRgb: 0xFF8000 gives red 0, green 128 and
    // blue 255.
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

QPen PenOf(const TPen &pen)
{
    QPen qtPen(ColourOf(pen.color), pen.width);
    qtPen.setJoinStyle(Qt::RoundJoin);
    if (!pen.dashes.empty()) {
        // Qt counts a dash pattern in pen widths.
        QList<qreal> pattern;
        // A dash of 6 with a pen 2 wide becomes 3. A width of 0 divides by 1, so the lengths stay
        // as they are.
        for (const double length : pen.dashes)
            pattern.append(length / (pen.width > 0 ? pen.width : 1));
        qtPen.setDashPattern(pattern);
        // Qt's default square cap would lengthen each dash by half the pen's width at both ends
        // and eat into the gaps.
        qtPen.setCapStyle(Qt::FlatCap);
    }
    return qtPen;
}

QPolygonF PolygonOf(const std::vector<TPointF> &points)
{
    QPolygonF polygon;
    for (const TPointF &point : points)
        polygon.append(QPointF(point.x, point.y));
    return polygon;
}

class PainterCanvas final : public TCanvas {
public:
    PainterCanvas(QPainter &painter, int width, int height) : painter_(painter), width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Clear(TColor color) override { painter_.fillRect(0, 0, width_, height_, ColourOf(color)); }
    void Line(TPointF from, TPointF to, const TPen &pen) override
    {
        painter_.setPen(PenOf(pen));
        painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
    }
    void Polyline(const std::vector<TPointF> &points, const TPen &pen) override
    {
        painter_.setPen(PenOf(pen));
        painter_.drawPolyline(PolygonOf(points));
    }
    void Polygon(const std::vector<TPointF> &points, const TPen &pen, std::optional<TColor> fill) override
    {
        painter_.setPen(PenOf(pen));
        painter_.setBrush(fill ? QBrush(ColourOf(*fill)) : QBrush(Qt::NoBrush));
        painter_.drawPolygon(PolygonOf(points));
        // The painter keeps its brush between calls, so a fill is taken off again here and cannot
        // carry over to what is drawn next.
        painter_.setBrush(Qt::NoBrush);
    }
    void Arc(TPointF centre, double radius, double startDegrees, double sweepDegrees, const TPen &pen) override
    {
        painter_.setPen(PenOf(pen));
        // Qt takes an arc by the square around its full circle, with 0 degrees at three o'clock. A
        // start of 90 is passed on as 1440, the top of the circle.
        const QRectF box(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
        // Qt counts in sixteenths of a degree, counter-clockwise as seen.
        painter_.drawArc(box, qRound(startDegrees * 16), qRound(sweepDegrees * 16));
    }
    void Text(TPointF at, const std::string &text, TTextAnchor anchor, const TFont &font) override
    {
        QFont qtFont(QString::fromStdString(font.name));
        // A pixel size must be above zero, so a height of zero or less falls back to 13.
        qtFont.setPixelSize(font.height > 0 ? font.height : 13);
        qtFont.setBold(font.style.bold);
        painter_.setFont(qtFont);
        painter_.setPen(ColourOf(font.color));
        const QString shown = QString::fromStdString(text);
        const QFontMetricsF metrics(qtFont);
        const double width = metrics.horizontalAdvance(shown);
        // Qt draws from the left end, so the anchor is turned into one: for a text 40 wide at x
        // 100, Middle starts at 80 and End at 60.
        double left = at.x;
        if (anchor == TTextAnchor::Middle)
            left -= width / 2;
        else if (anchor == TTextAnchor::End)
            left -= width;
        // The point is the text's vertical middle: half the letters' height above the baseline.
        const double baseline = at.y + (metrics.ascent() - metrics.descent()) / 2;
        // With an ascent of 12 and a descent of 4, a point at y 50 puts the baseline at 54, and
        // the text reaches from 42 to 58.
        painter_.drawText(QPointF(left, baseline), shown);
    }

private:
    QPainter &painter_;
    int width_;
    int height_;
};

// Declared ahead because the widget's constructor calls it, while the factory it installs needs
// the finished PaintWidget class.
void InstallPictureAccessibility();

class PaintWidget final : public QWidget {
public:
    PaintWidget(QWidget *parent, TPaintBox &box) : QWidget(parent), box_(box)
    {
        InstallPictureAccessibility();
        // A screen reader reads what has the focus: the picture takes it when
        // its window is activated or it is clicked, never by being painted.
        setFocusPolicy(Qt::StrongFocus);
        // Qt no longer clears the background before a paint event, so the box's Paint has to cover
        // the whole area, or old pixels stay.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        PainterCanvas canvas(painter, width(), height());
        box_.Paint(canvas);
    }

private:
    TPaintBox &box_;
};

// A paint box reads as a picture, its description the text alternative.
QAccessibleInterface *PictureInterface(const QString &className, QObject *object)
{
    // PaintWidget has no Q_OBJECT, so Qt knows it under the class name QWidget. Other widgets can
    // arrive under that name too; the dynamic_cast picks out the paint boxes, and null leaves the
    // rest to Qt's other factories.
    if (className != QLatin1String(QWidget::staticMetaObject.className()))
        return nullptr;
    auto *picture = dynamic_cast<PaintWidget *>(object);
    return picture ? new QAccessibleWidget(picture, QAccessible::Graphic) : nullptr;
}

void InstallPictureAccessibility()
{
    // A static's initialiser runs once, so the factory is installed with the first paint widget
    // and not again for each later one.
    static const bool installed = [] {
        QAccessible::installFactory(PictureInterface);
        return true;
    }();
    static_cast<void>(installed);
}

class PaintBoxPeer final : public WidgetPeer<backend::PaintBoxPeer> {
public:
    PaintBoxPeer(TForm &form, TPaintBox &box) : WidgetPeer(new PaintWidget(ClientArea(&form), box)), box_(box) {}

    // This only asks for a repaint: Qt paints later from the event loop and merges several
    // requests into one paint event.
    void Invalidate() override { widget->update(); }
    void SetDescription(const std::string &description) override
    {
        widget->setAccessibleDescription(QString::fromStdString(description));
        // Qt raises no event of its own; this one makes assistive tools drop
        // the description they kept, so that they read the new one.
        QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    void CopyToClipboard(const std::string &svg) override
    {
        // The picture is painted afresh, not grabbed from the screen. The SVG, if there is one,
        // goes along as a second format, and the program that pastes picks the one it can use.
        const QImage image = Painted();
        auto data = std::make_unique<QMimeData>();
        data->setImageData(image);
        if (!svg.empty())
            data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(svg));
        QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard owns it
    }

    TBitmap Picture() override
    {
        // Painted gives premultiplied colours; this format holds them plain, one 32-bit value a
        // pixel with alpha in the top byte.
        const QImage image = Painted().convertToFormat(QImage::Format_ARGB32);
        TBitmap picture{image.width(), image.height(), {}};
        picture.pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
        for (int y = 0; y < image.height(); ++y) {
            // Rows are appended from the top down, so pixel (x, y) ends up at y * width + x: in a
            // picture 200 wide, (5, 2) is at 405.
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            picture.pixels.insert(picture.pixels.end(), row, row + image.width());
        }
        return picture;
    }

private:
    // The box painted now at its size, as the screen shows it (one pixel a
    // window pixel), on white.
    QImage Painted() const
    {
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so it is filled before anything is drawn on it.
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is returned; the hints match those
            // in paintEvent, so the copy looks like the screen.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            PainterCanvas canvas(painter, image.width(), image.height());
            box_.Paint(canvas);
        }
        return image;
    }

    TPaintBox &box_;
};

}  // namespace

}  // namespace qt

std::unique_ptr<backend::PaintBoxPeer> backend::MakePaintBoxPeer(TForm &form, TPaintBox &box)
{
    return std::make_unique<qt::PaintBoxPeer>(form, box);
}

}  // namespace vcl
