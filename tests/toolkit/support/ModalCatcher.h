#pragma once
// Sees every modal window the layer shows while it lives, records what a
// message box says and where it stands, and closes it, so no test blocks.

#include <functional>
#include <vector>

#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QWindow>

#include "toolkit/qt/ModalHook.h"

struct SeenDialog {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPoint place;  // frame top-left on the screen
    int buttonCount = 0;
    bool okIsDefault = false;
    bool okIsEscape = false;
    // What a window manager is told: a dialog, transient for this window.
    bool isDialog = false;
    const QWindow *transientFor = nullptr;
};

class ModalCatcher {
public:
    // `whileOpen` runs with the modal window on screen, before it is closed.
    explicit ModalCatcher(std::function<void(QWidget *)> whileOpen = {});
    ~ModalCatcher();
    ModalCatcher(const ModalCatcher &) = delete;
    ModalCatcher &operator=(const ModalCatcher &) = delete;

    const std::vector<SeenDialog> &Seen() const { return seen_; }
    int ModalCount() const { return modalCount_; }

private:
    std::vector<SeenDialog> seen_;
    int modalCount_ = 0;
    vcl::ModalHook previous_;
};
