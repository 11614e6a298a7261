/*
 * Keeps a function that gives the drawing for a canvas size, and calls it afresh whenever it is
 * needed: for painting, for SVG and for the text description. SetDrawing stores the function, sets
 * the description and the Save As item from a first drawing, and asks for a repaint;
 * PaintBox1Paint then draws at the size the canvas has. Since no drawing is stored, a resized
 * window and a saved SVG take their shape from the current size. ShowBeside picks the window's
 * place on its first showing beside an owner and leaves it alone later.
 */
#include "DrawingWindow/DrawingWindow.h"

#include <optional>
#include <variant>
#include <vector>

#include "DrawingWindow/DrawingPlacement.h"
#include "DrawingWindow/FigurePainter.h"
#include "drawing/FigureSvg.h"
#include "drawing/PngEncoder.h"
#include "drawing/TextAlternative.h"
#include "platform/files/ReplaceFile.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Menus.h"
#include "toolkit/PaintBox.h"

namespace {

// The first client size: room for a triangle and its longest labels.
constexpr int kWidth = 600;
constexpr int kHeight = 400;

// The kinds of file Save As writes, in the order its list shows them.
constexpr std::size_t kSvgType = 0;
constexpr std::size_t kPngType = 1;

const std::vector<vcl::TFileType> &SaveTypes()
{
    // The positions must match kSvgType and kPngType: the chosen index decides which format is
    // written, so a reorder here alone would put one format under the other's extension.
    static const std::vector<vcl::TFileType> types = {
        {"SVG picture (*.svg)", "svg"},
        {"PNG picture (*.png)", "png"},
    };
    return types;
}

bool IsFigure(const keskor::drawing::Drawing &drawing)
{
    return std::holds_alternative<keskor::drawing::Figure>(drawing);
}

}  // namespace

TfrmDrawing::TfrmDrawing(vcl::TForm *owner) : vcl::TForm(owner), owner_(owner)
{
    SetName("frmDrawing");
    SetCaption("Keskor Drawing");
    SetBorderStyle(vcl::TFormBorderStyle::bsSizeable);
    MainMenu1 = vcl::Create<vcl::TMainMenu>(this);
    MainMenu1->SetName("MainMenu1");
    File1 = vcl::Create<vcl::TMenuItem>(this);
    File1->SetName("File1");
    File1->SetCaption("&File");
    mnuFileSaveAs = vcl::Create<vcl::TMenuItem>(this);
    mnuFileSaveAs->SetName("mnuFileSaveAs");
    mnuFileSaveAs->SetCaption("Save &As...");
    mnuFileSaveAs->SetShortCut("Ctrl+S");
    mnuFileSaveAs->SetEnabled(false);  // until there is a triangle
    mnuFileSaveAs->OnClick = [this](vcl::TComponent *sender) { mnuFileSaveAsClick(sender); };
    MainMenu1->Add(File1);
    File1->Add(mnuFileSaveAs);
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
    // In place before SetClientSize below, so that a size change it reports already stretches the
    // paint box over the client area.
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
    // Without an owner there is nothing to stand beside, so placed_ stays false and the window
    // shows where it is.
    if (!placed_ && owner_) {
        // By the frames as the window system draws them, on the main window's screen.
        const vcl::TRect own = BoundsRect();
        const vcl::TRect place = DrawingWindowPlace(owner_->BoundsRect(), own.width, own.height, owner_->WorkArea());
        // The place is a frame size while SetClientSize takes the inside, so the client area loses
        // what the frame must lose: a 608-wide frame cut to 500 takes a 600-wide client area to
        // 492.
        if (place.width != own.width || place.height != own.height)
            SetClientSize(ClientWidth() - (own.width - place.width), ClientHeight() - (own.height - place.height));
        SetLeft(place.left);
        SetTop(place.top);
        placed_ = true;
    }
    ShowInactive();
}

void TfrmDrawing::SetDrawing(DrawingSource source)
{
    source_ = std::move(source);
    bool figure = false;
    if (source_) {
        // Drawn at the first size just to learn the wording and whether there is a triangle; the
        // painting asks the source again at its own size.
        const keskor::drawing::Drawing drawing = source_(keskor::drawing::CanvasFor(kWidth, kHeight));
        PaintBox1->SetDescription(keskor::drawing::TextAlternative(drawing));
        figure = IsFigure(drawing);
    }
    // A sentence saying there is no triangle is not worth a file.
    mnuFileSaveAs->SetEnabled(figure);
    PaintBox1->Invalidate();
}

keskor::drawing::Canvas TfrmDrawing::CurrentCanvas() const
{
    return keskor::drawing::CanvasFor(PaintBox1->Width(), PaintBox1->Height());
}

std::string TfrmDrawing::CurrentSvg() const
{
    if (!source_)
        return {};
    const keskor::drawing::Canvas canvas = CurrentCanvas();
    const keskor::drawing::Drawing drawing = source_(canvas);
    // A missing source and a drawing without a triangle both give an empty string, which Save As
    // takes as nothing to save.
    const auto *figure = std::get_if<keskor::drawing::Figure>(&drawing);
    return figure ? keskor::drawing::FigureSvg(*figure, canvas, {.angleArcs = true}) : std::string();
}

void TfrmDrawing::mnuFileSaveAsClick(vcl::TComponent * /*sender*/)
{
    // Nothing to save without a triangle; the item is then disabled, but a
    // call from code still arrives here.
    if (CurrentSvg().empty())
        return;
    const std::optional<vcl::TSaveChoice> choice =
        vcl::PromptForSaveFile(*this, {"Save Drawing As", SaveTypes(), kSvgType, "triangle.svg"});
    if (!choice)
        return;
    // Drawn after the dialog: the fields may have changed while it showed.
    std::string bytes;
    if (choice->typeIndex == kPngType) {
        const vcl::TBitmap picture = PaintBox1->Picture();
        // A picture without area leaves bytes empty, which becomes the failure message below
        // instead of an empty file.
        if (picture.width > 0 && picture.height > 0)
            bytes = keskor::drawing::EncodePng(picture.width, picture.height, picture.pixels);
    } else {
        // Empty if the triangle went away while the dialog was open; the same message then reports
        // it.
        bytes = CurrentSvg();
    }
    // ReplaceFile gives its reason for failing, and an empty one counts as success.
    const std::string reason = bytes.empty() ? std::string("there is no picture to save")
                                             : keskor::platform::files::ReplaceFile(choice->fileName, bytes);
    if (!reason.empty())
        vcl::MessageDlg("The drawing could not be saved as \"" + choice->fileName + "\": " + reason + ".",
                        vcl::TMsgDlgType::mtError, vcl::TMsgDlgButtons::mbOK, 0);
}

void TfrmDrawing::mnuEditCopyClick(vcl::TComponent * /*sender*/)
{
    PaintBox1->CopyToClipboard(CurrentSvg());
}

void TfrmDrawing::PaintBox1Paint(vcl::TCanvas &canvas) const
{
    if (!source_)
        return;
    const keskor::drawing::Drawing drawing = source_(keskor::drawing::CanvasFor(canvas.Width(), canvas.Height()));
    keskor::drawing::PaintDrawing(drawing, canvas);
}
