/*
 * Builds the main window and answers its menu, buttons and choices. The constructor lays out the
 * menu and then the controls, each created with the form as its owner, and ties their events to
 * the form's handlers. The mode picked in RadioGroup2 drives the help label and the bold captions
 * through SetHelpLabel. The controls themselves hold the triangle's state, so handlers that change
 * it finish with DrawFields, which reads the fields back and passes them to the drawing.
 */
#include "Unit1/Unit1.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "About/About.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"

TForm1 *Form1 = nullptr;

namespace {

using keskor::solver::Field;
using vcl::Create;
using vcl::TAlignment;

// `caption` with the accelerator mark before the first `letter`.
std::string WithAccelerator(std::string_view caption, char letter)
{
    std::string text(caption);
    // The search is case-sensitive and takes the first match: "Base" with 's' gives "Ba&se". The
    // letter must occur in the caption, since otherwise find returns npos and insert throws
    // std::out_of_range.
    text.insert(text.find(letter), 1, '&');
    return text;
}

std::string CaptionOf(Field field)
{
    return std::string(keskor::solver::FieldCaption(field));
}

// The items follow kWindowModes because SolvingMode uses the selected index to look up that same
// array.
std::vector<std::string> ModeItems()
{
    std::vector<std::string> items;
    for (const keskor::solver::Mode mode : keskor::solver::kWindowModes)
        items.emplace_back(keskor::solver::ModeName(mode));
    return items;
}

// The items follow kBases, which FieldsState indexes with the selection. Solve goes the other way
// by casting the enum to an index, so the two orders have to agree.
std::vector<std::string> BaseItems()
{
    std::vector<std::string> items;
    for (const keskor::solver::Base base : keskor::solver::kBases)
        items.emplace_back(keskor::solver::BaseCaption(base));
    return items;
}

// Sides, angles and the height hold values the user types or the solvers
// write; each has its static text to the left.
vcl::TStaticText *FieldLabel(TForm1 *form, const char *name, const std::string &caption, int left, int top, int width)
{
    auto *label = Create<vcl::TStaticText>(form);
    label->SetName(name);
    label->SetBounds(left, top, width, 17);
    label->SetCaption(caption);
    // Right-justified so that the caption ends beside its field: a side's label spans 8 to 57 and
    // its edit starts at 64.
    label->SetAlignment(TAlignment::taRightJustify);
    return label;
}

vcl::TEdit *EditField(TForm1 *form, const char *name, int left, int top)
{
    auto *edit = Create<vcl::TEdit>(form);
    edit->SetName(name);
    edit->SetBounds(left, top, 105, 21);
    // A field holds a number: the longest display text is 21 characters, so
    // this leaves room for any typed one while bounding the work a pasted
    // flood of text would cost every calculation.
    edit->SetMaxLength(kFieldMaxLength);
    return edit;
}

vcl::TRadioGroup *Choice(TForm1 *form, const char *name, const std::string &caption, int left,
                         const std::vector<std::string> &items)
{
    auto *group = Create<vcl::TRadioGroup>(form);
    group->SetName(name);
    group->SetBounds(left, 8, 73, 97);
    group->SetCaption(caption);
    group->SetItems(items);
    return group;
}

// All command buttons share one column, so only the top varies; 360 + 73 ends at 433, inside the
// client width of 444.
vcl::TButton *Command(TForm1 *form, const char *name, const char *caption, int top)
{
    auto *button = Create<vcl::TButton>(form);
    button->SetName(name);
    button->SetBounds(360, top, 73, 25);
    button->SetCaption(caption);
    return button;
}

// An item made here belongs to the form but has no place in a menu until BuildMenu adds it. An
// empty shortcut stands for none.
vcl::TMenuItem *MenuItem(TForm1 *form, const char *name, const char *caption, const char *shortcut)
{
    auto *item = Create<vcl::TMenuItem>(form);
    item->SetName(name);
    item->SetCaption(caption);
    item->SetShortCut(shortcut);
    return item;
}

}  // namespace

TForm1::TForm1(vcl::TComponent *owner) : vcl::TForm(owner)
{
    SetName("Form1");
    SetCaption("Keskor");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    SetBorderIcons({.systemMenu = true, .minimize = true, .maximize = false});
    BuildMenu();
    BuildControls();
    SetClientSize(444, 210);
    SetLeft(228);
    SetTop(141);
    // Set after both build steps, because FormCreate fills lblHelp and restyles labels that must
    // exist by then.
    OnCreate = [this](vcl::TComponent *sender) { FormCreate(sender); };
}

