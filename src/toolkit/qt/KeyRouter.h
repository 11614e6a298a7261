#pragma once
// The keyboard rules of a form, applied before its controls see a key:
// menu shortcuts win over the focused control; Enter clicks the focused push
// button, else the default button; Esc clicks the cancel button; Alt with an
// underlined letter (or the bare letter where no text is typed) acts on that
// control; and nothing of this form acts while another window is modal.

#include <QObject>

namespace vcl {

class TControl;
class TForm;

class KeyRouter final : public QObject {
public:
    explicit KeyRouter(TForm &form);
    ~KeyRouter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool BelongsToForm(const QObject *watched) const;
    TControl *AcceleratedControl(int key, Qt::KeyboardModifiers modifiers) const;
    bool FocusTakesText() const;
    bool KeyPress(int key, Qt::KeyboardModifiers modifiers);

    TForm &form_;
};

}  // namespace vcl
