#include "ExtCtrls.h"

namespace vcl {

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

void TRadioGroup::UserSelected(int index)
{
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    UpdateTabStop();
    InvokeHandler(OnClick, this);
}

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

}  // namespace vcl
