#pragma once
// The program's windows on the headless backend: each test gets a fresh
// main window, shown, with the About window made hidden behind it (the
// program makes it on the first Help > About; these tests want it at hand),
// and nothing left over from the test before.

#include <gtest/gtest.h>

#include "About/About.h"
#include "Unit1/Unit1.h"
#include "toolkit/headless/Headless.h"

class StartUpWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        vcl::headless::Reset();
        vcl::Application->CreateForm(Form1);
        vcl::Application->CreateForm(frmAbout);
        Form1->Show();
    }

    void TearDown() override
    {
        delete frmAbout;
        frmAbout = nullptr;
        delete Form1;
        Form1 = nullptr;
        vcl::headless::Reset();
    }
};
