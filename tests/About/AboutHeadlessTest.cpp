// The About window through the neutral API, on the headless backend: made
// hidden after the main window, its controls, the version read from the
// program's own block, Ok, and what a link's answer leads to.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "About/About.h"
#include "About/AboutLinks.h"
#include "About/AboutShell.h"
#include "AboutSettings.h"
#include "GetVerInfo/GetVerInfo.h"
#include "KeskorVersion.h"
#include "StartUpWindows.h"
#include "Unit1/Unit1.h"
#include "toolkit/Controls.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/headless/Headless.h"

namespace {

class AboutWindow : public StartUpWindows {
protected:
    // Runs once per suite, before its first test. AboutLinkAnswer inherits it, so its suite gets
    // the title as well.
    static void SetUpTestSuite() { vcl::Application->SetTitle("Keskor"); }
};

TEST_F(AboutWindow, IsMadeHiddenAfterTheMainWindow)
{
    // The casts give both sides the same pointer type for the comparison.
    EXPECT_EQ(vcl::Application->MainForm(), static_cast<vcl::TForm *>(Form1));
    EXPECT_EQ(frmAbout->Owner(), static_cast<vcl::TComponent *>(vcl::Application));
    EXPECT_FALSE(frmAbout->Visible());
    EXPECT_EQ(frmAbout->Caption(), "About...");
    EXPECT_EQ(frmAbout->ClientWidth(), 202);
    EXPECT_EQ(frmAbout->ClientHeight(), 161);
    EXPECT_EQ(frmAbout->BorderStyle(), vcl::TFormBorderStyle::bsSingle);
    EXPECT_FALSE(frmAbout->BorderIcons().minimize);
    EXPECT_FALSE(frmAbout->BorderIcons().maximize);
    EXPECT_EQ(frmAbout->Position(), vcl::TPosition::poOwnerFormCenter);
    // Counts every component the form owns, so adding or removing one means changing this number.
    EXPECT_EQ(frmAbout->ComponentCount(), 8);
}

TEST_F(AboutWindow, LabelsAndLinks)
{
    struct Case {
        vcl::TCustomLabel *label;
        int top;
        std::string caption;
        bool link;
    };
    // The version, host and address come from the shared constants, so the table follows a change
    // to them. The tops are 20 apart except the last, which is at 101 and not 100.
    const std::vector<Case> cases{
        {frmAbout->Label1, 20, "Calculates triangle information.", false},
        {frmAbout->lblVersion, 40, std::string("Version ") + keskor::version::kFileVersion, false},
        {frmAbout->Label3, 60, "Written by the Keskor team.", false},
        {frmAbout->lblWebSite, 80, std::string("http://") + keskor::about::kWebHost + "/programs.html", true},
        {frmAbout->Label2, 101, keskor::about::kContactAddress, true},
    };
    for (const Case &c : cases) {
        // Names the label in any failure below, which the line number alone would not tell inside
        // a loop.
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.label->Top(), c.top);
        EXPECT_EQ(c.label->Width(), 201);
        EXPECT_EQ(c.label->Caption(), c.caption);
        EXPECT_EQ(c.label->Alignment(), vcl::TAlignment::taCenter);
        EXPECT_EQ(c.label->IsLink(), c.link);
        EXPECT_EQ(c.label->Cursor(), c.link ? vcl::TCursor::crHandPoint : vcl::TCursor::crDefault);
        EXPECT_EQ(c.label->Font().color, c.link ? vcl::clBlue : vcl::clWindowText);
        // Links included: they answer the mouse but cannot be reached with Tab.
        EXPECT_FALSE(c.label->TakesFocus());
    }
}

TEST_F(AboutWindow, OkIsTheDefaultButtonFirstInTabOrder)
{
    vcl::TBitBtn *ok = frmAbout->cmdOk;
    EXPECT_EQ(ok->Caption(), "&Ok");
    EXPECT_EQ(ok->Kind(), vcl::TBitBtnKind::bkOK);
    // This is the value that ShowModal returns once the button is clicked.
    EXPECT_EQ(ok->ModalResult(), vcl::mrOk);
    EXPECT_TRUE(ok->Default());
    EXPECT_EQ(ok->TabOrder(), 0);
    EXPECT_EQ(ok->Left(), 55);
    EXPECT_EQ(ok->Top(), 128);
    // Compares both ways: Ok must take the focus and every other control must not.
    for (vcl::TControl *control : frmAbout->Controls())
        EXPECT_EQ(control->TakesFocus(), control == ok);
}

