// The View menu's drawing window, kept up to date with the fields.

#include "Unit1/Unit1.h"

void TForm1::mnuViewDrawingClick(vcl::TComponent * /*sender*/)
{
    if (!frmDrawing) {
        frmDrawing = vcl::Create<TfrmDrawing>(this);
        if (drawing_)
            frmDrawing->SetDrawing(drawing_);
        else
            DrawFields();
    }
    frmDrawing->ShowBeside();
}

void TForm1::ShowDrawing(DrawingSource source)
{
    drawing_ = std::move(source);
    if (frmDrawing)
        frmDrawing->SetDrawing(drawing_);
}
