#include "toolkit/qt/CaptionAccessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QStringList>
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

// The caption as one spoken line: its lines joined by commas, or by a space
// after a line that ends in punctuation ("Enter: Side A, Side B, Angle a").
QString SpokenLine(const std::string &caption)
{
    const QStringList lines = QString::fromStdString(CaptionText(caption)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString spoken;
    for (const QString &line : lines) {
        if (!spoken.isEmpty())
            spoken += spoken.back().isPunct() ? QStringLiteral(" ") : QStringLiteral(", ");
        spoken += line.trimmed();
    }
    return spoken;
}

}  // namespace

void AnnounceRewrite(CaptionWidget *caption)
{
    // Once the user's key or click has run its course: an arrow key in a
    // radio group checks the next button before it moves the focus there.
    QTimer::singleShot(0, caption, [caption] {
        const TCustomLabel *label = caption->label();
        if (!label || label->FocusControl() || label->IsLink() || label->IsNotice() || !caption->isVisible())
            return;
        auto *choice = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        if (!choice || !choice->isCheckable() || !choice->isChecked() || choice->window() != caption->window())
            return;
        // The screen reader asks for the description as it presents the
        // button that has just taken the focus. A description change alone
        // would not be heard: Qt's bridge sends it without the text. The
        // event makes assistive tools drop the description they kept.
        choice->setAccessibleDescription(SpokenLine(label->Caption()));
        QAccessibleEvent event(choice, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    });
}

void InstallCaptionAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(CaptionInterface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace vcl
