/*
 * Filters the whole application's events but acts only on keys sent to widgets in its own form's
 * window. Menu shortcuts and accelerators are settled at the ShortcutOverride Qt sends ahead of a
 * key press; Enter, Escape and accelerators are carried out at the press itself. A key that
 * matches no rule goes on to its widget.
 */
#include "toolkit/qt/KeyRouter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/qt/QtAccess.h"

namespace vcl {

namespace {

Qt::KeyboardModifiers Plain(Qt::KeyboardModifiers modifiers)
{
    // Keypad keys carry an extra modifier; without it, keypad Enter counts as unmodified.
    return modifiers & ~Qt::KeypadModifier;
}

// The item, or the first of its sub-items at any depth, that is enabled
// (and under enabled items) and has this key as its shortcut.
TMenuItem *FindIn(TMenuItem *item, const QKeySequence &key)
{
    // A disabled item ends the search here, so its sub-items cannot match either.
    if (!item->Enabled())
        return nullptr;
    const QKeySequence shortcut = qt::Action(item)->shortcut();
    if (!shortcut.isEmpty() && shortcut == key)
        return item;
    for (int i = 0; i < item->Count(); ++i) {
        if (TMenuItem *found = FindIn(item->Items(i), key))
            return found;
    }
    return nullptr;
}

TMenuItem *FindShortCut(const TMainMenu &menu, const QKeySequence &key)
{
    for (int i = 0; i < menu.Count(); ++i) {
        if (TMenuItem *found = FindIn(menu.Items(i), key))
            return found;
    }
    return nullptr;
}

}  // namespace

KeyRouter::KeyRouter(TForm &form) : form_(form)
{
    qApp->installEventFilter(this);
}

KeyRouter::~KeyRouter()
{
    // The application object may already be gone when the form is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeyRouter::BelongsToForm(const QObject *watched) const
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    // Compares top-level windows, so a dialog opened from this form does not count as part of it.
    return widget && widget->window() == qt::Window(&form_);
}

bool KeyRouter::FocusTakesText() const
{
    return qobject_cast<QLineEdit *>(qt::Window(&form_)->focusWidget()) != nullptr;
}

TControl *KeyRouter::AcceleratedControl(int key, Qt::KeyboardModifiers modifiers) const
{
    const bool alt = Plain(modifiers) == Qt::AltModifier;
    const bool bare = Plain(modifiers) == Qt::NoModifier && !FocusTakesText();
    // Space to tilde is 0x20 to 0x7E, so the cast to char below loses nothing; function and arrow
    // keys lie above that range.
    if (!(alt || bare) || key < Qt::Key_Space || key > Qt::Key_AsciiTilde)
        return nullptr;
    return form_.AcceleratedControl(static_cast<char>(key));  // Qt's letter keys are upper case
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (!BelongsToForm(watched))
        return false;

    // While another window is modal this form is idle: its keys neither
    // reach its controls nor run its menu's shortcuts.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != qt::Window(&form_)) {
        event->accept();
        return true;
    }

    auto *key = static_cast<QKeyEvent *>(event);
    if (type == QEvent::ShortcutOverride) {
        if (form_.Menu() && FindShortCut(*form_.Menu(), QKeySequence(key->keyCombination()))) {
            // Returning true keeps the control from seeing the override; leaving it ignored lets
            // Qt go on to its shortcuts.
            event->ignore();  // not wanted by the control: the menu's shortcut runs
            return true;
        }
        if (AcceleratedControl(key->key(), key->modifiers())) {
            // An accepted override makes Qt deliver the key as a KeyPress, which comes back
            // through this filter and reaches KeyPress below.
            event->accept();  // keep it a key press, for the rules below
            return true;
        }
        return false;
    }
    if (type == QEvent::KeyPress && KeyPress(key->key(), key->modifiers())) {
        event->accept();
        return true;
    }
    return false;
}

bool KeyRouter::KeyPress(int key, Qt::KeyboardModifiers modifiers)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Plain(modifiers) == Qt::NoModifier) {
        // The focused button is looked for before the default one, so Enter on a focused Cancel
        // clicks Cancel.
        for (TControl *control : form_.Controls()) {
            auto *button = dynamic_cast<TButton *>(control);
            if (button && button->Focused()) {
                button->Click();
                return true;
            }
        }
        if (TButton *button = form_.DefaultButton()) {
            button->Click();
            return true;
        }
        // With no button to click, Enter stays unhandled and reaches the focused control.
        return false;
    }
    if (key == Qt::Key_Escape && Plain(modifiers) == Qt::NoModifier) {
        if (TButton *button = form_.CancelButton()) {
            button->Click();
            return true;
        }
        return false;
    }
    if (TControl *control = AcceleratedControl(key, modifiers)) {
        control->Accelerate();
        return true;
    }
    return false;
}

}  // namespace vcl
