// The main window's commands through the neutral API: Calculate with its
// results and rejections, Clear, the three ways to Exit, About.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "MainWindowFixture.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Menus.h"

namespace {

using Fields = std::array<const char *, 8>;  // side A, B, C, angle a, b, c, area, height

// Finds field i by its position among the form's controls, at index 2 * i + 1: side A at 1, angle
// c at 11. A control added or moved ahead of them shifts these positions, and the cast yields null
// if another kind of control sits there. The last two entries of the input, area and height, are
// not used.
void Enter(const Fields &input)
{
    for (int i = 0; i < 6; ++i)
        dynamic_cast<vcl::TEdit *>(Form1->Controls()[static_cast<std::size_t>(2 * i + 1)])->SetText(input[i]);
}

// One run of Calculate: mode and baseBefore are set as radio indexes, -1 for none chosen, and
// baseAfter is the index expected when it has finished.
struct CalculateCase {
    const char *title;
    int mode;
    Fields input;
    int baseBefore;
    Fields output;
    bool notice;
    int baseAfter;
};

// The cases share one window, unlike the rows of a Qt data table, so each pass must first undo
// what the previous one left.
TEST_F(MainWindow, CalculateWritesTheResultsBaseAndNotice)
{
    const CalculateCase cases[] = {
        {"SSS 3 4 5: right angle, Base B",
         0,
         {"3", "4", "5", "", "", "", "", ""},
         0,
         {"3", "4", "5", "36.869897645844", "53.130102354156", "90", "6", "3"},
         true,
         1},
        {"SSS 2 3 4 to Base C",
         0,
         {"2", "3", "4", "", "", "", "", ""},
         2,
         {"2", "3", "4", "28.9550243718598", "46.5674634422102", "104.47751218593", "2.90473750965556",
          "1.45236875482778"},
         false,
         2},
        {"no mode: nothing", -1, {"3", "4", "5", "", "", "", "", ""}, 0, {"3", "4", "5", "", "", "", "", ""}, false, 0},
    };
    for (const CalculateCase &c : cases) {
        SCOPED_TRACE(c.title);
        // Clear empties the results and hides the notice but keeps both radio choices, so these
        // are set again right after it. Without this the last case, which writes nothing, would
        // still show the results of the case before.
        Form1->cmdClearClick(nullptr);
        Form1->RadioGroup2->SetItemIndex(c.mode);
        Form1->RadioGroup1->SetItemIndex(c.baseBefore);
        Enter(c.input);
        Form1->cmdCalculate->Click();
        EXPECT_TRUE(vcl::headless::MessageBoxes().empty());
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(EditNamed(kAllFields[i])->Text(), c.output[static_cast<std::size_t>(i)]) << kAllFields[i];
        // For 3 4 5 the notice appears and the base moves from A to B, giving the height 2 * 6 / 4
        // = 3; for 2 3 4 the notice stays hidden and the base stays at C.
        EXPECT_EQ(Form1->lblRightTriangle->Visible(), c.notice);
        EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), c.baseAfter);
    }
}

// The position is compared for every box, so -1, -1 is the expected record of a box opened without
// a given place. Rows list six inputs, which leaves the last two entries of Fields null; loops
// over the input must stop at six.
struct RejectionCase {
    const char *title;
    int mode;
    Fields input;
    const char *caption;  // "": no box
    const char *text;
    int x, y;
    const char *focus;  // "": the button keeps it
};

TEST_F(MainWindow, CalculateRejectionsWriteNoFieldAndSayWhy)
{
    const RejectionCase cases[] = {
        {"not a triangle", 0, {"1", "2", "3", "", "", ""}, "Error", "That is not a real triangle!", 338, 221, ""},
        {"angles too big", 2, {"1", "", "", "100", "80", ""}, "Error", "Those angles are too big!", 338, 221, ""},
        {"sine above one",
         1,
         {"1", "2", "", "60", "", ""},
         "Error",
         "I cannot solve this triangle! --> Sin(b)=1.73205080756888",
         308,
         221,
         ""},
        {"obtuse angle on the shorter side",
         1,
         {"1", "1.9", "", "150", "", ""},
         "Error",
         "That is not a real triangle!",
         308,
         221,
         ""},
        {"not a number",
         0,
         {"abc", "4", "5", "", "", ""},
         "Keskor",
         "'abc' is not a valid floating point value.",
         -1,
         -1,
         ""},
        {"empty field", 0, {"3", "", "5", "", "", ""}, "", "", -1, -1, "txtSideB"},
    };
    for (const RejectionCase &c : cases) {
        SCOPED_TRACE(c.title);
        // The box count below is meant for this case alone, so earlier records have to go first.
        // The form stays in use across the reset, and Enter then overwrites the six inputs.
        vcl::headless::Reset();
        Form1->RadioGroup2->SetItemIndex(c.mode);
        Enter(c.input);
        Form1->lblRightTriangle->Show();  // every solver hides it first
        Form1->cmdCalculate->SetFocus();

        Form1->cmdCalculate->Click();

        const auto &boxes = vcl::headless::MessageBoxes();
        // A wrong count ends the whole test here, before boxes[0] is read; the trace names the
        // case.
        ASSERT_EQ(boxes.size(), std::string(c.caption).empty() ? 0u : 1u);
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].caption, c.caption);
            EXPECT_EQ(boxes[0].text, c.text);
            EXPECT_EQ(boxes[0].x, c.x);
            EXPECT_EQ(boxes[0].y, c.y);
        }
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(EditNamed(kAllFields[i])->Text(), c.input[static_cast<std::size_t>(i)]) << kAllFields[i];
        EXPECT_FALSE(Form1->lblRightTriangle->Visible());
        // Only the empty field moves the focus, to txtSideB, where the missing number belongs;
        // with a box the button must have it back.
        EXPECT_EQ(FocusedName(), std::string(c.focus).empty() ? "cmdCalculate" : c.focus);
        EXPECT_FALSE(vcl::Application->Terminated());
    }
}

