// The Qt side of the radio group: a group box of radio buttons.

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <functional>
#include <vector>

#include "ExtCtrls.h"
#include "Forms.h"
#include "Peers.h"
#include "QtAccess.h"

namespace vcl {

namespace {

// A group box that lays its items out again whenever its size changes.
class RadioGroupBox final : public QGroupBox {
public:
    explicit RadioGroupBox(QWidget *parent) : QGroupBox(parent) {}

    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QGroupBox::resizeEvent(event);
        if (onResize)
            onResize();
    }
};

class RadioGroupPeer final : public ControlPeer {
public:
    explicit RadioGroupPeer(QWidget *parent) : ControlPeer(new RadioGroupBox(parent))
    {
        group = new QButtonGroup(widget);
        group->setExclusive(true);
        static_cast<RadioGroupBox *>(widget.data())->onResize = [this] { LayOutItems(); };
    }

    QGroupBox *Box() const { return static_cast<QGroupBox *>(widget.data()); }

    QRadioButton *Button(int index) const
    {
        return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(index)]
                                                                      : nullptr;
    }

    QWidget *FocusWidget() const override
    {
        if (QRadioButton *selected = Button(selectedIndex))
            return selected;
        if (!buttons.empty())
            return buttons.front();
        return widget;
    }

    void LayOutItems() const
    {
        if (buttons.empty())
            return;
        // The items share the height below the caption evenly, in one column.
        const int count = static_cast<int>(buttons.size());
        const int textHeight = QFontMetrics(Box()->font()).height();
        const int room = Box()->height() - textHeight - 5;
        const int itemHeight = room / count;
        const int topMargin = textHeight + 1 + (room % count) / 2;
        const int itemWidth = Box()->width() - 10;
        for (int i = 0; i < count; ++i)
            buttons[static_cast<std::size_t>(i)]->setGeometry(8, topMargin + i * itemHeight, itemWidth, itemHeight);
    }

    std::vector<QRadioButton *> buttons;  // children of the group box
    QButtonGroup *group;                  // owned by the group box
    int selectedIndex = -1;               // the group's item index, for the focus
};

RadioGroupPeer &PeerOf(const TRadioGroup &group)
{
    return static_cast<RadioGroupPeer &>(group.Peer());
}

}  // namespace

TRadioGroup::TRadioGroup(TForm *owner) : TControl(owner, std::make_unique<RadioGroupPeer>(qt::ClientArea(owner)))
{
    RadioGroupPeer &peer = PeerOf(*this);
    QObject::connect(peer.group, &QButtonGroup::idToggled, peer.Box(), [this](int id, bool checked) {
        if (checked)
            UserSelected(id);
    });
}

QRadioButton *qt::ItemButton(const TRadioGroup *group, int index)
{
    return PeerOf(*group).Button(index);
}

void TRadioGroup::SetCaption(const std::string &caption)
{
    caption_ = caption;
    PeerOf(*this).Box()->setTitle(QString::fromStdString(caption));
}

void TRadioGroup::SetItems(const std::vector<std::string> &items)
{
    RadioGroupPeer &peer = PeerOf(*this);
    for (QRadioButton *button : peer.buttons)
        delete button;
    peer.buttons.clear();
    itemIndex_ = -1;
    peer.selectedIndex = -1;
    items_ = items;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto *button = new QRadioButton(QString::fromStdString(items_[i]), peer.Box());
        peer.group->addButton(button, static_cast<int>(i));
        peer.buttons.push_back(button);
    }
    peer.LayOutItems();
    // Shown once placed: a button shown without a size of its own would
    // first be measured and sized to fit its text, for nothing.
    for (QRadioButton *button : peer.buttons)
        button->show();
    UpdateTabStop();
}

void TRadioGroup::Select(int index)
{
    RadioGroupPeer &peer = PeerOf(*this);
    itemIndex_ = index;
    const QSignalBlocker blocker(peer.group);
    if (QRadioButton *button = peer.Button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton *checked = peer.group->checkedButton()) {
        peer.group->setExclusive(false);  // an exclusive group cannot be emptied
        checked->setChecked(false);
        peer.group->setExclusive(true);
    }
    UpdateTabStop();
}

void TRadioGroup::UpdateTabStop()
{
    RadioGroupPeer &peer = PeerOf(*this);
    peer.selectedIndex = itemIndex_;
    // Only the selected item is a tab stop; the arrows move within the group.
    const QWidget *stop = peer.FocusWidget();
    for (QRadioButton *button : peer.buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace vcl
