#pragma once
// The Qt peers: the widgets behind the toolkit's public objects.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "toolkit/backend/Access.h"
#include "toolkit/backend/Peers.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/KeyRouter.h"
#include "toolkit/qt/QtFont.h"

class QEventLoop;
class QMenuBar;

namespace vcl::qt {

// The widget of a control, made with the form's client area as its Qt parent.
class WidgetHolder {
public:
    explicit WidgetHolder(QWidget *widget) : widget(widget) {}
    virtual ~WidgetHolder() { delete widget.data(); }  // null once the form's window has gone
    WidgetHolder(const WidgetHolder &) = delete;
    WidgetHolder &operator=(const WidgetHolder &) = delete;

    // The widget that holds the keyboard focus when the control is focused.
    virtual QWidget *FocusWidget() const { return widget; }

    QPointer<QWidget> widget;
};

// What every control does, over its widget.
template <class Interface>
class WidgetPeer : public Interface, public WidgetHolder {
public:
    explicit WidgetPeer(QWidget *widget) : WidgetHolder(widget) {}

    void SetBounds(const backend::PeerRect &bounds) override
    {
        widget->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    }
    backend::PeerRect Bounds() const override { return {widget->x(), widget->y(), widget->width(), widget->height()}; }
    bool Visible() const override { return !widget->isHidden(); }
    void SetVisible(bool visible) override { widget->setVisible(visible); }
    bool Enabled() const override { return widget->isEnabled(); }
    void SetEnabled(bool enabled) override { widget->setEnabled(enabled); }
    void SetFocus() override
    {
        if (QWidget *target = FocusWidget())
            target->setFocus(Qt::OtherFocusReason);
    }
    bool Focused() const override
    {
        const QWidget *target = FocusWidget();
        return target && target->window()->focusWidget() == target;
    }
    void SetFont(const TFont &font) override { ApplyFont(*widget, font); }
    void SetCursor(TCursor cursor) override
    {
        if (cursor == TCursor::crHandPoint)
            widget->setCursor(Qt::PointingHandCursor);
        else
            widget->unsetCursor();
    }
    void SetAccessibleName(const std::string &name) override
    {
        if (widget)
            widget->setAccessibleName(QString::fromStdString(name));
    }
};

class FormPeer final : public backend::FormPeer {
public:
    explicit FormPeer(TForm &form);
    ~FormPeer() override;

    TWindowHandle Handle() const override { return static_cast<QWidget *>(window.get()); }
    std::string Caption() const override;
    void SetCaption(const std::string &caption) override;
    backend::PeerRect Frame() const override;
    backend::PeerRect ExpectedFrame() const override;
    void MoveTo(int left, int top) override;
    int ClientWidth() const override { return client->width(); }
    int ClientHeight() const override { return client->height(); }
    void SetClientSize(int width, int height) override;
    void FrameChanged() override;
    void SetFont(const TFont &font) override;
    void SetMenu(backend::MainMenuPeer *menu) override;
    void DefaultButtonChanged(TButton *previous, TButton *now) override;
    bool Visible() const override { return window->isVisible(); }
    void Show(const backend::ShowRequest &request) override;
    void Hide() override { window->hide(); }
    void RequestClose() override { window->close(); }
    void EnterModal() override;
    void RunModalLoop(const std::function<bool()> &finished) override;
    void QuitModalLoop() override;
    void LeaveModal() override;

    // As in the classic look: a push button with the focus wears the
    // default frame (Enter presses it); with the focus elsewhere, the
    // default button does.
    void ShowDefaultFrame() const;

    TForm &form;
    std::unique_ptr<FormWindow> window;
    QWidget *client = nullptr;         // owned by window
    QObject *resizeWatch = nullptr;    // owned by client; gone before the window
    std::unique_ptr<KeyRouter> keys;   // goes before the window
    QEventLoop *modalLoop = nullptr;   // while the form shows modally
    QPointer<QWidget> previousActive;  // the window active before the modal showing
    bool dialog = false;               // once shown modally: a dialog of the window that opened it
};

FormPeer &PeerOf(const TForm &form);
WidgetHolder &HolderOf(const TControl &control);
QMenuBar *MenuBarOf(backend::MainMenuPeer &menu);

}  // namespace vcl::qt
