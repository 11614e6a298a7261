#include "DrawingWindow/DrawingWindow.h"

#include "DrawingWindow/FigurePainter.h"
#include "drawing/FigureSvg.h"
#include "drawing/TextAlternative.h"
#include "toolkit/Menus.h"
#include "toolkit/PaintBox.h"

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
    MainMenu1 = vcl::Create<vcl::TMainMenu>(this);
    MainMenu1->SetName("MainMenu1");
    Edit1 = vcl::Create<vcl::TMenuItem>(this);
    Edit1->SetName("Edit1");
    Edit1->SetCaption("&Edit");
    mnuEditCopy = vcl::Create<vcl::TMenuItem>(this);
    mnuEditCopy->SetName("mnuEditCopy");
    mnuEditCopy->SetCaption("&Copy");
    mnuEditCopy->SetShortCut("Ctrl+C");
    mnuEditCopy->OnClick = [this](vcl::TComponent *sender) { mnuEditCopyClick(sender); };
    MainMenu1->Add(Edit1);
    Edit1->Add(mnuEditCopy);
    PaintBox1 = vcl::Create<vcl::TPaintBox>(this);
    PaintBox1->SetName("PaintBox1");
    PaintBox1->OnPaint = [this](vcl::TCanvas &canvas) { PaintBox1Paint(canvas); };
    OnResize = [this](vcl::TComponent *) { PaintBox1->SetBounds(0, 0, ClientWidth(), ClientHeight()); };
    SetClientSize(kWidth, kHeight);
}

TfrmDrawing::~TfrmDrawing()
{
    // The paint box goes before the window that could still report a size.
    OnResize = nullptr;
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

keskor::drawing::Canvas TfrmDrawing::CurrentCanvas() const
{
    return keskor::drawing::CanvasFor(PaintBox1->Width(), PaintBox1->Height());
}

void TfrmDrawing::mnuEditCopyClick(vcl::TComponent * /*sender*/)
{
    std::string svg;
    if (source_) {
        const keskor::drawing::Canvas canvas = CurrentCanvas();
        const keskor::drawing::Drawing drawing = source_(canvas);
        if (const auto *figure = std::get_if<keskor::drawing::Figure>(&drawing))
            svg = keskor::drawing::FigureSvg(*figure, canvas, {.angleArcs = true});
    }
    PaintBox1->CopyToClipboard(svg);
}

void TfrmDrawing::PaintBox1Paint(vcl::TCanvas &canvas) const
{
    if (!source_)
        return;
    const keskor::drawing::Drawing drawing = source_(keskor::drawing::CanvasFor(canvas.Width(), canvas.Height()));
    keskor::drawing::PaintDrawing(drawing, canvas);
}
