/*
 * Keeps a radio group's selection and a timer's settings, and has their peers follow. A selection
 * made by the program and one made by the user take separate paths, but both store the index and
 * update the peer before OnClick runs, so a handler reads the new choice.
 */
#include "toolkit/ExtCtrls.h"

#include "toolkit/backend/Factory.h"

namespace vcl {

namespace {

backend::RadioGroupPeer &GroupPeerOf(backend::ControlPeer &peer)
{
    // Holds only for the peer that the TRadioGroup constructor made; no type check is done here.
    return static_cast<backend::RadioGroupPeer &>(peer);
}

}  // namespace

TRadioGroup::TRadioGroup(TForm *owner)
    : TControl(owner, backend::MakeRadioGroupPeer(*owner, *this, [this](int index) { UserSelected(index); }))
{}

void TRadioGroup::SetCaption(const std::string &caption)
{
    caption_ = caption;
    GroupPeerOf(Peer()).SetCaption(caption);
}

void TRadioGroup::SetItems(const std::vector<std::string> &items)
{
    // The old index may not exist among the new items, so the selection is dropped, without firing
    // OnClick.
    itemIndex_ = -1;
    items_ = items;
    GroupPeerOf(Peer()).SetItems(items_);
    GroupPeerOf(Peer()).ShowSelected(itemIndex_);
}

const std::string &TRadioGroup::Item(int index) const
{
    return items_.at(static_cast<std::size_t>(index));
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < -1 || index >= ItemCount())
        index = -1;
    if (index == itemIndex_)
        return;
    Select(index);
    InvokeHandler(OnClick, this);
}

void TRadioGroup::Select(int index)
{
    itemIndex_ = index;
    GroupPeerOf(Peer()).ShowSelected(index);
}

void TRadioGroup::UserSelected(int index)
{
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    GroupPeerOf(Peer()).ShowSelected(index);
    InvokeHandler(OnClick, this);
}

std::vector<backend::PeerRect> backend::RadioItemPlaces(int boxWidth, int boxHeight, int textHeight, int count)
{
    std::vector<PeerRect> places;
    if (count <= 0)
        return places;
    // With a box 101 high, text 13 high and 3 items, room is 83, each item gets 27 and half of the
    // 2 pixels left over goes on top: the items start at 15, 42 and 69.
    const int room = boxHeight - textHeight - 5;
    const int itemHeight = room / count;
    const int topMargin = textHeight + 1 + (room % count) / 2;
    const int itemWidth = boxWidth - 10;
    for (int i = 0; i < count; ++i)
        places.push_back({8, topMargin + i * itemHeight, itemWidth, itemHeight});
    return places;
}

TTimer::TTimer(TComponent *owner) : TComponent(owner), peer_(backend::MakeTimerPeer(*this))
{
    // A new timer is enabled at 1000 ms, so it runs from here on; a tick before OnTimer is set
    // does nothing.
    Restart();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(unsigned milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    Restart();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Restart();
}

void TTimer::Restart()
{
    if (enabled_ && interval_ > 0)
        peer_->Start(interval_);
    else
        peer_->Stop();
}

}  // namespace vcl
