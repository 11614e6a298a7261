#include "toolkit/qt/CaptionWidget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "toolkit/qt/AcceleratorMarks.h"
#include "toolkit/qt/CaptionAccessible.h"
#include "toolkit/qt/FaceText.h"
#include "toolkit/qt/PixelExactPainting.h"
#include "toolkit/qt/QtFont.h"

namespace vcl {

namespace {

// What QFontMetrics::boundingRect gives for the caption.
QRect TextBounds(const QPainter &painter, const QRect &box, int flags, const QString &caption)
{
    qsizetype accelerator = -1;
    const QString shown = WithoutMarks(caption, accelerator);
    if (const std::optional<FaceText> laidOut = FaceText::LayOut(painter, box, flags | Qt::TextDontClip, shown))
        return laidOut->BoundingRect();
    return painter.fontMetrics().boundingRect(box, flags, caption);
}

}  // namespace

CaptionWidget::CaptionWidget(QWidget *parent, const TCustomLabel *label) : QFrame(parent), label_(label)
{
    InstallCaptionAccessibility();
    setFocusPolicy(Qt::NoFocus);
}

void CaptionWidget::setCaption(const QString &caption)
{
    QString shown = caption;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Compared after CR LF has become LF, the form kept in shown_, so setting the same caption
    // again neither repaints nor announces it.
    if (shown == shown_)
        return;
    shown_ = shown;
    update();
    // Screen readers keep names they were told; tell them this one changed.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    AnnounceRewrite(this);
}

void CaptionWidget::setVisible(bool visible)
{
    // Never cleared: a caption shown again still counts as one that comes and goes.
    if (!visible)
        hiddenByProgram_ = true;
    QFrame::setVisible(visible);
}

void CaptionWidget::setTextFlags(int alignment, bool wordWrap)
{
    alignment_ = alignment;
    wordWrap_ = wordWrap;
    update();
}

void CaptionWidget::paintEvent(QPaintEvent *event)
{
    // Without a border there is no frame to draw: QFrame would set up a
    // painter and ask the style to draw nothing.
    if (frameShape() != QFrame::NoFrame)
        QFrame::paintEvent(event);
    QPainter painter(this);
    int flags = alignment_ | Qt::AlignTop | Qt::TextShowMnemonic;
    if (wordWrap_)
        flags |= Qt::TextWordWrap;
    const QRect box = contentsRect();
    const std::optional<QFont> standIn = ClassicBoldStandIn(font());
    // Drawn twice, the text must be opaque to come out as once in bold;
    // and a scaled painter would move the second time by more than a pixel.
    const bool opaque = AllOpaque({palette().color(QPalette::Active, QPalette::WindowText),
                                   palette().color(QPalette::Disabled, QPalette::WindowText)});
    if (!standIn || !opaque || !PaintsUnscaled(painter)) {
        style()->drawItemText(&painter, box, flags, palette(), isEnabled(), shown_, QPalette::WindowText);
        return;
    }
    painter.setFont(*standIn);
    // Clipped to the box as a text too large for it would be, both times.
    if (!box.contains(TextBounds(painter, box, flags, shown_)))
        painter.setClipRect(box, Qt::IntersectClip);
    for (const int shift : {0, 1}) {
        painter.save();
        painter.translate(shift, 0);
        style()->drawItemText(&painter, box, flags | Qt::TextDontClip, palette(), isEnabled(), shown_,
                              QPalette::WindowText);
        painter.restore();
    }
}

void CaptionWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace vcl
