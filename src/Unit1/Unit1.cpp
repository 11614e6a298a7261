#include "Unit1.h"

#include "About.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "StdCtrls.h"

TForm1 *Form1 = nullptr;

namespace {

using vcl::Create;
using vcl::TAlignment;

// Sides, angles and the height hold values the user types or the solvers
// write; each has its static text to the left.
vcl::TStaticText *FieldLabel(TForm1 *form, const char *name, const char *caption, int left, int top, int width)
{
    auto *label = Create<vcl::TStaticText>(form);
    label->SetName(name);
    label->SetBounds(left, top, width, 17);
    label->SetCaption(caption);
    label->SetAlignment(TAlignment::taRightJustify);
    return label;
}

vcl::TEdit *Field(TForm1 *form, const char *name, int left, int top)
{
    auto *edit = Create<vcl::TEdit>(form);
    edit->SetName(name);
    edit->SetBounds(left, top, 105, 21);
    return edit;
}

vcl::TRadioGroup *Choice(TForm1 *form, const char *name, const char *caption, int left,
                         const std::vector<std::string> &items)
{
    auto *group = Create<vcl::TRadioGroup>(form);
    group->SetName(name);
    group->SetBounds(left, 8, 73, 97);
    group->SetCaption(caption);
    group->SetItems(items);
    return group;
}

vcl::TButton *Command(TForm1 *form, const char *name, const char *caption, int top)
{
    auto *button = Create<vcl::TButton>(form);
    button->SetName(name);
    button->SetBounds(360, top, 73, 25);
    button->SetCaption(caption);
    return button;
}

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
    MainMenu1->Add(File1);
    File1->Add(mnuFileExit);
    MainMenu1->Add(Help1);
    Help1->Add(mnuHelpContents);
    Help1->Add(mnuHelpAbout);
    mnuFileExit->OnClick = [this](vcl::TComponent *sender) { mnuFileExitClick(sender); };
    mnuHelpContents->OnClick = [this](vcl::TComponent *sender) { mnuHelpContentsClick(sender); };
    mnuHelpAbout->OnClick = [this](vcl::TComponent *sender) { mnuHelpAboutClick(sender); };
}

void TForm1::BuildControls()
{
    // Created in tab order, which is the order Tab visits them.
    lblSideA = FieldLabel(this, "lblSideA", "Side &A", 8, 16, 49);
    txtSideA = Field(this, "txtSideA", 64, 16);
    lblSideB = FieldLabel(this, "lblSideB", "Side &B", 8, 48, 49);
    txtSideB = Field(this, "txtSideB", 64, 48);
    lblSideC = FieldLabel(this, "lblSideC", "Side &C", 8, 80, 49);
    txtSideC = Field(this, "txtSideC", 64, 80);
    lblAngleA = FieldLabel(this, "lblAngleA", "Angle a", 8, 112, 49);
    txtAngleA = Field(this, "txtAngleA", 64, 112);
    lblAngleB = FieldLabel(this, "lblAngleB", "Angle b", 8, 144, 49);
    txtAngleB = Field(this, "txtAngleB", 64, 144);
    lblAngleC = FieldLabel(this, "lblAngleC", "Angle c", 8, 176, 49);
    txtAngleC = Field(this, "txtAngleC", 64, 176);
    RadioGroup1 = Choice(this, "RadioGroup1", "Ba&se", 184, {"Base A", "Base B", "Base C"});
    RadioGroup2 = Choice(this, "RadioGroup2", "&Triangle", 272, {"SSS", "SSA", "SAA"});
    cmdCalculate = Command(this, "cmdCalculate", "Calc&ulate", 16);
    cmdClear = Command(this, "cmdClear", "C&lear", 48);
    cmdExit = Command(this, "cmdExit", "E&xit", 80);
    StaticText4 = FieldLabel(this, "StaticText4", "Area", 184, 120, 41);
    txtAnswer = Field(this, "txtAnswer", 232, 120);
    lblRightTriangle = Create<vcl::TStaticText>(this);
    txtHeight = Field(this, "txtHeight", 232, 152);
    StaticText8 = FieldLabel(this, "StaticText8", "Height:", 184, 152, 41);
    lblHelp = Create<vcl::TStaticText>(this);

    lblSideA->SetFocusControl(txtSideA);
    lblSideB->SetFocusControl(txtSideB);
    lblSideC->SetFocusControl(txtSideC);
    lblAngleA->SetFocusControl(txtAngleA);
    lblAngleB->SetFocusControl(txtAngleB);
    lblAngleC->SetFocusControl(txtAngleC);
    StaticText4->SetFocusControl(txtAnswer);
    StaticText8->SetFocusControl(txtHeight);

    RadioGroup1->SetItemIndex(0);
    RadioGroup2->SetItemIndex(0);
    RadioGroup2->OnClick = [this](vcl::TComponent *sender) { RadioGroup2Click(sender); };

    cmdCalculate->SetDefault(true);
    cmdCalculate->OnClick = [this](vcl::TComponent *sender) { cmdCalculateClick(sender); };
    cmdClear->SetCancel(true);
    cmdClear->OnClick = [this](vcl::TComponent *sender) { cmdClearClick(sender); };
    cmdExit->OnClick = [this](vcl::TComponent *sender) { cmdExitClick(sender); };

    txtAnswer->SetReadOnly(true);
    txtHeight->SetReadOnly(true);

    lblRightTriangle->SetName("lblRightTriangle");
    lblRightTriangle->SetBounds(200, 184, 145, 17);
    lblRightTriangle->SetCaption("This is a right triangle.");
    lblRightTriangle->SetAlignment(TAlignment::taCenter);
    lblRightTriangle->SetFont({.name = "MS Sans Serif", .size = 9, .color = vcl::clNavy, .style = vcl::fsBold});
    lblRightTriangle->Hide();

    lblHelp->SetName("lblHelp");
    lblHelp->SetBounds(352, 120, 81, 81);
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
}

void TForm1::SetHelpLabel()
{
    struct Guidance {
        const char *text;
        bool bold[6];  // lblSideA, lblSideB, lblSideC, lblAngleA, lblAngleB, lblAngleC
    };
    static constexpr Guidance kGuidance[] = {
        {"Enter:\r\nSide A\r\nSide B\r\nSide C", {true, true, true, false, false, false}},
        {"Enter:\r\nSide A\r\nSide B\r\nAngle a", {true, true, false, true, false, false}},
        {"Enter:\r\nSide A\r\nAngle a\r\nAngle b", {true, false, false, true, true, false}},
    };
    const int mode = RadioGroup2->ItemIndex();
    if (mode < 0 || mode > 2)
        return;
    const Guidance &guidance = kGuidance[mode];
    lblHelp->SetCaption(guidance.text);
    vcl::TStaticText *const labels[] = {lblSideA, lblSideB, lblSideC, lblAngleA, lblAngleB, lblAngleC};
    for (int i = 0; i < 6; ++i)
        labels[i]->SetFontStyle(guidance.bold[i] ? vcl::fsBold : vcl::fsPlain);
}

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
    if (frmAbout)  // created at start-up, after this window
        frmAbout->ShowModal();
}

void TForm1::ShowErrorNotice(const std::string &message, int dx)
{
    vcl::MessageDlgPos(message, vcl::TMsgDlgType::mtError, vcl::TMsgDlgButtons::mbOK, 0, Left() + dx, Top() + 80);
}