TEST_F(AboutWindow, ShowsModallyCentredOverTheMainWindowAndOkClosesIt)
{
    // Stays -1 if the script never runs.
    int left = -1;
    // Must be set before ShowModal, which does not return until the window closes; the click in
    // the script is what closes it. The position is read there, while the window is showing.
    vcl::headless::SetModalScript([&](vcl::TForm &shown) {
        left = shown.Left();
        frmAbout->cmdOk->Click();
    });
    EXPECT_EQ(frmAbout->ShowModal(), vcl::mrOk);
    // With the main window at 100 and 402 wide inside, this gives 100 + (402 - 202) / 2 = 200.
    EXPECT_EQ(left, Form1->Left() + (Form1->ClientWidth() - 202) / 2);
    EXPECT_FALSE(frmAbout->Visible());
}

TEST_F(AboutWindow, VersionIsReadFromTheProgramsOwnBlock)
{
    // The expected text is the build's constant, so a version block that was not updated with it
    // fails here.
    EXPECT_EQ(frmAbout->VerInfo->FileVersion(), keskor::version::kFileVersion);
    EXPECT_EQ(frmAbout->VerInfo->EXEName(), vcl::Application->ExeName());
}

// One answer from the shell: `which` picks the link ("mail", or else the web site), `result` is
// the value returned, and `fails` tells whether an error box must follow.
struct LinkCase {
    const char *which;
    std::intptr_t result;
    bool fails;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LinkCase. It makes a failure name the case instead of dumping its bytes.
void PrintTo(const LinkCase &c, std::ostream *os)
{
    *os << c.which << " answered " << c.result << (c.fails ? ": fails" : ": succeeds");
}

class AboutLinkAnswer : public AboutWindow, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(AboutLinkAnswer, ThirtyTwoOrLessReadUnsignedIsReportedOnce)
{
    const LinkCase &c = GetParam();
    std::vector<std::string> files;
    // Takes the place of the real call, so no program is started. It records each file it is given
    // and hands back an answer that is already complete.
    frmAbout->Shell().ShellExecute = [&](keskor::platform::HWND window, const char *verb, const char *file,
                                         const char *parameters, const char *directory, int showCommand) {
        EXPECT_EQ(window, static_cast<keskor::platform::HWND>(frmAbout->Handle()));
        EXPECT_STREQ(verb, "open");
        EXPECT_EQ(parameters, nullptr);
        EXPECT_EQ(directory, nullptr);
        EXPECT_EQ(showCommand, keskor::platform::SW_SHOWNORMAL);
        files.push_back(file);
        return keskor::platform::PendingOpen::Answered(static_cast<keskor::platform::HINSTANCE>(c.result));
    };
    // A std::string, so that == below compares the text and not two pointers.
    const std::string which = c.which;
    vcl::TLabel *link = which == "mail" ? frmAbout->Label2 : frmAbout->lblWebSite;
    // Calls the handler directly, without a mouse click.
    vcl::InvokeHandler(link->OnClick, link);

    // ASSERT, not EXPECT: files[0] must not be read if the call never came. The size of boxes is
    // checked the same way below.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], which == "mail" ? keskor::about::MailLink() : keskor::about::WebLink());
    EXPECT_FALSE(frmAbout->LinkAnswerPending());
    const auto &boxes = vcl::headless::MessageBoxes();
    ASSERT_EQ(boxes.size(), c.fails ? 1u : 0u);
    if (c.fails) {
        EXPECT_EQ(boxes[0].caption, "Error");
        EXPECT_EQ(boxes[0].text, "Failed to execute!");
        EXPECT_EQ(boxes[0].x, -1);  // centred on the screen
        EXPECT_EQ(boxes[0].y, -1);
    }
}

// 32 and 33 are the two sides of the limit, tried on both links. Read unsigned, -1 is the largest
// value and so succeeds; a signed comparison would put it below 32 and report an error.
INSTANTIATE_TEST_SUITE_P(Answers, AboutLinkAnswer,
                         ::testing::Values(LinkCase{"mail", 32, true}, LinkCase{"mail", 33, false},
                                           LinkCase{"web", 32, true}, LinkCase{"web", 33, false},
                                           LinkCase{"web", 0, true}, LinkCase{"mail", 2, true},
                                           LinkCase{"mail", -1, false}),
                         [](const auto &info) {
                             const LinkCase &c = info.param;
                             // Test names may hold only letters, digits and underscores, so the
                             // sign is spelled out: mail with -1 becomes mail_minus1. Names must
                             // also differ, so no link and result may be listed twice.
                             return std::string(c.which) + "_" + (c.result < 0 ? "minus" : "") +
                                    std::to_string(c.result < 0 ? -c.result : c.result);
                         });

}  // namespace
