/*
 * Passes a paint box's requests to its backend peer, and the peer's paint calls back to the
 * program's OnPaint handler.
 */
#include "toolkit/PaintBox.h"

#include "toolkit/Forms.h"
#include "toolkit/backend/Factory.h"

namespace vcl {

namespace {

// The unchecked cast holds because the constructor hands TControl a peer from MakePaintBoxPeer.
backend::PaintBoxPeer &BoxPeerOf(backend::ControlPeer &peer)
{
    return static_cast<backend::PaintBoxPeer &>(peer);
}

}  // namespace

TPaintBox::TPaintBox(TForm *owner) : TControl(owner, backend::MakePaintBoxPeer(*owner, *this)) {}

void TPaintBox::Invalidate()
{
    BoxPeerOf(Peer()).Invalidate();
}

void TPaintBox::SetDescription(const std::string &description)
{
    description_ = description;
    BoxPeerOf(Peer()).SetDescription(description);
}

void TPaintBox::CopyToClipboard(const std::string &svg)
{
    BoxPeerOf(Peer()).CopyToClipboard(svg);
}

TBitmap TPaintBox::Picture()
{
    return BoxPeerOf(Peer()).Picture();
}

void TPaintBox::Paint(TCanvas &canvas)
{
    // Without a handler nothing is drawn; an empty std::function would throw if called.
    if (OnPaint)
        InvokeGuarded([this, &canvas] { OnPaint(canvas); });
}

}  // namespace vcl
