// The controls' windows, made when first needed: in the order the controls
// were made (the tab order, and each field's label before it), with the
// places, texts and states given before they were made, and the same
// read-backs before and after.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Unit1/Unit1.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/win32/Peers.h"

namespace {

using vcl::win32::HolderOf;

HWND FormWindow(const vcl::TForm &form)
{
    return static_cast<HWND>(form.Handle());
}

// The form's child windows, first to last in the order the system keeps
// them (which the dialog keys and assistive technology follow).
std::vector<HWND> ChildrenInOrder(HWND form)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

LONG_PTR StyleOf(HWND window)
{
    return GetWindowLongPtrW(window, GWL_STYLE);
}

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

class MainWindowMade : public testing::Test {
protected:
    void SetUp() override { vcl::Application->CreateForm(Form1); }
    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
    }
};

TEST_F(MainWindowMade, ChildWindowsFollowTheControlsOrderWithEachRadioGroupsItemsAfterItsBox)
{
    std::vector<HWND> expected;
    for (vcl::TControl *control : Form1->Controls()) {
        for (HWND window : HolderOf(*control).Windows())
            expected.push_back(window);
    }
    EXPECT_EQ(ChildrenInOrder(FormWindow(*Form1)), expected);
    // A field's label made just before it is the window just before it.
    for (vcl::TStaticText *label : {Form1->lblSideA, Form1->lblAngleC, Form1->StaticText4}) {
        const HWND field = HolderOf(*label->FocusControl()).Window();
        EXPECT_EQ(GetWindow(field, GW_HWNDPREV), HolderOf(*label).Window()) << label->Name();
    }
}

TEST_F(MainWindowMade, WindowsHaveThePlacesTextsAndStatesGivenBeforeTheyWereMade)
{
    for (vcl::TControl *control : Form1->Controls()) {
        RECT rect{};
        const HWND window = HolderOf(*control).Window();
        GetWindowRect(window, &rect);
        MapWindowPoints(HWND_DESKTOP, FormWindow(*Form1), reinterpret_cast<POINT *>(&rect), 2);
        const int dpi = vcl::win32::PeerOf(*Form1).dpi;
        EXPECT_EQ(rect.left, vcl::win32::ToDevice(control->Left(), dpi)) << control->Name();
        EXPECT_EQ(rect.top, vcl::win32::ToDevice(control->Top(), dpi)) << control->Name();
        EXPECT_EQ(control->Visible(), (StyleOf(window) & WS_VISIBLE) != 0) << control->Name();
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), HolderOf(*control).Font())
            << control->Name();
    }
    EXPECT_EQ(TextOf(HolderOf(*Form1->lblSideA).Window()), L"Side &A");
    EXPECT_EQ(StyleOf(HolderOf(*Form1->lblSideA).Window()) & SS_TYPEMASK, SS_RIGHT);
    EXPECT_EQ(TextOf(HolderOf(*Form1->lblHelp).Window()).rfind(L"Enter:", 0), 0U);
    EXPECT_NE(GetWindowLongPtrW(HolderOf(*Form1->lblHelp).Window(), GWL_EXSTYLE) & WS_EX_STATICEDGE, 0);
    EXPECT_FALSE(Form1->lblRightTriangle->Visible());
    EXPECT_NE(StyleOf(HolderOf(*Form1->txtAnswer).Window()) & ES_READONLY, 0);
    EXPECT_EQ(StyleOf(HolderOf(*Form1->txtSideA).Window()) & ES_READONLY, 0);
    EXPECT_EQ(SendMessageW(HolderOf(*Form1->txtSideA).Window(), EM_GETLIMITTEXT, 0, 0), kFieldMaxLength);
    EXPECT_EQ(StyleOf(HolderOf(*Form1->cmdCalculate).Window()) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(StyleOf(HolderOf(*Form1->cmdClear).Window()) & BS_TYPEMASK, BS_PUSHBUTTON);
    // The selected item of a radio group is checked and its one tab stop.
    const std::vector<HWND> items = HolderOf(*Form1->RadioGroup2).Windows();
    ASSERT_GT(items.size(), 2U);
    for (std::size_t i = 1; i < items.size(); ++i) {
        const bool selected = static_cast<int>(i - 1) == Form1->RadioGroup2->ItemIndex();
        EXPECT_EQ(SendMessageW(items[i], BM_GETCHECK, 0, 0), selected ? BST_CHECKED : BST_UNCHECKED) << i;
        EXPECT_EQ((StyleOf(items[i]) & WS_TABSTOP) != 0, selected) << i;
        EXPECT_EQ((StyleOf(items[i]) & WS_GROUP) != 0, i == 1) << i;
    }
}

