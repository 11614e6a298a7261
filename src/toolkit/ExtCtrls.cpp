#include "ExtCtrls.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "Forms.h"

namespace vcl {

namespace {

// A group box that lays its items out again whenever its size changes.
class RadioGroupBox final : public QGroupBox {
public:
    RadioGroupBox(QWidget *parent, std::function<void()> onResize)
        : QGroupBox(parent), onResize_(std::move(onResize))
    {
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QGroupBox::resizeEvent(event);
        onResize_();
    }

private:
    std::function<void()> onResize_;
};

}  // namespace

TRadioGroup::TRadioGroup(TForm *owner)
    : TControl(owner, new RadioGroupBox(owner->ClientArea(), [this] { LayOutItems(); }))
{
    group_ = new QButtonGroup(GroupBox());
    group_->setExclusive(true);
    QObject::connect(group_, &QButtonGroup::idToggled, GroupBox(), [this](int id, bool checked) {
        if (checked)
            UserSelected(id);
    });
}

QGroupBox *TRadioGroup::GroupBox() const
{
    return static_cast<QGroupBox *>(Widget());
}

void TRadioGroup::SetCaption(const std::string &caption)
{
    caption_ = caption;
    GroupBox()->setTitle(QString::fromStdString(caption));
}

void TRadioGroup::SetItems(const std::vector<std::string> &items)
{
    for (QRadioButton *button : buttons_)
        delete button;
    buttons_.clear();
    itemIndex_ = -1;
    items_ = items;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto *button = new QRadioButton(QString::fromStdString(items_[i]), GroupBox());
        group_->addButton(button, static_cast<int>(i));
        buttons_.push_back(button);
    }
    LayOutItems();
    // Shown once placed: a button shown without a size of its own would
    // first be measured and sized to fit its text, for nothing.
    for (QRadioButton *button : buttons_)
        button->show();
    UpdateTabStop();
}

const std::string &TRadioGroup::Item(int index) const
{
    return items_.at(static_cast<std::size_t>(index));
}

QRadioButton *TRadioGroup::ItemButton(int index) const
{
    return index >= 0 && index < ItemCount() ? buttons_[static_cast<std::size_t>(index)] : nullptr;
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
    const QSignalBlocker blocker(group_);
    if (QRadioButton *button = ItemButton(index)) {
        button->setChecked(true);
    } else if (QAbstractButton *checked = group_->checkedButton()) {
        group_->setExclusive(false);  // an exclusive group cannot be emptied
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    UpdateTabStop();
}

void TRadioGroup::UserSelected(int index)
{
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    UpdateTabStop();
    InvokeHandler(OnClick, this);
}

QWidget *TRadioGroup::FocusWidget() const
{
    if (QRadioButton *selected = ItemButton(itemIndex_))
        return selected;
    if (!buttons_.empty())
        return buttons_.front();
    return Widget();
}

void TRadioGroup::UpdateTabStop()
{
    // Only the selected item is a tab stop; the arrows move within the group.
    const QWidget *stop = FocusWidget();
    for (QRadioButton *button : buttons_)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::LayOutItems()
{
    if (buttons_.empty())
        return;
    // The items share the height below the caption evenly, in one column.
    const int count = static_cast<int>(buttons_.size());
    const int textHeight = QFontMetrics(GroupBox()->font()).height();
    const int room = GroupBox()->height() - textHeight - 5;
    const int itemHeight = room / count;
    const int topMargin = textHeight + 1 + (room % count) / 2;
    const int itemWidth = GroupBox()->width() - 10;
    for (int i = 0; i < count; ++i)
        buttons_[static_cast<std::size_t>(i)]->setGeometry(8, topMargin + i * itemHeight, itemWidth, itemHeight);
}

}  // namespace vcl
