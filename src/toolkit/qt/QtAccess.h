#pragma once
// The Qt objects behind the layer's controls, forms and menus, for code that
// is Qt's own anyway: the layer's Qt part and tests that drive the widgets.

class QAction;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vcl {

class TButton;
class TControl;
class TEdit;
class TForm;
class TMainMenu;
class TMenuItem;
class TRadioGroup;

namespace qt {

// The form's top-level window and its client area.
QWidget *Window(const TForm *form);
QWidget *ClientArea(const TForm *form);

// The control's widget (null once its form's window has gone), and the one
// that holds the keyboard focus when the control is focused.
QWidget *Widget(const TControl *control);
QWidget *FocusWidget(const TControl *control);

QLineEdit *LineEdit(const TEdit *edit);
QPushButton *PushButton(const TButton *button);
// The item's radio button; null for an index out of range.
QRadioButton *ItemButton(const TRadioGroup *group, int index);

QAction *Action(const TMenuItem *item);
QMenuBar *MenuBar(const TMainMenu *menu);

}  // namespace qt
}  // namespace vcl
