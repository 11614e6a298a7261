// Help from the main window through the neutral API: Help > Contents asks
// the help engine for context one of the help file, titled after the
// program, with the main window as owner.

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "toolkit/Menus.h"

namespace {

TEST_F(MainWindow, HelpContentsAsksForContextOne)
{
    Form1->mnuHelpContents->Click();
    const auto &requests = vcl::headless::HelpRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].file, "KESKOR.HLP");
    EXPECT_EQ(requests[0].command, 1u);  // help on a context number
    EXPECT_EQ(requests[0].data, 1ul);
    EXPECT_EQ(requests[0].programTitle, "Keskor");
    EXPECT_TRUE(requests[0].ownedByMainForm);
}

TEST_F(MainWindow, NoHelpFileAsksNothing)
{
    vcl::Application->SetHelpFile("");
    EXPECT_FALSE(vcl::Application->HelpCommand(1, 1));
    vcl::Application->SetHelpFile("KESKOR.HLP");
    EXPECT_TRUE(vcl::headless::HelpRequests().empty());
}

}  // namespace
