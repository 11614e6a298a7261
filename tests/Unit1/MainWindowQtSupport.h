#pragma once
// Shared by the main window's Qt tests: the widgets behind the window and
// the program's set-up around it.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "EnvironmentOverride.h"
#include "ModalCatcher.h"
#include "PrivateLocales.h"
#include "Unit1/Unit1.h"
#include "platform/x87/FpuControl.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/qt/QtAccess.h"
#include "toolkit/qt/QtHelpWindow.h"

inline vcl::TControl *ControlNamed(const QString &name)
{
    for (vcl::TControl *control : Form1->Controls()) {
        if (QString::fromStdString(control->Name()) == name)
            return control;
    }
    return nullptr;
}

inline vcl::TEdit *EditNamed(const QString &name)
{
    return dynamic_cast<vcl::TEdit *>(ControlNamed(name));
}

inline QString ControlCaption(const vcl::TControl *control)
{
    if (const auto *label = dynamic_cast<const vcl::TCustomLabel *>(control))
        return QString::fromStdString(label->Caption());
    if (const auto *button = dynamic_cast<const vcl::TButton *>(control))
        return QString::fromStdString(button->Caption());
    if (const auto *group = dynamic_cast<const vcl::TRadioGroup *>(control))
        return QString::fromStdString(group->Caption());
    return {};
}

// The name of the control holding the focus ("" for none).
inline QString FocusedName()
{
    vcl::TControl *active = Form1->ActiveControl();
    return active ? QString::fromStdString(active->Name()) : QString();
}

inline QWidget *FocusTarget()
{
    return vcl::qt::Window(Form1)->focusWidget() ? vcl::qt::Window(Form1)->focusWidget() : vcl::qt::Window(Form1);
}

inline vcl::qt::HelpWindow *HelpWindowOf()
{
    return vcl::qt::Window(Form1)->findChild<vcl::qt::HelpWindow *>();
}

inline const char *const kAllFields[] = {"txtSideA",  "txtSideB",  "txtSideC",  "txtAngleA",
                                         "txtAngleB", "txtAngleC", "txtAnswer", "txtHeight"};

// Dark pixels drawn in the column of the field's caret.
inline int DarkPixelsInCaretColumn(QLineEdit *edit)
{
    const QImage image = edit->grab().toImage();
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    int dark = 0;
    for (int y = std::max(caret.top(), 0); y <= std::min(caret.bottom(), image.height() - 1); ++y)
        dark += qGray(image.pixel(caret.center().x(), y)) < 64 ? 1 : 0;
    return dark;
}

// The program's set-up around the window, then the test class.
inline int RunMainWindowTest(QObject &test, int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Keskor");
    vcl::Application->SetHelpFile("KESKOR.HLP");
    // Like the program: its arithmetic setting, and the help file beside it
    // (where the build puts a copy) first.
    keskor::platform::LoadProgramFpuSetting();
    vcl::Application->SetHelpFolders({std::filesystem::path(vcl::Application->ExeName()).parent_path().string()});
    return QTest::qExec(&test, argc, argv);
}
