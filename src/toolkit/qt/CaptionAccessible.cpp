#include "toolkit/qt/CaptionAccessible.h"

#include <QAccessibleWidget>
#include <QTimer>

#include "toolkit/StdCtrls.h"
#include "toolkit/qt/CaptionWidget.h"
#include "toolkit/qt/QtAccess.h"

namespace vcl {

namespace {

class CaptionAccessible final : public QAccessibleWidget {
public:
    explicit CaptionAccessible(CaptionWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        const TCustomLabel *label = Label();
        if (label && label->IsLink())
            return QAccessible::Link;
        if (label && label->IsNotice())
            return QAccessible::Notification;
        return QAccessible::StaticText;
    }

    QString text(QAccessible::Text type) const override
    {
        const TCustomLabel *label = Label();
        if (type == QAccessible::Name && label)
            return QString::fromStdString(CaptionText(label->Caption()));
        return QAccessibleWidget::text(type);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        const TCustomLabel *label = Label();
        if ((match & QAccessible::Labelled) && label && label->FocusControl()) {
            if (QAccessibleInterface *field = QAccessible::queryAccessibleInterface(qt::Widget(label->FocusControl())))
                related.append({field, QAccessible::Labelled});
        }
        return related;
    }

    QStringList actionNames() const override
    {
        const TCustomLabel *label = Label();
        return label && label->IsLink() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &action) override
    {
        const TCustomLabel *label = Label();
        if (action != pressAction() || !label || !label->IsLink())
            return;
        // Later, from the event loop: the click may open a modal dialog, and
        // the assistive tool that asked waits for its answer meanwhile.
        QTimer::singleShot(0, Caption(), [caption = Caption()] { emit caption->clicked(); });
    }

private:
    CaptionWidget *Caption() const { return static_cast<CaptionWidget *>(widget()); }
    const TCustomLabel *Label() const { return Caption() ? Caption()->label() : nullptr; }
};

QAccessibleInterface *CaptionInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String(CaptionWidget::staticMetaObject.className()))
        return nullptr;
    auto *caption = qobject_cast<CaptionWidget *>(object);
    return caption ? new CaptionAccessible(caption) : nullptr;
}

}  // namespace

void InstallCaptionAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(CaptionInterface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace vcl
