// The main window's look through the neutral API: its place and size, every
// control's place, caption, tab order and settings, the menus, and the
// guidance panel that follows the chosen mode.

#include <gtest/gtest.h>

#include <string>

#include "MainWindowFixture.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Menus.h"

namespace {

// Checks the main window through the vcl classes alone, without touching a Qt type. Long lists of
// expected values sit in tables: a row is looked up on the live Form1, by control name or by menu
// position, and compared value by value. SCOPED_TRACE adds the row to a failure message, ASSERT
// stops a test where going on would use a null pointer or a missing menu, and EXPECT lets the
// remaining checks run. The mode tests change RadioGroup2 both through its setter and through
// vcl::headless::ChooseItem, then read the effect from lblHelp and the fonts of the six field
// labels.
TEST_F(MainWindow, WindowPlaceSizeAndBorder)
{
    EXPECT_EQ(Form1->Caption(), "Keskor");
    EXPECT_EQ(Form1->ClientWidth(), 444);
    EXPECT_EQ(Form1->ClientHeight(), 210);
    EXPECT_EQ(Form1->Left(), 228);
    EXPECT_EQ(Form1->Top(), 141);
    EXPECT_EQ(Form1->BorderStyle(), vcl::TFormBorderStyle::bsSingle);
    EXPECT_TRUE(Form1->BorderIcons().minimize);
    EXPECT_TRUE(Form1->BorderIcons().systemMenu);
    EXPECT_FALSE(Form1->BorderIcons().maximize);
    EXPECT_EQ(Form1->ComponentCount(), 31);  // the drawing window is made when first asked for
}

// One row of the layout table. The caption is the raw text with its & mark, and it is empty for
// the edit fields, for which CaptionOf finds none.
struct LayoutCase {
    const char *name;
    int tabOrder;
    int left, top, width, height;
    const char *caption;
};

// Tries in turn the classes that carry a caption, since the tests hold controls by their common
// base. Another kind of control, or a null pointer, fails all three casts and gives an empty
// string.
std::string CaptionOf(const vcl::TControl *control)
{
    if (const auto *label = dynamic_cast<const vcl::TCustomLabel *>(control))
        return label->Caption();
    if (const auto *button = dynamic_cast<const vcl::TButton *>(control))
        return button->Caption();
    if (const auto *group = dynamic_cast<const vcl::TRadioGroup *>(control))
        return group->Caption();
    return {};
}

TEST_F(MainWindow, EveryControlHasItsPlaceCaptionAndTabOrder)
{
    const LayoutCase cases[] = {
        {"lblSideA", 0, 8, 16, 49, 17, "Side &A"},
        {"txtSideA", 1, 64, 16, 105, 21, ""},
        {"lblSideB", 2, 8, 48, 49, 17, "Side &B"},
        {"txtSideB", 3, 64, 48, 105, 21, ""},
        {"lblSideC", 4, 8, 80, 49, 17, "Side &C"},
        {"txtSideC", 5, 64, 80, 105, 21, ""},
        {"lblAngleA", 6, 8, 112, 49, 17, "Angle a"},
        {"txtAngleA", 7, 64, 112, 105, 21, ""},
        {"lblAngleB", 8, 8, 144, 49, 17, "Angle b"},
        {"txtAngleB", 9, 64, 144, 105, 21, ""},
        {"lblAngleC", 10, 8, 176, 49, 17, "Angle c"},
        {"txtAngleC", 11, 64, 176, 105, 21, ""},
        {"RadioGroup1", 12, 184, 8, 73, 97, "Ba&se"},
        {"RadioGroup2", 13, 272, 8, 73, 97, "&Triangle"},
        {"cmdCalculate", 14, 360, 16, 73, 25, "Calc&ulate"},
        {"cmdClear", 15, 360, 48, 73, 25, "C&lear"},
        {"cmdExit", 16, 360, 80, 73, 25, "E&xit"},
        {"StaticText4", 17, 184, 120, 41, 17, "Area"},
        {"txtAnswer", 18, 232, 120, 105, 21, ""},
        {"lblRightTriangle", 19, 200, 184, 145, 17, "This is a right triangle."},
        {"txtHeight", 20, 232, 152, 105, 21, ""},
        {"StaticText8", 21, 184, 152, 41, 17, "Height:"},
        {"lblHelp", 22, 352, 120, 81, 81, "Enter:\r\nSide A\r\nSide B\r\nSide C"},
    };
    // The loop below visits only the names in the table, so this count of 23 is what catches a
    // control added to the form without a row here.
    ASSERT_EQ(Form1->Controls().size(), std::size(cases));
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.name);
        vcl::TControl *control = ControlNamed(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->TabOrder(), c.tabOrder);
        EXPECT_EQ(control->Left(), c.left);
        EXPECT_EQ(control->Top(), c.top);
        EXPECT_EQ(control->Width(), c.width);
        EXPECT_EQ(control->Height(), c.height);
        EXPECT_EQ(CaptionOf(control), c.caption);
        const std::string name = c.name;
        // The cast gives null for labels, buttons and groups, so these checks run for the edit
        // fields alone. The two result fields must be read-only, the six input fields must not.
        if (auto *edit = dynamic_cast<vcl::TEdit *>(control)) {
            EXPECT_TRUE(edit->Text().empty());
            EXPECT_EQ(edit->ReadOnly(), name == "txtAnswer" || name == "txtHeight");
            EXPECT_EQ(edit->MaxLength(), kFieldMaxLength);
        }
        EXPECT_EQ(control->Visible(), name != "lblRightTriangle");
    }
}

