/*
 * Draws a caption through the style and passes its changes on to assistive technology. setCaption
 * stores the text, asks for a repaint and reports the change; paintEvent later reads what
 * setCaption and setTextFlags have stored. A left click released inside the widget becomes the
 * clicked signal.
 */
#include "toolkit/qt/CaptionWidget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "toolkit/qt/CaptionAccessible.h"

namespace vcl {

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
    QFrame::paintEvent(event);
    QPainter painter(this);
    int flags = alignment_ | Qt::AlignTop | Qt::TextShowMnemonic;
    if (wordWrap_)
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), shown_, QPalette::WindowText);
}

void CaptionWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace vcl
