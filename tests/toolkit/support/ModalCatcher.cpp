/*
 * Hooks into the layer's modal windows: each message box is recorded, the test's callback runs,
 * and the window is then closed so that the blocking call returns. The destructor puts back the
 * hook found at construction, so nested catchers must end in reverse order.
 */
#include "ModalCatcher.h"

#include <QAbstractButton>
#include <QPushButton>

ModalCatcher::ModalCatcher(std::function<void(QWidget *)> whileOpen)
{
    previous_ = vcl::SetModalHook([this, whileOpen](QWidget *modal) {
        ++modalCount_;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            SeenDialog seen;
            seen.caption = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.place = box->pos();
            seen.buttonCount = static_cast<int>(box->buttons().size());
            // Null without an OK button: both flags stay false and close() ends the box instead.
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            seen.okIsDefault = ok && box->defaultButton() == ok;
            seen.okIsEscape = ok && box->escapeButton() == ok;
            seen.isDialog = box->windowType() == Qt::Dialog;
            seen.transientFor = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
            seen_.push_back(seen);
            if (whileOpen)
                whileOpen(modal);
            if (ok)
                ok->click();
            else
                box->close();
            return;
        }
        if (whileOpen)
            whileOpen(modal);
        modal->close();
    });
}

ModalCatcher::~ModalCatcher()
{
    vcl::SetModalHook(previous_);
}
