#pragma once
// The widget behind static texts and labels: a caption drawn with its
// accelerator underlined, never taking the focus.

#include <QFrame>
#include <QString>

namespace vcl {

class CaptionWidget final : public QFrame {
    Q_OBJECT
public:
    explicit CaptionWidget(QWidget *parent);

    // A caption may hold CR LF line breaks; "&x" underlines x.
    void setCaption(const QString &caption);
    void setTextFlags(int alignment, bool wordWrap);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString shown_;
    int alignment_ = Qt::AlignLeft;
    bool wordWrap_ = false;
};

}  // namespace vcl
