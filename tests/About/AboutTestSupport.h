#pragma once
// The two windows: the main window first, then the hidden About window
// (which the program makes on the first Help > About), both owned by the
// application object.

#include <QString>

#include "About/About.h"
#include "Unit1/Unit1.h"
#include "toolkit/Controls.h"

inline void CreateWindows()
{
    vcl::Application->CreateForm(Form1);
    vcl::Application->CreateForm(frmAbout);
}

inline void DestroyWindows()
{
    delete frmAbout;
    frmAbout = nullptr;
    delete Form1;
    Form1 = nullptr;
}

// The About window's control of that name ("" is the unnamed heading).
inline vcl::TControl *AboutControl(const QString &name)
{
    for (vcl::TControl *control : frmAbout->Controls()) {
        if (QString::fromStdString(control->Name()) == name)
            return control;
    }
    return nullptr;
}
