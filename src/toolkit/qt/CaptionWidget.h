#pragma once
// The widget behind static texts and labels: a caption drawn with its
// accelerator underlined, never taking the focus.

#include <QFrame>
#include <QString>

namespace vcl {

class TCustomLabel;

class CaptionWidget final : public QFrame {
    Q_OBJECT
public:
    // The label tells assistive technology what the caption means.
    CaptionWidget(QWidget *parent, const TCustomLabel *label);

    // A caption may hold CR LF line breaks; "&x" underlines x.
    void setCaption(const QString &caption);
    void setTextFlags(int alignment, bool wordWrap);

    // Null once the label is going away.
    const TCustomLabel *label() const { return label_; }
    void detachLabel() { label_ = nullptr; }

    // True once the program has hidden the caption: it comes and goes, and
    // a screen reader hears it appear (Qt raises the show event).
    bool hiddenByProgram() const { return hiddenByProgram_; }
    void setVisible(bool visible) override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const TCustomLabel *label_;
    QString shown_;
    int alignment_ = Qt::AlignLeft;
    bool wordWrap_ = false;
    bool hiddenByProgram_ = false;
};

}  // namespace vcl