TEST_F(MainWindow, LabelsNameTheirFieldsAndTheChoicesStartAtTheFirstItem)
{
    const vcl::TStaticText *rightAligned[] = {Form1->lblSideA,    Form1->lblSideB,   Form1->lblSideC,
                                              Form1->lblAngleA,   Form1->lblAngleB,  Form1->lblAngleC,
                                              Form1->StaticText4, Form1->StaticText8};
    const vcl::TControl *fields[] = {Form1->txtSideA,  Form1->txtSideB,  Form1->txtSideC,  Form1->txtAngleA,
                                     Form1->txtAngleB, Form1->txtAngleC, Form1->txtAnswer, Form1->txtHeight};
    // The two arrays are read in step, so entry i of one must stay the partner of entry i of the
    // other: at 6, for example, StaticText4 (Area) must lead to txtAnswer. A new pair needs a new
    // upper bound too.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(rightAligned[i]->Alignment(), vcl::TAlignment::taRightJustify);
        EXPECT_EQ(rightAligned[i]->FocusControl(), fields[i]);
    }
    EXPECT_EQ(Form1->lblRightTriangle->Alignment(), vcl::TAlignment::taCenter);
    EXPECT_TRUE(Form1->lblRightTriangle->Font() == (vcl::TFont{"MS Sans Serif", 9, vcl::clNavy, vcl::fsBold}));
    EXPECT_EQ(Form1->lblHelp->BorderStyle(), vcl::TStaticBorderStyle::sbsSunken);
    EXPECT_TRUE(Form1->Font() == vcl::TFont{});
    EXPECT_TRUE(Form1->cmdCalculate->Default());
    EXPECT_TRUE(Form1->cmdClear->Cancel());
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(Form1->RadioGroup2->ItemIndex(), 0);
    EXPECT_EQ(Form1->RadioGroup1->Item(1), "Base B");
    EXPECT_EQ(Form1->RadioGroup2->Item(2), "SAA");
    EXPECT_EQ(FocusedName(), "txtSideA");
    EXPECT_TRUE(Form1->lblRightTriangle->IsNotice() || !Form1->lblRightTriangle->Visible());
}