// Compares the fields twice with the same expected texts, once from inside the box and once after
// it has closed. The first catches results that are written but not yet visible when the message
// appears.
TEST_F(MainWindow, CalculateThatStopsAfterWritingShowsItsFieldsWhileTheBoxIsUp)
{
    struct Case {
        const char *title;
        int mode;
        Fields input;
        Fields output;
        const char *caption;
        const char *text;
    };
    const Case cases[] = {
        {"area overflows",
         0,
         {"1e200", "1e200", "1e200", "", "", ""},
         {"1e200", "1e200", "1e200", "60", "60", "60", "old", "old"},
         "Keskor",
         "Floating point overflow."},
        {"finishing computation rejects",
         1,
         {"2", "2", "", "90", "", ""},
         {"2", "2", "2.45029690981724E-16", "90", "90", "7.01958357432378E-15", "old", "old"},
         "Error",
         "That is not a real triangle!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        vcl::headless::Reset();
        Form1->RadioGroup2->SetItemIndex(c.mode);
        Enter(c.input);
        // These two fields come last, after the step that fails in both cases, so the marker text
        // must survive.
        Form1->txtAnswer->SetText("old");
        Form1->txtHeight->SetText("old");
        std::array<std::string, 8> shownWhileOpen;
        // Installed anew in each pass and before the click, because it fills this pass's array by
        // reference and runs while the click is still being handled.
        vcl::headless::SetMessageBoxScript([&](const vcl::headless::MessageBoxRecord &) {
            for (std::size_t i = 0; i < 8; ++i)
                shownWhileOpen[i] = EditNamed(kAllFields[i])->Text();
        });

        Form1->cmdCalculate->Click();

        ASSERT_EQ(vcl::headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(vcl::headless::MessageBoxes()[0].caption, c.caption);
        EXPECT_EQ(vcl::headless::MessageBoxes()[0].text, c.text);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(shownWhileOpen[i], c.output[i]) << kAllFields[i];
            EXPECT_EQ(EditNamed(kAllFields[i])->Text(), c.output[i]) << kAllFields[i];
        }
        EXPECT_FALSE(Form1->lblRightTriangle->Visible());
    }
}

// Fields, notice, choices and focus start away from what Clear should leave, so each check shows
// an effect of Clear or something it kept. The guidance is read after the mode is set, because it
// is compared as it stood just before the click.
TEST_F(MainWindow, ClearEmptiesTheFieldsAndKeepsTheChoices)
{
    for (const char *name : kAllFields)
        EditNamed(name)->SetText("12");
    Form1->lblRightTriangle->Show();
    Form1->RadioGroup2->SetItemIndex(2);
    Form1->RadioGroup1->SetItemIndex(1);
    Form1->cmdExit->SetFocus();
    const std::string guidance = Form1->lblHelp->Caption();

    Form1->cmdClear->Click();

    for (const char *name : kAllFields)
        EXPECT_TRUE(EditNamed(name)->Text().empty()) << name;
    EXPECT_FALSE(Form1->lblRightTriangle->Visible());
    EXPECT_EQ(FocusedName(), "txtSideA");
    EXPECT_EQ(Form1->RadioGroup2->ItemIndex(), 2);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(Form1->lblHelp->Caption(), guidance);
    // Angle B is an input of mode 2 and side B is not, so the label styles must still fit the kept
    // mode.
    EXPECT_TRUE(Form1->lblAngleB->FontStyle() == vcl::fsBold);
    EXPECT_TRUE(Form1->lblSideB->FontStyle() == vcl::fsPlain);
}

// Adds a string parameter to the window fixture, so each way of leaving runs as its own test with
// a fresh window.
class MainWindowExit : public MainWindow, public ::testing::WithParamInterface<const char *> {};

TEST_P(MainWindowExit, EndsTheProgram)
{
    // Any value other than "button" or "menu" takes the close box branch, so a new way needs a
    // branch here and a value in the list below.
    const std::string how = GetParam();
    if (how == "button")
        vcl::headless::ClickButton(*Form1->cmdExit);
    else if (how == "menu")
        Form1->mnuFileExit->Click();
    else
        vcl::headless::CloseBox(*Form1);
    EXPECT_TRUE(vcl::Application->Terminated());
    EXPECT_TRUE(vcl::headless::QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Ways, MainWindowExit, ::testing::Values("button", "menu", "closebox"),
                         [](const auto &info) { return std::string(info.param); });

// The click on the menu returns only after the modal form has closed, so the script has to be
// installed beforehand and press OK from inside. The state left behind is checked afterwards:
// hidden, with mrOk as its result, and the program still running.
TEST_F(MainWindow, AboutShowsModallyAsADialogAndItsOkCloses)
{
    // Starts false, so the test also fails if the script does not run at all.
    bool shownOverTheMainWindow = false;
    vcl::headless::SetModalScript([&](vcl::TForm &shown) {
        shownOverTheMainWindow = &shown == frmAbout && Form1->Visible();
        vcl::headless::ClickButton(*frmAbout->cmdOk);
    });
    Form1->mnuHelpAbout->Click();
    EXPECT_TRUE(shownOverTheMainWindow);
    EXPECT_TRUE(vcl::headless::ShownAsDialog(*frmAbout));
    EXPECT_FALSE(frmAbout->Visible());
    EXPECT_EQ(frmAbout->ModalResult(), vcl::mrOk);
    EXPECT_FALSE(vcl::Application->Terminated());
}

}  // namespace
