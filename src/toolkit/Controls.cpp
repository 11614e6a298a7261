#include "Controls.h"

#include <cctype>

#include "Forms.h"
#include "QtFont.h"

namespace vcl {

TControl::TControl(TForm *owner, QWidget *widget)
    : TComponent(owner), form_(owner), widget_(widget), tabOrder_(owner->RegisterControl(this))
{
}

TControl::~TControl()
{
    form_->UnregisterControl(this);
    delete widget_.data();  // null once the form's window has gone
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    widget_->setGeometry(left, top, width, height);
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

bool TControl::Visible() const { return !widget_->isHidden(); }

void TControl::SetVisible(bool visible) { widget_->setVisible(visible); }

bool TControl::Enabled() const { return widget_->isEnabled(); }

void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

void TControl::SetFocus()
{
    if (QWidget *target = FocusWidget())
        target->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const
{
    const QWidget *target = FocusWidget();
    return target && target->window()->focusWidget() == target;
}

void TControl::SetFont(const TFont &font)
{
    ownFont_ = true;
    font_ = font;
    ApplyFont(*widget_, font_);
}

const TFont &TControl::Font() const
{
    return ownFont_ ? font_ : form_->Font();
}

void TControl::SetFontStyle(const TFontStyles &style)
{
    TFont font = Font();
    font.style = style;
    SetFont(font);
}

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    if (cursor == TCursor::crHandPoint)
        widget_->setCursor(Qt::PointingHandCursor);
    else
        widget_->unsetCursor();
}

char CaptionAccelerator(const std::string &caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {  // "&&" is a plain ampersand
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

std::string CaptionText(const std::string &caption)
{
    std::string text;
    text.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;  // the marked letter, or the second "&" of "&&"
        else if (caption[i] == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n')
            continue;
        text += caption[i];
    }
    return text;
}

}  // namespace vcl