void TForm1::BuildMenu()
{
    MainMenu1 = Create<vcl::TMainMenu>(this);
    MainMenu1->SetName("MainMenu1");
    File1 = MenuItem(this, "File1", "&File", "");
    mnuFileExit = MenuItem(this, "mnuFileExit", "E&xit", "Ctrl+X");
    Help1 = MenuItem(this, "Help1", "&Help", "");
    mnuHelpContents = MenuItem(this, "mnuHelpContents", "&Contents", "F1");
    mnuHelpAbout = MenuItem(this, "mnuHelpAbout", "&About", "");
    View1 = MenuItem(this, "View1", "&View", "");
    mnuViewDrawing = MenuItem(this, "mnuViewDrawing", "&Drawing", "Ctrl+D");
    // These calls run File, View, Help, although Help1 was created before View1.
    MainMenu1->Add(File1);
    File1->Add(mnuFileExit);
    MainMenu1->Add(View1);
    View1->Add(mnuViewDrawing);
    MainMenu1->Add(Help1);
    Help1->Add(mnuHelpContents);
    Help1->Add(mnuHelpAbout);
    mnuFileExit->OnClick = [this](vcl::TComponent *sender) { mnuFileExitClick(sender); };
    mnuHelpContents->OnClick = [this](vcl::TComponent *sender) { mnuHelpContentsClick(sender); };
    mnuHelpAbout->OnClick = [this](vcl::TComponent *sender) { mnuHelpAboutClick(sender); };
    mnuViewDrawing->OnClick = [this](vcl::TComponent *sender) { mnuViewDrawingClick(sender); };
}

// The control pointers have no initial value in the class, so nothing may use one before its
// assignment here.
void TForm1::BuildControls()
{
    // Created in tab order, which is the order Tab visits them.
    // Only the sides' captions carry an accelerator.
    lblSideA = FieldLabel(this, "lblSideA", WithAccelerator(CaptionOf(Field::SideA), 'A'), 8, 16, 49);
    txtSideA = EditField(this, "txtSideA", 64, 16);
    lblSideB = FieldLabel(this, "lblSideB", WithAccelerator(CaptionOf(Field::SideB), 'B'), 8, 48, 49);
    txtSideB = EditField(this, "txtSideB", 64, 48);
    lblSideC = FieldLabel(this, "lblSideC", WithAccelerator(CaptionOf(Field::SideC), 'C'), 8, 80, 49);
    txtSideC = EditField(this, "txtSideC", 64, 80);
    lblAngleA = FieldLabel(this, "lblAngleA", CaptionOf(Field::AngleA), 8, 112, 49);
    txtAngleA = EditField(this, "txtAngleA", 64, 112);
    lblAngleB = FieldLabel(this, "lblAngleB", CaptionOf(Field::AngleB), 8, 144, 49);
    txtAngleB = EditField(this, "txtAngleB", 64, 144);
    lblAngleC = FieldLabel(this, "lblAngleC", CaptionOf(Field::AngleC), 8, 176, 49);
    txtAngleC = EditField(this, "txtAngleC", 64, 176);
    RadioGroup1 =
        Choice(this, "RadioGroup1", WithAccelerator(keskor::solver::kBaseChoiceCaption, 's'), 184, BaseItems());
    RadioGroup2 = Choice(this, "RadioGroup2", "&Triangle", 272, ModeItems());
    cmdCalculate = Command(this, "cmdCalculate", "Calc&ulate", 16);
    cmdClear = Command(this, "cmdClear", "C&lear", 48);
    cmdExit = Command(this, "cmdExit", "E&xit", 80);
    StaticText4 = FieldLabel(this, "StaticText4", CaptionOf(Field::Area), 184, 120, 41);
    txtAnswer = EditField(this, "txtAnswer", 232, 120);
    // Created here only to take its place in the creation order; its name, bounds and look are set
    // further down, as are those of lblHelp.
    lblRightTriangle = Create<vcl::TStaticText>(this);
    txtHeight = EditField(this, "txtHeight", 232, 152);
    StaticText8 = FieldLabel(this, "StaticText8", CaptionOf(Field::Height), 184, 152, 41);
    lblHelp = Create<vcl::TStaticText>(this);

    lblSideA->SetFocusControl(txtSideA);
    lblSideB->SetFocusControl(txtSideB);
    lblSideC->SetFocusControl(txtSideC);
    lblAngleA->SetFocusControl(txtAngleA);
    lblAngleB->SetFocusControl(txtAngleB);
    lblAngleC->SetFocusControl(txtAngleC);
    StaticText4->SetFocusControl(txtAnswer);
    StaticText8->SetFocusControl(txtHeight);

    // Both choices get their first item before the click handlers are attached, so selecting it
    // cannot start a redraw while the window is still being set up.
    RadioGroup1->SetItemIndex(0);
    RadioGroup2->SetItemIndex(0);
    RadioGroup2->OnClick = [this](vcl::TComponent *sender) { RadioGroup2Click(sender); };
    // A new base only redraws; the values in the fields stay until the next calculation.
    RadioGroup1->OnClick = [this](vcl::TComponent * /*sender*/) { DrawFields(); };

    // Enter presses Calculate, and Esc presses Clear through SetCancel below.
    cmdCalculate->SetDefault(true);
    cmdCalculate->OnClick = [this](vcl::TComponent *sender) { cmdCalculateClick(sender); };
    cmdClear->SetCancel(true);
    cmdClear->OnClick = [this](vcl::TComponent *sender) { cmdClearClick(sender); };
    cmdExit->OnClick = [this](vcl::TComponent *sender) { cmdExitClick(sender); };

    // The area and height are results: the user cannot type in them, while Solve and cmdClearClick
    // still set their text.
    txtAnswer->SetReadOnly(true);
    txtHeight->SetReadOnly(true);

    lblRightTriangle->SetName("lblRightTriangle");
    lblRightTriangle->SetBounds(200, 184, 145, 17);
    lblRightTriangle->SetCaption(std::string(keskor::solver::kRightTriangleNotice));
    lblRightTriangle->SetAlignment(TAlignment::taCenter);
    lblRightTriangle->SetFont({.name = "MS Sans Serif", .size = 9, .color = vcl::clNavy, .style = vcl::fsBold});
    // Visibility doubles as state: FieldsState reads it as the rightTriangle flag and Solve writes
    // it back.
    lblRightTriangle->Hide();

    lblHelp->SetName("lblHelp");
    lblHelp->SetBounds(352, 120, 81, 81);
    // Stands only until FormCreate calls SetHelpLabel.
    lblHelp->SetCaption("lblHelp");
    lblHelp->SetBorderStyle(vcl::TStaticBorderStyle::sbsSunken);

    txtSideA->SetFocus();
}