TEST_F(MainWindow, MenusHaveTheirCaptionsAndShortcuts)
{
    // Both checks stop the test on failure, because the lines after them use the menu and its
    // items 0 to 2 without looking again.
    ASSERT_EQ(Form1->Menu(), Form1->MainMenu1);
    ASSERT_EQ(Form1->MainMenu1->Count(), 3);
    EXPECT_EQ(Form1->MainMenu1->Items(0)->Caption(), "&File");
    EXPECT_EQ(Form1->MainMenu1->Items(1)->Caption(), "&View");
    EXPECT_EQ(Form1->MainMenu1->Items(2)->Caption(), "&Help");
    // The expected pointer ties a position in the menu to the form's own member: an item with the
    // right caption that is another object still fails. An empty shortcut means that the item has
    // none.
    struct Entry {
        int menu, item;
        vcl::TMenuItem *expected;
        const char *caption;
        const char *shortcut;
    };
    const Entry entries[] = {{0, 0, Form1->mnuFileExit, "E&xit", "Ctrl+X"},
                             {1, 0, Form1->mnuViewDrawing, "&Drawing", "Ctrl+D"},
                             {2, 0, Form1->mnuHelpContents, "&Contents", "F1"},
                             {2, 1, Form1->mnuHelpAbout, "&About", ""}};
    for (const Entry &entry : entries) {
        vcl::TMenuItem *item = Form1->MainMenu1->Items(entry.menu)->Items(entry.item);
        SCOPED_TRACE(entry.caption);
        EXPECT_EQ(item, entry.expected);
        EXPECT_EQ(item->Caption(), entry.caption);
        EXPECT_EQ(item->ShortCut(), entry.shortcut);
        EXPECT_TRUE(item->Enabled());
    }
}

// The mode is the item index in RadioGroup2. For mode 1 the string 110100 means that Side A, Side
// B and Angle a are bold and the other three plain, matching the three lines of the guidance.
struct GuidanceCase {
    int mode;
    const char *text;
    const char *bold;  // one letter per label A B C a b c: '1' bold, '0' plain
};

TEST_F(MainWindow, GuidanceAndBoldLabelsFollowTheMode)
{
    const GuidanceCase cases[] = {{0, "Enter:\r\nSide A\r\nSide B\r\nSide C", "111000"},
                                  {1, "Enter:\r\nSide A\r\nSide B\r\nAngle a", "110100"},
                                  {2, "Enter:\r\nSide A\r\nAngle a\r\nAngle b", "100110"}};
    const vcl::TStaticText *labels[] = {Form1->lblSideA,  Form1->lblSideB,  Form1->lblSideC,
                                        Form1->lblAngleA, Form1->lblAngleB, Form1->lblAngleC};
    for (const GuidanceCase &c : cases) {
        SCOPED_TRACE(c.mode);
        // Mode 0 is reached from 1, mode 1 from 2, and mode 2 from (2 + 1) % 3 = 0. Without this
        // step mode 0 would set the item already chosen, which leaves the panel alone.
        Form1->RadioGroup2->SetItemIndex((c.mode + 1) % 3);  // so that each is a change
        Form1->RadioGroup2->SetItemIndex(c.mode);
        EXPECT_EQ(Form1->lblHelp->Caption(), c.text);
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(labels[i]->FontStyle() == (c.bold[i] == '1' ? vcl::fsBold : vcl::fsPlain)) << i;

        // No mode leaves it; the user's choice works as the program's.
        Form1->RadioGroup2->SetItemIndex(-1);
        // Index -1 takes the choice away, and the last guidance has to stay. It also makes the
        // ChooseItem call that follows a real change again.
        EXPECT_EQ(Form1->lblHelp->Caption(), c.text);
        vcl::headless::ChooseItem(*Form1->RadioGroup2, c.mode);
        EXPECT_EQ(Form1->RadioGroup2->ItemIndex(), c.mode);
        EXPECT_EQ(Form1->lblHelp->Caption(), c.text);
    }
}

TEST_F(MainWindow, ChoosingTheCurrentModeChangesNothing)
{
    // The marker is a text that no mode writes, so it survives only if neither call below rewrites
    // the panel. The form starts with item 0 chosen, so both calls choose what is already current.
    Form1->lblHelp->SetCaption("marker");
    Form1->RadioGroup2->SetItemIndex(0);
    vcl::headless::ChooseItem(*Form1->RadioGroup2, 0);
    EXPECT_EQ(Form1->lblHelp->Caption(), "marker");
}

}  // namespace
