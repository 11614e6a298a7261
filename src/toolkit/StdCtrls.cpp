#include "StdCtrls.h"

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

#include "CaptionWidget.h"
#include "Forms.h"

namespace vcl {

namespace {

int ToQtAlignment(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::taRightJustify: return Qt::AlignRight;
    case TAlignment::taCenter: return Qt::AlignHCenter;
    case TAlignment::taLeftJustify: break;
    }
    return Qt::AlignLeft;
}

}  // namespace

// ---- static texts and labels ----

TCustomLabel::TCustomLabel(TForm *owner) : TControl(owner, new CaptionWidget(owner->ClientArea(), this))
{
    QObject::connect(CaptionView(), &CaptionWidget::clicked, CaptionView(),
                     [this] { InvokeHandler(OnClick, this); });
}

TCustomLabel::~TCustomLabel()
{
    // The widget outlives this part of the control by a moment.
    if (CaptionWidget *view = CaptionView())
        view->detachLabel();
}

CaptionWidget *TCustomLabel::CaptionView() const
{
    return static_cast<CaptionWidget *>(Widget());
}

void TCustomLabel::SetCaption(const std::string &caption)
{
    caption_ = caption;
    CaptionView()->setCaption(QString::fromStdString(caption));
    NameFocusControl();
}

void TCustomLabel::SetFocusControl(TControl *control)
{
    if (focusControl_ && focusControl_ != control && focusControl_->Widget())
        focusControl_->Widget()->setAccessibleName(QString());
    focusControl_ = control;
    NameFocusControl();
}

void TCustomLabel::NameFocusControl()
{
    if (focusControl_ && focusControl_->Widget())
        focusControl_->Widget()->setAccessibleName(QString::fromStdString(CaptionText(caption_)));
}

bool TCustomLabel::IsNotice() const
{
    const CaptionWidget *view = CaptionView();
    return !focusControl_ && view && view->hiddenByProgram();
}

void TCustomLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    UpdateFlags();
}

void TCustomLabel::UpdateFlags()
{
    CaptionView()->setTextFlags(ToQtAlignment(alignment_), wordWrap_);
}

void TCustomLabel::Accelerate()
{
    if (focusControl_)
        focusControl_->SetFocus();
}

TStaticText::TStaticText(TForm *owner) : TCustomLabel(owner) {}

void TStaticText::SetBorderStyle(TStaticBorderStyle style)
{
    borderStyle_ = style;
    QFrame *frame = CaptionView();
    switch (style) {
    case TStaticBorderStyle::sbsNone: frame->setFrameStyle(QFrame::NoFrame); break;
    case TStaticBorderStyle::sbsSingle: frame->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    case TStaticBorderStyle::sbsSunken: frame->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    }
    frame->setLineWidth(1);
}

TLabel::TLabel(TForm *owner) : TCustomLabel(owner) {}

void TLabel::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    UpdateFlags();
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

TEdit::TEdit(TForm *owner) : TControl(owner, new EditWidget(owner->ClientArea())) {}

QLineEdit *TEdit::LineEdit() const
{
    return static_cast<QLineEdit *>(Widget());
}

std::string TEdit::Text() const
{
    return LineEdit()->text().toStdString();
}

void TEdit::SetText(const std::string &text)
{
    LineEdit()->setText(QString::fromStdString(text));
    // Text set from code is read from its first character, like the classic
    // edit control: a long result would otherwise show only its tail.
    LineEdit()->setCursorPosition(0);
}

bool TEdit::ReadOnly() const
{
    return LineEdit()->isReadOnly();
}

void TEdit::SetReadOnly(bool readOnly)
{
    LineEdit()->setReadOnly(readOnly);
}

// ---- push buttons ----

TButton::TButton(TForm *owner) : TControl(owner, new QPushButton(owner->ClientArea()))
{
    QObject::connect(PushButton(), &QPushButton::clicked, PushButton(), [this] { Clicked(); });
}

TButton::~TButton()
{
    if (Form()->DefaultButton() == this)
        Form()->SetDefaultButton(nullptr);
    if (Form()->CancelButton() == this)
        Form()->SetCancelButton(nullptr);
}

QPushButton *TButton::PushButton() const
{
    return static_cast<QPushButton *>(Widget());
}

void TButton::SetCaption(const std::string &caption)
{
    caption_ = caption;
    PushButton()->setText(QString::fromStdString(caption));
    // The form's key rules handle the accelerator; Qt's own mnemonic
    // shortcut would click late and act under a modal dialog.
    PushButton()->setShortcut(QKeySequence());
}

bool TButton::Default() const
{
    return Form()->DefaultButton() == this;
}

void TButton::SetDefault(bool isDefault)
{
    if (isDefault)
        Form()->SetDefaultButton(this);
    else if (Default())
        Form()->SetDefaultButton(nullptr);
}

bool TButton::Cancel() const
{
    return Form()->CancelButton() == this;
}

void TButton::SetCancel(bool isCancel)
{
    if (isCancel)
        Form()->SetCancelButton(this);
    else if (Cancel())
        Form()->SetCancelButton(nullptr);
}

void TButton::Click()
{
    PushButton()->click();
}

void TButton::Clicked()
{
    if (modalResult_ != mrNone)
        Form()->SetModalResult(modalResult_);
    InvokeHandler(OnClick, this);
}

TBitBtn::TBitBtn(TForm *owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    kind_ = kind;
    QStyle::StandardPixmap picture = QStyle::SP_DialogOkButton;
    switch (kind) {
    case TBitBtnKind::bkCustom: return;
    case TBitBtnKind::bkOK:
        SetCaption("OK");
        SetModalResult(mrOk);
        SetDefault(true);
        picture = QStyle::SP_DialogOkButton;
        break;
    case TBitBtnKind::bkCancel:
        SetCaption("Cancel");
        SetModalResult(mrCancel);
        SetCancel(true);
        picture = QStyle::SP_DialogCancelButton;
        break;
    }
    PushButton()->setIcon(PushButton()->style()->standardIcon(picture));
}

}  // namespace vcl
