#pragma once
// The Qt side of controls and forms: the Qt objects that the platform-neutral
// headers keep behind their peers.

#include <QPointer>
#include <QWidget>

#include <memory>

#include "FormWindow.h"
#include "KeyRouter.h"

class QEventLoop;

namespace vcl {

class ControlPeer {
public:
    // The widget is made with the form's client area as its Qt parent.
    explicit ControlPeer(QWidget *widget) : widget(widget) {}
    virtual ~ControlPeer() { delete widget.data(); }  // null once the form's window has gone
    ControlPeer(const ControlPeer &) = delete;
    ControlPeer &operator=(const ControlPeer &) = delete;

    // The widget that holds the keyboard focus when the control is focused.
    virtual QWidget *FocusWidget() const { return widget; }

    QPointer<QWidget> widget;
};

class FormPeer {
public:
    std::unique_ptr<FormWindow> window;
    QWidget *client = nullptr;        // owned by window
    std::unique_ptr<KeyRouter> keys;  // goes before the window
    QEventLoop *modalLoop = nullptr;  // while the form shows modally
    bool shownBefore = false;
    bool dialog = false;  // once shown modally: a dialog of the window that opened it
};

}  // namespace vcl
