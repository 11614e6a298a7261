#pragma once
// TRadioGroup: a captioned box of mutually exclusive choices.

#include <string>
#include <vector>

#include "Controls.h"

namespace vcl {

class TRadioGroup final : public TControl {
public:
    explicit TRadioGroup(TForm *owner);

    const std::string &Caption() const { return caption_; }
    void SetCaption(const std::string &caption);

    // The items, one per line, laid out in one column.
    void SetItems(const std::vector<std::string> &items);
    int ItemCount() const { return static_cast<int>(items_.size()); }
    const std::string &Item(int index) const;

    // -1 when nothing is selected. Setting a different index selects that
    // item and fires OnClick once; setting the current index does nothing.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    // Focusing the group focuses its selected item.
    char Accelerator() const override { return CaptionAccelerator(caption_); }
    void Accelerate() override { SetFocus(); }

    TNotifyEvent OnClick;

private:
    // Shows the index as selected, firing nothing.
    void Select(int index);
    // The user chose an item: a different one fires OnClick.
    void UserSelected(int index);
    // Only the selected item (or the first) is a tab stop.
    void UpdateTabStop();

    std::string caption_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

}  // namespace vcl
