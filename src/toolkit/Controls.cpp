/*
 * Leaves a control's place, visibility, enabled state and focus to its peer and asks it each time,
 * while font and cursor are also remembered here. Construction registers the control with its
 * form, which gives the tab order, and destruction takes it off again. Two helpers read the
 * accelerator marks in captions.
 */
#include "toolkit/Controls.h"

#include <cctype>

#include "toolkit/Forms.h"
#include "toolkit/backend/Peers.h"

namespace vcl {

TControl::TControl(TForm *owner, std::unique_ptr<backend::ControlPeer> peer)
    : TComponent(owner), form_(owner), peer_(std::move(peer)), tabOrder_(owner->RegisterControl(this))
{}

TControl::~TControl()
{
    // Taken off the form's list first, so that the form no longer reaches a control whose peer is
    // gone.
    form_->UnregisterControl(this);
    peer_.reset();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    peer_->SetBounds({left, top, width, height});
}

int TControl::Left() const
{
    return peer_->Bounds().left;
}
int TControl::Top() const
{
    return peer_->Bounds().top;
}
int TControl::Width() const
{
    return peer_->Bounds().width;
}
int TControl::Height() const
{
    return peer_->Bounds().height;
}

bool TControl::Visible() const
{
    return peer_->Visible();
}

void TControl::SetVisible(bool visible)
{
    peer_->SetVisible(visible);
}

bool TControl::Enabled() const
{
    return peer_->Enabled();
}

void TControl::SetEnabled(bool enabled)
{
    peer_->SetEnabled(enabled);
}

void TControl::SetFocus()
{
    peer_->SetFocus();
}

bool TControl::Focused() const
{
    return peer_->Focused();
}

void TControl::SetFont(const TFont &font)
{
    ownFont_ = true;
    font_ = font;
    peer_->SetFont(font_);
}

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    peer_->SetCursor(cursor);
}

const TFont &TControl::Font() const
{
    return ownFont_ ? font_ : form_->Font();
}

void TControl::SetFontStyle(const TFontStyles &style)
{
    // Starts from the font in use, perhaps the form's; afterwards the control has its own and no
    // longer follows the form's.
    TFont font = Font();
    font.style = style;
    SetFont(font);
}

char CaptionAccelerator(const std::string &caption)
{
    // "Save && &Exit" gives E. The loop stops before the last character, since an "&" there has no
    // letter after it.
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
        // "R&&D" becomes "R&D", and an "&" at the very end stays.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;  // the marked letter, or the second "&" of "&&"
        else if (caption[i] == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n')
            continue;
        text += caption[i];
    }
    return text;
}

}  // namespace vcl
