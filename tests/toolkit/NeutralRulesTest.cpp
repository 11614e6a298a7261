// The toolkit's neutral rules, on the headless backend: what every window
// system gets from the public classes without doing anything itself.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/Dialogs.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/PaintBox.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/backend/Peers.h"
#include "toolkit/headless/Headless.h"

namespace {

// A main form with a field, a labelled field, two buttons and a radio group.
class TTestForm : public vcl::TForm {
public:
    // The order of creation matters: the tests expect it as the tab order, and the label comes
    // before the field so that showing the form has to pass over it.
    explicit TTestForm(vcl::TComponent *owner) : TForm(owner)
    {
        SetClientSize(300, 200);
        label = new vcl::TStaticText(this);
        label->SetCaption("Side &A");
        field = new vcl::TEdit(this);
        // This link lets the label's accelerator move the focus to the field, and it also keeps
        // the label from counting as a notice.
        label->SetFocusControl(field);
        group = new vcl::TRadioGroup(this);
        group->SetCaption("&Mode");
        group->SetItems({"one", "two", "three"});
        ok = new vcl::TButton(this);
        ok->SetCaption("&Ok");
        cancel = new vcl::TButton(this);
        cancel->SetCaption("Cancel");
    }

    vcl::TStaticText *label;
    vcl::TEdit *field;
    vcl::TRadioGroup *group;
    vcl::TButton *ok;
    vcl::TButton *cancel;
};

// Each test gets a fresh main form on a freshly reset headless backend. The backend's records,
// such as message boxes, are shared by the whole process, so the exact counts in the tests depend
// on the reset before and after each one.
class NeutralRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        vcl::headless::Reset();
        vcl::Application->SetTitle("Keskor");
        // CreateForm stores the new form in the pointer it is given. Later tests rely on this one
        // being the main form, whose closing ends the program.
        vcl::Application->CreateForm(form);
    }
    void TearDown() override
    {
        // The form goes first, while the backend still has its state, and only then is the backend
        // reset.
        delete form;
        form = nullptr;
        vcl::headless::Reset();
    }

    TTestForm *form = nullptr;
};

TEST_F(NeutralRules, TabOrderIsTheOrderOfCreation)
{
    const std::vector<vcl::TControl *> expected{form->label, form->field, form->group, form->ok, form->cancel};
    EXPECT_EQ(form->Controls(), expected);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(expected[i]->TabOrder(), static_cast<int>(i));
}

TEST_F(NeutralRules, ShowingFocusesTheFirstControlThatTakesIt)
{
    form->Show();
    // The label has tab order 0 but takes no focus, so the field at 1 gets it.
    EXPECT_EQ(form->ActiveControl(), form->field);
    form->ok->SetFocus();
    EXPECT_TRUE(form->ok->Focused());
    EXPECT_FALSE(form->field->Focused());
}

TEST_F(NeutralRules, DefaultAndCancelButtonsAreOneEachAndForgottenWithTheButton)
{
    form->ok->SetDefault(true);
    form->cancel->SetCancel(true);
    EXPECT_EQ(form->DefaultButton(), form->ok);
    EXPECT_TRUE(form->ok->Default());
    // A form has one default button at a time: giving it to cancel takes it from ok without a call
    // on ok.
    form->cancel->SetDefault(true);
    EXPECT_FALSE(form->ok->Default());
    EXPECT_TRUE(form->cancel->Default());
    form->cancel->SetDefault(false);
    EXPECT_EQ(form->DefaultButton(), nullptr);
    // Deleting the button must clear the form's pointer to it, or CancelButton() would return a
    // dangling one. TearDown later deletes the form without this child.
    delete form->cancel;
    EXPECT_EQ(form->CancelButton(), nullptr);
}

TEST_F(NeutralRules, RadioIndexFiresOnceForAChangeAndKeepsRange)
{
    int clicks = 0;
    form->group->OnClick = [&clicks](vcl::TComponent *) { ++clicks; };
    EXPECT_EQ(form->group->ItemIndex(), -1);
    // Going from -1 to 1 fires once, and setting 1 again fires nothing because the index doesn't
    // change.
    form->group->SetItemIndex(1);
    form->group->SetItemIndex(1);
    EXPECT_EQ(clicks, 1);
    // The click count rises to 2 here, since going from 1 to -1 is a change like any other.
    form->group->SetItemIndex(7);  // out of range: nothing selected
    EXPECT_EQ(form->group->ItemIndex(), -1);
    EXPECT_EQ(clicks, 2);
    // A user's choice follows the same rule as the setter: the first one fires, the repeated one
    // does not.
    vcl::headless::ChooseItem(*form->group, 2);
    vcl::headless::ChooseItem(*form->group, 2);
    EXPECT_EQ(form->group->ItemIndex(), 2);
    EXPECT_EQ(clicks, 3);
    form->group->SetItems({"a", "b"});  // new items: none selected, nothing fired
    EXPECT_EQ(form->group->ItemIndex(), -1);
    EXPECT_EQ(clicks, 3);
}

