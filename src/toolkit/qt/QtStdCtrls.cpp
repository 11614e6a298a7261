// The Qt side of static texts, labels, edit fields and push buttons.

#include <QApplication>
#include <QBasicTimer>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimerEvent>

#include <algorithm>

#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/qt/CaptionWidget.h"
#include "toolkit/qt/Peers.h"
#include "toolkit/qt/QtAccess.h"
#include "toolkit/qt/QtFont.h"

namespace vcl {

namespace qt {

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

// ---- static texts and labels ----

class LabelPeer final : public WidgetPeer<backend::LabelPeer> {
public:
    LabelPeer(TForm &form, TCustomLabel &label) : WidgetPeer(new CaptionWidget(ClientArea(&form), &label))
    {
        QObject::connect(View(), &CaptionWidget::clicked, View(), [&label] { InvokeHandler(label.OnClick, &label); });
    }
    ~LabelPeer() override
    {
        // The widget outlives the label by a moment.
        if (CaptionWidget *view = View())
            view->detachLabel();
    }

    void SetCaption(const std::string &caption) override
    {
        const QString text = QString::fromStdString(caption);
        KeepTextDrawable(*View(), text);
        View()->setCaption(text);
    }
    void SetTextFlags(TAlignment alignment, bool wordWrap) override
    {
        View()->setTextFlags(ToQtAlignment(alignment), wordWrap);
    }
    void SetBorderStyle(TStaticBorderStyle style) override
    {
        QFrame *frame = View();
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
    bool HiddenByProgram() const override
    {
        const CaptionWidget *view = View();
        return view && view->hiddenByProgram();
    }

private:
    // Null once the widget has gone with its form's window.
    CaptionWidget *View() const { return static_cast<CaptionWidget *>(widget.data()); }
};

// ---- edit fields ----

// An edit field whose caret shows also while it is read-only, as in the
// classic edit control: the user sees where the focus is and can select.
class EditWidget final : public QLineEdit {
public:
    explicit EditWidget(QWidget *parent) : QLineEdit(parent)
    {
        // Typed, pasted or set from code, the text may hold any character.
        connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { KeepTextDrawable(*this, text); });
    }

protected:
    void inputMethodEvent(QInputMethodEvent *event) override
    {
        KeepTextDrawable(*this, event->preeditString());  // shown before it becomes the text
        QLineEdit::inputMethodEvent(event);
    }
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

class EditPeer final : public WidgetPeer<backend::EditPeer> {
public:
    explicit EditPeer(TForm &form) : WidgetPeer(new EditWidget(ClientArea(&form))) {}

    QLineEdit *Line() const { return static_cast<QLineEdit *>(widget.data()); }

    std::string Text() const override { return Line()->text().toStdString(); }
    void SetText(const std::string &text) override
    {
        Line()->setText(QString::fromStdString(text));
        // Text set from code is read from its first character, like the
        // classic edit control: a long result would otherwise show only its tail.
        Line()->setCursorPosition(0);
    }
    bool ReadOnly() const override { return Line()->isReadOnly(); }
    void SetReadOnly(bool readOnly) override { Line()->setReadOnly(readOnly); }
    void SetMaxLength(int length) override
    {
        // Qt's own default is its edit field's limit.
        constexpr int kQtEditLimit = 32767;
        Line()->setMaxLength(length > 0 ? std::min(length, kQtEditLimit) : kQtEditLimit);
    }
};

// ---- push buttons ----

class ButtonPeer final : public WidgetPeer<backend::ButtonPeer> {
public:
    ButtonPeer(TForm &form, TButton &button) : WidgetPeer(new QPushButton(ClientArea(&form)))
    {
        QObject::connect(Push(), &QPushButton::clicked, Push(), [&button] { button.Click(); });
    }

    QPushButton *Push() const { return static_cast<QPushButton *>(widget.data()); }

    void SetCaption(const std::string &caption) override
    {
        const QString text = QString::fromStdString(caption);
        KeepTextDrawable(*Push(), text);
        Push()->setText(text);
        // The form's key rules handle the accelerator; Qt's own mnemonic
        // shortcut would click late and act under a modal dialog.
        Push()->setShortcut(QKeySequence());
    }
    void ShowOkGlyph() override { Push()->setIcon(Push()->style()->standardIcon(QStyle::SP_DialogOkButton)); }
};

}  // namespace

QLineEdit *LineEdit(const TEdit *edit)
{
    return static_cast<EditPeer &>(backend::PeerOf(*edit)).Line();
}

QPushButton *PushButton(const TButton *button)
{
    return static_cast<ButtonPeer &>(backend::PeerOf(*button)).Push();
}

}  // namespace qt

std::unique_ptr<backend::LabelPeer> backend::MakeLabelPeer(TForm &form, TCustomLabel &label)
{
    return std::make_unique<qt::LabelPeer>(form, label);
}

std::unique_ptr<backend::EditPeer> backend::MakeEditPeer(TForm &form, TEdit & /*edit*/)
{
    return std::make_unique<qt::EditPeer>(form);
}

std::unique_ptr<backend::ButtonPeer> backend::MakeButtonPeer(TForm &form, TButton &button)
{
    return std::make_unique<qt::ButtonPeer>(form, button);
}

}  // namespace vcl
