#include "DrawingWindow.h"

#include "FigurePainter.h"
#include "PaintBox.h"
#include "TextAlternative.h"

namespace {

// Between the main window's frame and this one's.
constexpr int kGap = 16;
// The first client size: room for a triangle and its longest labels.
constexpr int kWidth = 600;
constexpr int kHeight = 400;

}  // namespace

TfrmDrawing::TfrmDrawing(vcl::TForm *owner) : vcl::TForm(owner), owner_(owner)
{
    SetName("frmDrawing");
    SetCaption("Keskor Drawing");
    SetBorderStyle(vcl::TFormBorderStyle::bsSizeable);
    PaintBox1 = vcl::Create<vcl::TPaintBox>(this);
    PaintBox1->SetName("PaintBox1");
    PaintBox1->OnPaint = [this](vcl::TCanvas &canvas) { PaintBox1Paint(canvas); };
    OnResize = [this](vcl::TComponent *) { PaintBox1->SetBounds(0, 0, ClientWidth(), ClientHeight()); };
    SetClientSize(kWidth, kHeight);
}

void TfrmDrawing::ShowBeside()
{
    if (!placed_ && owner_) {
        // Right of the main window, its top level with it; the window
        // system keeps a window at its designed place on the screen.
        SetLeft(owner_->Left() + owner_->ClientWidth() + kGap);
        SetTop(owner_->Top());
        placed_ = true;
    }
    ShowInactive();
}

void TfrmDrawing::SetDrawing(DrawingSource source)
{
    source_ = std::move(source);
    if (source_)
        PaintBox1->SetDescription(
            keskor::drawing::TextAlternative(source_(keskor::drawing::CanvasFor(kWidth, kHeight))));
    PaintBox1->Invalidate();
}

void TfrmDrawing::PaintBox1Paint(vcl::TCanvas &canvas) const
{
    if (!source_)
        return;
    const keskor::drawing::Drawing drawing = source_(keskor::drawing::CanvasFor(canvas.Width(), canvas.Height()));
    keskor::drawing::PaintDrawing(drawing, canvas);
}
