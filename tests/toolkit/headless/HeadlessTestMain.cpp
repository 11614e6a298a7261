// The main of the headless window tests: one application object for the
// whole program, as in the program itself.

#include <gtest/gtest.h>

#include "toolkit/Forms.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    vcl::TApplication application(argc, argv);
    application.Initialize();
    return RUN_ALL_TESTS();
}