TEST_F(NeutralRules, AcceleratorsFindVisibleEnabledControlsAndLabelsPassTheFocusOn)
{
    // The letter after the ampersand is the key: M comes from "&Mode", while no caption here marks
    // X.
    EXPECT_EQ(form->AcceleratedControl('M'), form->group);
    EXPECT_EQ(form->AcceleratedControl('X'), nullptr);
    // The label itself is what the search finds; its Accelerate() then hands the focus to the
    // linked field.
    form->AcceleratedControl('A')->Accelerate();
    EXPECT_TRUE(form->field->Focused());
    form->ok->SetEnabled(false);
    EXPECT_EQ(form->AcceleratedControl('O'), nullptr);
    // Enabled again before hiding, so that the second null result can come only from the button
    // being hidden.
    form->ok->SetEnabled(true);
    form->ok->Hide();
    EXPECT_EQ(form->AcceleratedControl('O'), nullptr);
}

TEST_F(NeutralRules, DisabledButtonIsNotPressed)
{
    int clicks = 0;
    form->ok->OnClick = [&clicks](vcl::TComponent *) { ++clicks; };
    form->ok->SetEnabled(false);
    // Click() called from the program checks the enabled state as well, so disabling a button also
    // blocks presses made in code.
    form->ok->Click();
    EXPECT_EQ(clicks, 0);
    form->ok->SetEnabled(true);
    form->ok->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(NeutralRules, LabelThatComesAndGoesIsANotice)
{
    auto *notice = new vcl::TStaticText(form);
    EXPECT_FALSE(notice->IsNotice());
    // The first Hide() turns the label into a notice, and showing it again doesn't undo that.
    notice->Hide();
    EXPECT_TRUE(notice->IsNotice());
    notice->Show();
    EXPECT_TRUE(notice->IsNotice());  // it came and goes
    // The same hiding has no such effect here, because SetFocusControl tied this label to the
    // field.
    form->label->Hide();
    EXPECT_FALSE(form->label->IsNotice());  // it names a field
}

TEST_F(NeutralRules, ModalShowingEndsWithTheButtonsResult)
{
    auto *dialog = new vcl::TForm(vcl::Application);
    auto *ok = new vcl::TButton(dialog);
    ok->SetModalResult(vcl::mrOk);
    form->Show();
    bool modalWhileShown = false;
    // ShowModal() doesn't return until the form is closed, so the script must be set beforehand.
    // The backend runs it during the modal showing, in place of a user, and it has to end that
    // showing.
    vcl::headless::SetModalScript([&](vcl::TForm &shown) {
        modalWhileShown = shown.Modal() && shown.Visible();
        // The click sets the form's result to mrOk through the button's modal result, which ends
        // ShowModal() without a handler.
        vcl::headless::ClickButton(*ok);
    });
    EXPECT_EQ(dialog->ShowModal(), vcl::mrOk);
    EXPECT_TRUE(modalWhileShown);
    EXPECT_FALSE(dialog->Modal());
    EXPECT_FALSE(dialog->Visible());
    // Still true after the form is hidden: the backend remembers how it was shown.
    EXPECT_TRUE(vcl::headless::ShownAsDialog(*dialog));
    delete dialog;
}

TEST_F(NeutralRules, ClosingAModalFormCancelsItAndClosingTheMainFormEndsTheProgram)
{
    auto *dialog = new vcl::TForm(vcl::Application);
    // No button is pressed, so the close box alone has to supply a result, and that is mrCancel.
    vcl::headless::SetModalScript([](vcl::TForm &shown) { vcl::headless::CloseBox(shown); });
    EXPECT_EQ(dialog->ShowModal(), vcl::mrCancel);
    EXPECT_FALSE(vcl::Application->Terminated());
    delete dialog;
    // Unlike the dialog's closing, which left the program running, closing the main form marks the
    // application terminated and asks the backend to quit.
    form->Close();
    EXPECT_TRUE(vcl::Application->Terminated());
    EXPECT_TRUE(vcl::headless::QuitRequested());
}

TEST_F(NeutralRules, OwnerCentredFormIsPlacedOverTheMainFormWhenFirstShown)
{
    form->SetLeft(100);
    form->SetTop(50);
    auto *dialog = new vcl::TForm(vcl::Application);
    // The odd height makes the centring round down: (200 - 81) / 2 is 59, so the top is 50 + 59 =
    // 109. The left is 100 + 100 = 200.
    dialog->SetClientSize(100, 81);
    dialog->SetPosition(vcl::TPosition::poOwnerFormCenter);
    dialog->Show();
    EXPECT_EQ(dialog->Left(), 100 + (300 - 100) / 2);
    EXPECT_EQ(dialog->Top(), 50 + (200 - 81) / 2);
    dialog->Hide();
    // If the dialog were centred again, its left would now be 0 + 100 = 100. It has to stay at
    // 200.
    form->SetLeft(0);
    dialog->Show();  // later showings keep the place
    EXPECT_EQ(dialog->Left(), 200);
    delete dialog;
}

TEST_F(NeutralRules, AnotherFormIsHiddenByItsCloseBoxAndMayShowLeavingTheFocus)
{
    form->Show();
    ASSERT_EQ(vcl::headless::ActiveForm(), form);
    auto *other = new vcl::TForm(vcl::Application);
    // ShowInactive() makes the form visible but leaves the main form active; the later Show() does
    // activate it.
    other->ShowInactive();
    EXPECT_TRUE(other->Visible());
    EXPECT_EQ(vcl::headless::ActiveForm(), form);
    // For a form that is neither modal nor the main one, the close box only hides it, so the
    // object stays valid and can be shown again.
    vcl::headless::CloseBox(*other);
    EXPECT_FALSE(other->Visible());
    EXPECT_FALSE(vcl::Application->Terminated());
    other->Show();
    EXPECT_EQ(vcl::headless::ActiveForm(), other);
    delete other;
}

TEST_F(NeutralRules, FormHearsOfItsNewClientSize)
{
    std::vector<int> widths;
    // The handler reads the width itself, so the recorded 320 proves that the new size is in place
    // before OnResize runs. The single entry proves that one change of size fires it once.
    form->OnResize = [&](vcl::TComponent *) { widths.push_back(form->ClientWidth()); };
    form->SetClientSize(320, 240);
    EXPECT_EQ(widths, std::vector<int>{320});
}

TEST_F(NeutralRules, PaintBoxPaintsWhenAskedTakesNoFocusAndReportsAPaintingFault)
{
    auto *box = new vcl::TPaintBox(form);
    box->SetBounds(0, 0, 100, 50);
    box->OnPaint = [](vcl::TCanvas &canvas) {
        const vcl::TPointF corner{static_cast<double>(canvas.Width()), static_cast<double>(canvas.Height())};
        canvas.Line({0, 0}, corner, {.color = 0x0000FF, .width = 2, .dashes = {3, 1}});
        canvas.Text({50, 25}, "x", vcl::TTextAnchor::End,
                    {.name = "Sans", .size = 8, .color = vcl::clNavy, .style = vcl::fsBold, .height = 12});
    };
    // Paint() returns the drawing calls as text. Toolkit colours hold blue in the high byte and
    // red in the low one, so 0x0000FF is written as ff0000 and clNavy as 000080. The font shows
    // 12, its height, rather than its size of 8.
    EXPECT_EQ(vcl::headless::Paint(*box),
              (std::vector<std::string>{"line 0.0,0.0 100.0,50.0 pen ff0000 2.0 dash 3.0,1.0",
                                        "text 50.0,25.0 end \"x\" font 12 bold 000080"}));
    box->Invalidate();
    EXPECT_EQ(vcl::headless::Invalidations(*box), 1);
    box->SetDescription("A picture");
    EXPECT_EQ(vcl::headless::AccessibleDescription(*box), "A picture");
    form->Show();
    EXPECT_FALSE(box->Focused());

    box->OnPaint = [](vcl::TCanvas &) { throw std::runtime_error("Out of memory"); };
    // The exception must not leave Paint(): it ends as a message box, with a full stop added to
    // its text, and no drawing is recorded.
    EXPECT_TRUE(vcl::headless::Paint(*box).empty());
    ASSERT_EQ(vcl::headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(vcl::headless::MessageBoxes()[0].text, "Out of memory.");
}

TEST_F(NeutralRules, HandlerExceptionIsReportedWithTheTitle)
{
    form->ok->OnClick = [](vcl::TComponent *) { throw std::runtime_error("Floating point overflow"); };
    // Click() returns normally although the handler throws. The exception's text goes into a
    // message box captioned with the application's title, which SetUp set.
    form->ok->Click();
    ASSERT_EQ(vcl::headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(vcl::headless::MessageBoxes()[0].caption, "Keskor");
    EXPECT_EQ(vcl::headless::MessageBoxes()[0].text, "Floating point overflow.");
}

TEST_F(NeutralRules, MessageDialogIsAnErrorBoxAtItsPlace)
{
    EXPECT_EQ(vcl::MessageDlgPos("That is not a real triangle!", vcl::TMsgDlgType::mtError, vcl::TMsgDlgButtons::mbOK,
                                 0, 338, 221),
              vcl::mrOk);
    vcl::MessageDlg("Failed to execute!", vcl::TMsgDlgType::mtError, vcl::TMsgDlgButtons::mbOK, 0);
    ASSERT_EQ(vcl::headless::MessageBoxes().size(), 2u);
    EXPECT_EQ(vcl::headless::MessageBoxes()[0].caption, "Error");
    EXPECT_EQ(vcl::headless::MessageBoxes()[0].x, 338);
    EXPECT_EQ(vcl::headless::MessageBoxes()[0].y, 221);
    // MessageDlg() takes no position, and the box records that as -1, -1.
    EXPECT_EQ(vcl::headless::MessageBoxes()[1].x, -1);
    EXPECT_EQ(vcl::headless::MessageBoxes()[1].y, -1);
}

TEST_F(NeutralRules, TimerRunsOnlyWhileEnabledWithAnInterval)
{
    // A local, so it is gone before TearDown deletes the form that owns it.
    vcl::TTimer timer(form);
    int ticks = 0;
    timer.OnTimer = [&ticks](vcl::TComponent *) { ++ticks; };
    // FireTimers() returns how many timers ran. A new timer counts at once, so it starts out
    // enabled and with an interval above zero.
    EXPECT_EQ(vcl::headless::FireTimers(), 1);
    timer.SetEnabled(false);
    EXPECT_EQ(vcl::headless::FireTimers(), 0);
    timer.SetEnabled(true);
    // An interval of zero stops the timer even while it is enabled. Only the first and last
    // firings reach the handler, which makes two ticks.
    timer.SetInterval(0);
    EXPECT_EQ(vcl::headless::FireTimers(), 0);
    timer.SetInterval(50);
    EXPECT_EQ(vcl::headless::FireTimers(), 1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(NeutralRules, BusyCursorLastsAsLongAsItsObject)
{
    {
        // The inner block sets the lifetime: the count falls back to 0 when the destructor runs at
        // its end.
        const vcl::TBusyCursor busy;
        EXPECT_EQ(vcl::headless::BusyCursors(), 1);
    }
    EXPECT_EQ(vcl::headless::BusyCursors(), 0);
}

TEST_F(NeutralRules, MenuItemsHoldTheirCaptionsAndRunTheirHandlers)
{
    auto *menu = new vcl::TMainMenu(form);
    auto *file = new vcl::TMenuItem(form);
    file->SetCaption("&File");
    auto *exit = new vcl::TMenuItem(form);
    exit->SetCaption("E&xit");
    exit->SetShortCut("Ctrl+X");
    file->Add(exit);
    menu->Add(file);
    int clicks = 0;
    exit->OnClick = [&clicks](vcl::TComponent *) { ++clicks; };
    // Creating the menu with the form as owner is enough to attach it; nothing here calls a setter
    // on the form.
    EXPECT_EQ(form->Menu(), menu);
    EXPECT_EQ(menu->Items(0)->Items(0), exit);
    EXPECT_EQ(exit->ShortCut(), "Ctrl+X");
    exit->SetEnabled(false);
    EXPECT_FALSE(exit->Enabled());
    // Unlike a button's, a menu item's Click() runs the handler even when the item is disabled.
    exit->Click();
    EXPECT_EQ(clicks, 1);
    // The form has to drop its pointer to a deleted menu, just as it does for a deleted button.
    delete menu;
    EXPECT_EQ(form->Menu(), nullptr);
}

}  // namespace

namespace {

// The main window's radio groups: a 73 x 97 box, 13-pixel text, 3 items;
// the remainder of the shared height goes half above the first item.
TEST(RadioItemPlaces, ShareTheHeightBelowTheCaptionInOneColumn)
{
    const std::vector<vcl::backend::PeerRect> places = vcl::backend::RadioItemPlaces(73, 97, 13, 3);
    ASSERT_EQ(places.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(places[static_cast<std::size_t>(i)].left, 8);
        // The tops are 14, 40 and 66, so the last item ends at 92 of the 97 pixels. Across, the
        // items run from 8 to 71 of 73.
        EXPECT_EQ(places[static_cast<std::size_t>(i)].top, 14 + 26 * i);
        EXPECT_EQ(places[static_cast<std::size_t>(i)].width, 63);
        EXPECT_EQ(places[static_cast<std::size_t>(i)].height, 26);
    }
    EXPECT_TRUE(vcl::backend::RadioItemPlaces(73, 97, 13, 0).empty());
}

}  // namespace
