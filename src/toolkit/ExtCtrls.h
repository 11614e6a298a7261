#pragma once
// TRadioGroup: a captioned box of mutually exclusive choices. TTimer: a
// handler run again and again after a set time.

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Controls.h"

namespace vcl {

namespace backend {
class TimerPeer;
}  // namespace backend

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

    std::string caption_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

// Runs OnTimer every Interval milliseconds while it is enabled, from the
// event loop of the program's one thread (a modal one included).
class TTimer final : public TComponent {
public:
    explicit TTimer(TComponent *owner);
    ~TTimer() override;

    unsigned Interval() const { return interval_; }
    // 0 stops the timer.
    void SetInterval(unsigned milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

    // For the platform part: the time has come.
    void Tick() { InvokeHandler(OnTimer, this); }

private:
    // Starts the platform's timer afresh, or stops it.
    void Restart();

    std::unique_ptr<backend::TimerPeer> peer_;
    unsigned interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace vcl