void TForm1::FormCreate(vcl::TComponent * /*sender*/)
{
    SetHelpLabel();
}

void TForm1::RadioGroup2Click(vcl::TComponent * /*sender*/)
{
    SetHelpLabel();
    DrawFields();
}

void TForm1::SetHelpLabel()
{
    const std::optional<keskor::solver::Mode> mode = SolvingMode();
    // With no mode selected, the previous text and bold captions are left as they are.
    if (!mode)
        return;
    // "Enter:" and the captions of the mode's inputs, whose labels are bold.
    const std::array<Field, 3> inputs = keskor::solver::InputFields(*mode);
    std::string text = "Enter:";
    for (const Field input : inputs)
        text.append("\r\n").append(keskor::solver::FieldCaption(input));
    lblHelp->SetCaption(text);
    // Area and height are left out, so their captions keep their style in every mode.
    const std::pair<vcl::TStaticText *, Field> labels[] = {{lblSideA, Field::SideA},   {lblSideB, Field::SideB},
                                                           {lblSideC, Field::SideC},   {lblAngleA, Field::AngleA},
                                                           {lblAngleB, Field::AngleB}, {lblAngleC, Field::AngleC}};
    for (const auto &[label, field] : labels) {
        const bool input = std::find(inputs.begin(), inputs.end(), field) != inputs.end();
        // Plain is set explicitly to undo the bold left by the previously selected mode.
        label->SetFontStyle(input ? vcl::fsBold : vcl::fsPlain);
    }
}

// Empties the fields and hides the notice but keeps the selected mode and base. The redraw comes
// last because it reads both the texts and the notice's visibility.
void TForm1::cmdClearClick(vcl::TComponent * /*sender*/)
{
    txtSideA->SetText("");
    txtSideB->SetText("");
    txtSideC->SetText("");
    txtAnswer->SetText("");
    txtSideA->SetFocus();
    txtAngleA->SetText("");
    txtAngleB->SetText("");
    txtAngleC->SetText("");
    txtHeight->SetText("");
    lblRightTriangle->Hide();
    DrawFields();
}

void TForm1::cmdExitClick(vcl::TComponent * /*sender*/)
{
    Close();
}

void TForm1::mnuFileExitClick(vcl::TComponent * /*sender*/)
{
    Close();
}

void TForm1::mnuHelpContentsClick(vcl::TComponent * /*sender*/)
{
    vcl::Application->HelpCommand(1 /* help on a context number */, 1);
}

void TForm1::mnuHelpAboutClick(vcl::TComponent * /*sender*/)
{
    if (!frmAbout)  // made on first use, not at start-up
        vcl::Application->CreateForm(frmAbout);
    // Later requests show the same window again, since frmAbout stays set after the first.
    frmAbout->ShowModal();
}

void TForm1::ShowErrorNotice(const std::string &message, int dx)
{
    // The offsets are added to the window's own position, so the notice follows it: at the initial
    // 228, 141 with a dx of 110 it stands at 338, 221.
    vcl::MessageDlgPos(message, vcl::TMsgDlgType::mtError, vcl::TMsgDlgButtons::mbOK, 0, Left() + dx, Top() + 80);
}
