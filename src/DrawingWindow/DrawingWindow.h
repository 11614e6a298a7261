#pragma once
// The drawing window: the main window's triangle to scale, beside it. It
// never takes the focus when it changes, and closing it only hides it.

#include <functional>
#include <string>

#include "drawing/Figure.h"
#include "toolkit/Forms.h"

namespace vcl {
class TCanvas;
class TMainMenu;
class TMenuItem;
class TPaintBox;
}  // namespace vcl

// What to draw on a canvas of a given size: the model's drawing of the
// fields as they stood when it was made.
using DrawingSource = std::function<keskor::drawing::Drawing(const keskor::drawing::Canvas &canvas)>;

class TfrmDrawing : public vcl::TForm {
public:
    // `owner` is the main window, beside which the window first shows.
    explicit TfrmDrawing(vcl::TForm *owner);
    ~TfrmDrawing() override;

    vcl::TPaintBox *PaintBox1;
    vcl::TMainMenu *MainMenu1;
    vcl::TMenuItem *File1;
    vcl::TMenuItem *mnuFileSaveAs;
    vcl::TMenuItem *Edit1;
    vcl::TMenuItem *mnuEditCopy;

    // Asks where to save the triangle, and saves it as SVG or PNG by the
    // name's extension; a failure is shown, and leaves no file behind.
    void mnuFileSaveAsClick(vcl::TComponent *sender);
    // Puts the picture on the clipboard as an image and, for a triangle, as SVG.
    void mnuEditCopyClick(vcl::TComponent *sender);

    // Shows the window, or brings it to the front, leaving the focus where it is.
    void ShowBeside();
    // Draws from now on what `source` gives; the window paints it when it next can.
    void SetDrawing(DrawingSource source);

private:
    keskor::drawing::Canvas CurrentCanvas() const;
    // The triangle drawn at the window's size as SVG; empty when there is none.
    std::string CurrentSvg() const;
    void PaintBox1Paint(vcl::TCanvas &canvas) const;

    vcl::TForm *owner_;
    DrawingSource source_;
    bool placed_ = false;  // where the user moves it, it stays
};
