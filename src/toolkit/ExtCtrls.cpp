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

}  // namespace vcl
