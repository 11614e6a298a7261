#pragma once
// The main window as start-up makes it, on the headless backend: each test
// gets a fresh one, shown, with the About window behind it.

#include <gtest/gtest.h>

#include <string>

#include "StartUpWindows.h"
#include "Unit1/Unit1.h"
#include "platform/x87/FpuControl.h"
#include "toolkit/Controls.h"
#include "toolkit/StdCtrls.h"

class MainWindow : public StartUpWindows {
protected:
    static void SetUpTestSuite()
    {
        // Like the program: its arithmetic setting before any window computes.
        keskor::platform::LoadProgramFpuSetting();
        vcl::Application->SetTitle("Keskor");
        vcl::Application->SetHelpFile("KESKOR.HLP");
    }

    static vcl::TControl *ControlNamed(const std::string &name)
    {
        for (vcl::TControl *control : Form1->Controls()) {
            if (control->Name() == name)
                return control;
        }
        return nullptr;
    }

    static vcl::TEdit *EditNamed(const std::string &name) { return dynamic_cast<vcl::TEdit *>(ControlNamed(name)); }

    // The name of the control holding the focus ("" for none).
    static std::string FocusedName()
    {
        vcl::TControl *active = Form1->ActiveControl();
        return active ? active->Name() : std::string();
    }

    static constexpr const char *kAllFields[] = {"txtSideA",  "txtSideB",  "txtSideC",  "txtAngleA",
                                                 "txtAngleB", "txtAngleC", "txtAnswer", "txtHeight"};
};
