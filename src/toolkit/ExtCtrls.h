#pragma once
// TRadioGroup: a captioned box of mutually exclusive choices.

#include <string>
#include <vector>

#include "Controls.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace vcl {

class TRadioGroup final : public TControl {
public:
    explicit TRadioGroup(TForm *owner);

    const std::string &Caption() const { return caption_; }
    void SetCaption(const std::string &caption);

    // The items, one per line, laid out in one column.
    void SetItems(const std::vector<std::string> &items);
    int ItemCount() const { return static_cast<int>(buttons_.size()); }
    const std::string &Item(int index) const;

    // -1 when nothing is selected. Setting a different index selects that
    // item and fires OnClick once; setting the current index does nothing.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    // Focusing the group focuses its selected item.
    QWidget *FocusWidget() const override;
    char Accelerator() const override { return CaptionAccelerator(caption_); }
    void Accelerate() override { SetFocus(); }

    QRadioButton *ItemButton(int index) const;

    TNotifyEvent OnClick;

private:
    QGroupBox *GroupBox() const;
    void Select(int index);
    void UserSelected(int index);
    void LayOutItems();
    void UpdateTabStop();

    std::string caption_;
    std::vector<std::string> items_;
    std::vector<QRadioButton *> buttons_;  // children of the group box
    QButtonGroup *group_;                  // owned by the group box
    int itemIndex_ = -1;
};

}  // namespace vcl