TEST_F(MainWindowMade, TheFieldFocusedWhileBuildingHasTheFocusOnceShown)
{
    EXPECT_TRUE(Form1->txtSideA->Focused());
    Form1->Show();
    EXPECT_EQ(GetFocus(), HolderOf(*Form1->txtSideA).Window());
    EXPECT_TRUE(Form1->txtSideA->Focused());
}

TEST(ControlWindowMade, ReadsBackTheSameBeforeAndAfterItsWindowIsMade)
{
    auto *form = new vcl::TForm(vcl::Application);
    auto *first = new vcl::TStaticText(form);
    auto *edit = new vcl::TEdit(form);
    first->SetCaption("First");
    edit->SetBounds(10, 20, 105, 21);
    edit->SetReadOnly(true);
    edit->SetEnabled(false);
    edit->Hide();
    ASSERT_FALSE(HolderOf(*edit).Made());
    const auto readBack = [&] {
        return std::vector<bool>{edit->ReadOnly(), edit->Enabled(), edit->Visible(), edit->Focused()};
    };
    const std::vector<bool> before = readBack();
    EXPECT_EQ(before, (std::vector<bool>{true, false, false, false}));
    // Reading its text needs the window: the label's, made before, comes first.
    EXPECT_EQ(edit->Text(), "");
    ASSERT_TRUE(HolderOf(*edit).Made());
    ASSERT_TRUE(HolderOf(*first).Made());
    EXPECT_EQ(readBack(), before);
    const HWND window = HolderOf(*edit).Window();
    EXPECT_NE(StyleOf(window) & ES_READONLY, 0);
    EXPECT_NE(StyleOf(window) & WS_DISABLED, 0);
    EXPECT_EQ(StyleOf(window) & WS_VISIBLE, 0);
    EXPECT_EQ(ChildrenInOrder(FormWindow(*form)), (std::vector<HWND>{HolderOf(*first).Window(), window}));
    EXPECT_EQ(TextOf(HolderOf(*first).Window()), L"First");
    delete form;
}

// A form being built, its window not yet made.
class FormBeingBuilt : public testing::Test {
protected:
    void SetUp() override { form->SetClientSize(200, 100); }
    void TearDown() override { delete form; }

    vcl::TForm *form = new vcl::TForm(vcl::Application);
    const vcl::win32::FormPeer &peer = vcl::win32::PeerOf(*form);
};

// A place given edge by edge while a form is built goes into its window as
// made; asking where the other edge is would make the window at the
// system's place, only to move it before it shows.
TEST_F(FormBeingBuilt, MakesItsWindowAtTheCornerGivenEdgeByEdge)
{
    form->SetLeft(228);
    form->SetTop(141);
    EXPECT_EQ(peer.WindowIfMade(), nullptr);
    EXPECT_EQ(form->Left(), 228);
    EXPECT_EQ(form->Top(), 141);
    EXPECT_EQ(peer.WindowIfMade(), nullptr);
    RECT rect{};
    GetWindowRect(FormWindow(*form), &rect);
    EXPECT_EQ(rect.left, vcl::win32::ToDevice(228, peer.dpi));
    EXPECT_EQ(rect.top, vcl::win32::ToDevice(141, peer.dpi));
}

TEST_F(FormBeingBuilt, KeepsAnEdgeGivenAloneWhenTheOtherIsAskedFor)
{
    form->SetTop(57);
    EXPECT_EQ(peer.WindowIfMade(), nullptr);
    // Only the system knows the left edge of a window it places itself.
    const int left = form->Left();
    ASSERT_NE(peer.WindowIfMade(), nullptr);
    EXPECT_EQ(form->Top(), 57);
    const vcl::TRect bounds = form->BoundsRect();
    EXPECT_EQ(bounds.left, left);
    EXPECT_EQ(bounds.top, 57);
    form->SetLeft(left + 10);
    EXPECT_EQ(form->Left(), left + 10);
    EXPECT_EQ(form->BoundsRect().top, 57);
}

}  // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Keskor");
    return RUN_ALL_TESTS();
}
