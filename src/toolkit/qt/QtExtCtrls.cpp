// The Qt side of the radio group: a group box of radio buttons.

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <functional>
#include <vector>

#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/qt/Peers.h"
#include "toolkit/qt/QtAccess.h"
#include "toolkit/qt/QtFont.h"

namespace vcl {

namespace qt {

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

class RadioGroupPeer final : public WidgetPeer<backend::RadioGroupPeer> {
public:
    RadioGroupPeer(TForm &form, std::function<void(int)> userSelected)
        : WidgetPeer(new RadioGroupBox(ClientArea(&form)))
    {
        group = new QButtonGroup(widget);
        group->setExclusive(true);
        static_cast<RadioGroupBox *>(widget.data())->onResize = [this] { LayOutItems(); };
        QObject::connect(group, &QButtonGroup::idToggled, Box(),
                         [userSelected = std::move(userSelected)](int id, bool checked) {
                             if (checked)
                                 userSelected(id);
                         });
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

    void SetCaption(const std::string &caption) override
    {
        const QString text = QString::fromStdString(caption);
        KeepTextDrawable(*Box(), text);
        Box()->setTitle(text);
    }

    void SetItems(const std::vector<std::string> &items) override
    {
        for (QRadioButton *button : buttons)
            delete button;
        buttons.clear();
        selectedIndex = -1;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QString text = QString::fromStdString(items[i]);
            KeepTextDrawable(*Box(), text);  // the items take the group's font
            auto *button = new QRadioButton(text, Box());
            group->addButton(button, static_cast<int>(i));
            buttons.push_back(button);
        }
        LayOutItems();
        // Shown once placed: a button shown without a size of its own would
        // first be measured and sized to fit its text, for nothing.
        for (QRadioButton *button : buttons)
            button->show();
    }

    void ShowSelected(int index) override
    {
        {
            const QSignalBlocker blocker(group);
            if (QRadioButton *button = Button(index)) {
                button->setChecked(true);
            } else if (QAbstractButton *checked = group->checkedButton()) {
                group->setExclusive(false);  // an exclusive group cannot be emptied
                checked->setChecked(false);
                group->setExclusive(true);
            }
        }
        selectedIndex = index;
        // Only the selected item is a tab stop; the arrows move within the group.
        const QWidget *stop = FocusWidget();
        for (QRadioButton *button : buttons)
            button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    void LayOutItems() const
    {
        if (buttons.empty())
            return;
        const std::vector<backend::PeerRect> places = backend::RadioItemPlaces(
            Box()->width(), Box()->height(), QFontMetrics(Box()->font()).height(), static_cast<int>(buttons.size()));
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->setGeometry(places[i].left, places[i].top, places[i].width, places[i].height);
    }

    std::vector<QRadioButton *> buttons;  // children of the group box
    QButtonGroup *group;                  // owned by the group box
    int selectedIndex = -1;               // the group's item index, for the focus
};

}  // namespace

QRadioButton *ItemButton(const TRadioGroup *group, int index)
{
    return static_cast<RadioGroupPeer &>(backend::PeerOf(*group)).Button(index);
}

}  // namespace qt

std::unique_ptr<backend::RadioGroupPeer> backend::MakeRadioGroupPeer(TForm &form, TRadioGroup & /*group*/,
                                                                     std::function<void(int)> userSelected)
{
    return std::make_unique<qt::RadioGroupPeer>(form, std::move(userSelected));
}

}  // namespace vcl
