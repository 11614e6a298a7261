#include <QWidget>

#include "Controls.h"
#include "Forms.h"
#include "Peers.h"
#include "QtAccess.h"
#include "QtFont.h"

namespace vcl {

TControl::TControl(TForm *owner, std::unique_ptr<ControlPeer> peer)
    : TComponent(owner), form_(owner), peer_(std::move(peer)), tabOrder_(owner->RegisterControl(this))
{}

TControl::~TControl()
{
    form_->UnregisterControl(this);
    peer_.reset();
}

namespace qt {

QWidget *Widget(const TControl *control)
{
    return control->Peer().widget;
}

QWidget *FocusWidget(const TControl *control)
{
    return control->Peer().FocusWidget();
}

}  // namespace qt

void TControl::SetBounds(int left, int top, int width, int height)
{
    peer_->widget->setGeometry(left, top, width, height);
}

int TControl::Left() const
{
    return peer_->widget->x();
}
int TControl::Top() const
{
    return peer_->widget->y();
}
int TControl::Width() const
{
    return peer_->widget->width();
}
int TControl::Height() const
{
    return peer_->widget->height();
}

bool TControl::Visible() const
{
    return !peer_->widget->isHidden();
}

void TControl::SetVisible(bool visible)
{
    peer_->widget->setVisible(visible);
}

bool TControl::Enabled() const
{
    return peer_->widget->isEnabled();
}

void TControl::SetEnabled(bool enabled)
{
    peer_->widget->setEnabled(enabled);
}

void TControl::SetFocus()
{
    if (QWidget *target = peer_->FocusWidget())
        target->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const
{
    const QWidget *target = peer_->FocusWidget();
    return target && target->window()->focusWidget() == target;
}

void TControl::SetFont(const TFont &font)
{
    ownFont_ = true;
    font_ = font;
    ApplyFont(*peer_->widget, font_);
}

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    if (cursor == TCursor::crHandPoint)
        peer_->widget->setCursor(Qt::PointingHandCursor);
    else
        peer_->widget->unsetCursor();
}

}  // namespace vcl
