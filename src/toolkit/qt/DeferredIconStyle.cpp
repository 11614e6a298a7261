#include "toolkit/qt/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace vcl {

namespace {

// Stands for one standard icon of a style and fetches it at its first use.
// The option and widget of the request are not kept (either may be gone by
// then); the standard icons of this program's style depend on neither.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().actualSize(size, mode, state);
    }
    // At 1x: without a scale, the real icon would take the screen's.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Real().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Real().availableSizes(mode, state);
    }
    bool isNull() override { return Real().isNull(); }
    QString key() const override { return QStringLiteral("keskor.deferred"); }
    QIconEngine *clone() const override { return new DeferredStandardIcon(*this); }

private:
    const QIcon &Real()
    {
        if (!fetched_) {
            fetched_ = true;
            if (style_)
                real_ = style_->standardIcon(which_);
        }
        return real_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    bool fetched_ = false;
    QIcon real_;
};

}  // namespace

DeferredIconStyle::DeferredIconStyle(QStyle *base) : QProxyStyle(base) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption *, const QWidget *) const
{
    return QIcon(new DeferredStandardIcon(baseStyle(), which));  // the icon owns its engine
}

}  // namespace vcl
