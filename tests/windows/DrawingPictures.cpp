// Paints the drawing window's pictures of a right, an obtuse (height
// outside), a flat and a thin triangle as the Windows program does (the
// paint box's own GDI painting, into its off-screen bitmap) and writes each
// as NAME.png into a folder, for drawing_pictures.sh to compare with the
// kept ones.
//   keskor-drawing-pictures.exe FOLDER

#include <cstdio>
#include <string>

#include "DrawingWindow/DrawingWindow.h"
#include "Unit1/Unit1.h"
#include "drawing/PngEncoder.h"
#include "platform/files/ReplaceFile.h"
#include "platform/x87/FpuControl.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/PaintBox.h"
#include "toolkit/StdCtrls.h"

namespace {

struct Picture {
    const char *name;
    int base;  // 0: A, 1: B, 2: C
    const char *a;
    const char *b;
    const char *c;
};

// The same triangles as the Linux pictures (tests/Unit1/drawings).
constexpr Picture kPictures[] = {
    {"right", 1, "3", "4", "5"},
    {"obtuse", 0, "3", "2", "4"},
    {"flat", 2, "1", "1", "1.999"},
    {"thin", 0, "1", "10", "10"},
};

void Calculate(const Picture &picture)
{
    Form1->cmdClearClick(nullptr);
    Form1->RadioGroup2->SetItemIndex(0);  // SSS
    Form1->RadioGroup1->SetItemIndex(picture.base);
    Form1->txtSideA->SetText(picture.a);
    Form1->txtSideB->SetText(picture.b);
    Form1->txtSideC->SetText(picture.c);
    Form1->cmdCalculate->Click();
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: keskor-drawing-pictures FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    keskor::platform::LoadProgramFpuSetting();
    vcl::Application->SetTitle("Keskor");
    vcl::Application->CreateForm(Form1);
    Form1->mnuViewDrawing->Click();
    TfrmDrawing &drawing = *Form1->frmDrawing;
    drawing.SetClientSize(600, 400);
    int status = 0;
    for (const Picture &picture : kPictures) {
        Calculate(picture);
        const vcl::TBitmap pixels = drawing.PaintBox1->Picture();
        if (pixels.width != 600 || pixels.height != 400) {
            std::fprintf(stderr, "%s: the picture is %dx%d, not 600x400\n", picture.name, pixels.width, pixels.height);
            status = 1;
            continue;
        }
        const std::string file = folder + "/" + picture.name + ".png";
        const std::string failure = keskor::platform::files::ReplaceFile(
            file, keskor::drawing::EncodePng(pixels.width, pixels.height, pixels.pixels));
        if (!failure.empty()) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), failure.c_str());
            status = 1;
        }
    }
    return status;
}
