// The Qt side of static texts, labels, edit fields and push buttons.

#include <QApplication>
#include <QBasicTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimerEvent>

#include <algorithm>

#include "CaptionWidget.h"
#include "Forms.h"
#include "Peers.h"
#include "QtAccess.h"
#include "StdCtrls.h"

namespace vcl {

namespace {

int ToQtAlignment(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::taRightJustify:
        return Qt::AlignRight;
    case TAlignment::taCenter:
        return Qt::AlignHCenter;
    case TAlignment::taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

// Null once the widget has gone with its form's window.
CaptionWidget *CaptionView(const TCustomLabel &label)
{
    return static_cast<CaptionWidget *>(label.Peer().widget.data());
}

}  // namespace

// ---- static texts and labels ----

TCustomLabel::TCustomLabel(TForm *owner)
    : TControl(owner, std::make_unique<ControlPeer>(new CaptionWidget(qt::ClientArea(owner), this)))
{
    QObject::connect(CaptionView(*this), &CaptionWidget::clicked, CaptionView(*this),
                     [this] { InvokeHandler(OnClick, this); });
}

TCustomLabel::~TCustomLabel()
{
    // The widget outlives this part of the control by a moment.
    if (CaptionWidget *view = CaptionView(*this))
        view->detachLabel();
}

void TCustomLabel::SetCaption(const std::string &caption)
{
    caption_ = caption;
    CaptionView(*this)->setCaption(QString::fromStdString(caption));
    NameFocusControl();
}

void TCustomLabel::SetFocusControl(TControl *control)
{
    if (focusControl_ && focusControl_ != control && qt::Widget(focusControl_))
        qt::Widget(focusControl_)->setAccessibleName(QString());
    focusControl_ = control;
    NameFocusControl();
}

void TCustomLabel::NameFocusControl()
{
    if (focusControl_ && qt::Widget(focusControl_))
        qt::Widget(focusControl_)->setAccessibleName(QString::fromStdString(CaptionText(caption_)));
}

bool TCustomLabel::IsNotice() const
{
    const CaptionWidget *view = CaptionView(*this);
    return !focusControl_ && view && view->hiddenByProgram();
}

void TCustomLabel::UpdateFlags()
{
    CaptionView(*this)->setTextFlags(ToQtAlignment(alignment_), wordWrap_);
}

void TStaticText::SetBorderStyle(TStaticBorderStyle style)
{
    borderStyle_ = style;
    QFrame *frame = CaptionView(*this);
    switch (style) {
    case TStaticBorderStyle::sbsNone:
        frame->setFrameStyle(QFrame::NoFrame);
        break;
    case TStaticBorderStyle::sbsSingle:
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case TStaticBorderStyle::sbsSunken:
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    frame->setLineWidth(1);
}

// ---- edit fields ----

namespace {

// An edit field whose caret shows also while it is read-only, as in the
// classic edit control: the user sees where the focus is and can select.
class EditWidget final : public QLineEdit {
public:
    explicit EditWidget(QWidget *parent) : QLineEdit(parent) {}

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        RestartBlink();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        blink_.stop();
        update();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        QLineEdit::keyPressEvent(event);
        RestartBlink();
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        QLineEdit::mousePressEvent(event);
        RestartBlink();
    }
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != blink_.timerId()) {
            QLineEdit::timerEvent(event);
            return;
        }
        caretOn_ = !caretOn_;
        update();
    }
    void paintEvent(QPaintEvent *event) override
    {
        QLineEdit::paintEvent(event);
        if (!isReadOnly() || !hasFocus() || !caretOn_)
            return;
        QPainter painter(this);
        const QRect caret = cursorRect();
        painter.fillRect(QRect(caret.center().x(), caret.top(), 1, caret.height()), palette().text());
    }

private:
    void RestartBlink()
    {
        if (!isReadOnly() || !hasFocus())
            return;
        caretOn_ = true;
        const int period = QApplication::cursorFlashTime() / 2;
        if (period > 0)
            blink_.start(period, this);
        update();
    }

    QBasicTimer blink_;
    bool caretOn_ = true;
};

}  // namespace

TEdit::TEdit(TForm *owner) : TControl(owner, std::make_unique<ControlPeer>(new EditWidget(qt::ClientArea(owner)))) {}

QLineEdit *qt::LineEdit(const TEdit *edit)
{
    return static_cast<QLineEdit *>(edit->Peer().widget.data());
}

std::string TEdit::Text() const
{
    return qt::LineEdit(this)->text().toStdString();
}

void TEdit::SetText(const std::string &text)
{
    QLineEdit *line = qt::LineEdit(this);
    line->setText(QString::fromStdString(text));
    // Text set from code is read from its first character, like the classic
    // edit control: a long result would otherwise show only its tail.
    line->setCursorPosition(0);
}

bool TEdit::ReadOnly() const
{
    return qt::LineEdit(this)->isReadOnly();
}

void TEdit::SetReadOnly(bool readOnly)
{
    qt::LineEdit(this)->setReadOnly(readOnly);
}

void TEdit::SetMaxLength(int length)
{
    maxLength_ = std::max(length, 0);
    // Qt's own default is its edit field's limit.
    constexpr int kQtEditLimit = 32767;
    qt::LineEdit(this)->setMaxLength(maxLength_ > 0 ? std::min(maxLength_, kQtEditLimit) : kQtEditLimit);
}

// ---- push buttons ----

TButton::TButton(TForm *owner) : TControl(owner, std::make_unique<ControlPeer>(new QPushButton(qt::ClientArea(owner))))
{
    QPushButton *push = qt::PushButton(this);
    QObject::connect(push, &QPushButton::clicked, push, [this] { Clicked(); });
}

QPushButton *qt::PushButton(const TButton *button)
{
    return static_cast<QPushButton *>(button->Peer().widget.data());
}

void TButton::SetCaption(const std::string &caption)
{
    caption_ = caption;
    QPushButton *push = qt::PushButton(this);
    push->setText(QString::fromStdString(caption));
    // The form's key rules handle the accelerator; Qt's own mnemonic
    // shortcut would click late and act under a modal dialog.
    push->setShortcut(QKeySequence());
}

void TButton::Click()
{
    qt::PushButton(this)->click();
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    kind_ = kind;
    if (kind != TBitBtnKind::bkOK)
        return;
    SetCaption("OK");
    SetModalResult(mrOk);
    SetDefault(true);
    QPushButton *push = qt::PushButton(this);
    push->setIcon(push->style()->standardIcon(QStyle::SP_DialogOkButton));
}

}  // namespace vcl
