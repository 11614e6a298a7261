#pragma once
// The main window: the triangle's fields, the two choices, the commands.

#include <functional>
#include <optional>
#include <string>

#include "DrawingWindow/DrawingWindow.h"
#include "solver/Triangle.h"
#include "toolkit/Forms.h"

namespace vcl {
class TBitBtn;
class TButton;
class TEdit;
class TMainMenu;
class TMenuItem;
class TRadioGroup;
class TStaticText;
}  // namespace vcl

// The most characters a field of the window holds.
inline constexpr int kFieldMaxLength = 255;

class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent *owner);

    vcl::TEdit *txtSideA;
    vcl::TEdit *txtSideB;
    vcl::TEdit *txtSideC;
    vcl::TEdit *txtAnswer;
    vcl::TButton *cmdCalculate;
    vcl::TButton *cmdExit;
    vcl::TStaticText *lblSideA;
    vcl::TStaticText *lblSideB;
    vcl::TStaticText *lblSideC;
    vcl::TStaticText *StaticText4;
    vcl::TButton *cmdClear;
    vcl::TEdit *txtAngleA;
    vcl::TEdit *txtAngleB;
    vcl::TEdit *txtAngleC;
    vcl::TStaticText *lblAngleA;
    vcl::TStaticText *lblAngleB;
    vcl::TStaticText *lblAngleC;
    vcl::TRadioGroup *RadioGroup1;
    vcl::TMainMenu *MainMenu1;
    vcl::TMenuItem *File1;
    vcl::TMenuItem *mnuFileExit;
    vcl::TMenuItem *Help1;
    vcl::TMenuItem *mnuHelpAbout;
    vcl::TRadioGroup *RadioGroup2;
    vcl::TStaticText *lblRightTriangle;
    vcl::TEdit *txtHeight;
    vcl::TStaticText *StaticText8;
    vcl::TStaticText *lblHelp;
    vcl::TMenuItem *mnuHelpContents;
    vcl::TMenuItem *View1;
    vcl::TMenuItem *mnuViewDrawing;
    // Made when first asked for.
    TfrmDrawing *frmDrawing = nullptr;

    void cmdExitClick(vcl::TComponent *sender);
    void cmdClearClick(vcl::TComponent *sender);
    void mnuHelpAboutClick(vcl::TComponent *sender);
    void mnuFileExitClick(vcl::TComponent *sender);
    void cmdCalculateClick(vcl::TComponent *sender);
    void RadioGroup2Click(vcl::TComponent *sender);
    void FormCreate(vcl::TComponent *sender);
    void mnuHelpContentsClick(vcl::TComponent *sender);
    void mnuViewDrawingClick(vcl::TComponent *sender);

    void CalculateSSS();
    void CalculateSSA();
    void CalculateAAS();
    void CalculateArea();
    void SetHelpLabel();

    // The modal error notice at the window's left + dx and top + 80.
    void ShowErrorNotice(const std::string &message, int dx);

private:
    void BuildControls();
    // The fields, the base and the right-triangle notice as a solving rule reads them.
    keskor::solver::TriangleState FieldsState() const;
    // The drawing shows the fields as they stand.
    void DrawFields();
    void ShowDrawing(DrawingSource source);
    void BuildMenu();
    // Runs one solving rule on the window's fields and acts on its outcome.
    void Solve(const std::function<keskor::solver::Outcome(keskor::solver::TriangleState &,
                                                           const keskor::numeric::NumberFormat &)> &rule);
    vcl::TEdit *FieldEdit(keskor::solver::Field field) const;
    // The mode RadioGroup2 selects; none while no item is selected.
    std::optional<keskor::solver::Mode> SolvingMode() const;

    DrawingSource drawing_;  // what the drawing window shows, once made
};

extern TForm1 *Form1;
