// The drawing window through the neutral API: shown from the View menu
// beside the main window without taking the focus, hidden by its close box,
// and painting the fields' triangle (or why there is none) after each
// Calculate, Clear and change of mode or base.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DrawingWindow/DrawingPlacement.h"
#include "FolderContents.h"
#include "MainWindowFixture.h"
#include "drawing/Figure.h"
#include "drawing/FigureSvg.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Menus.h"
#include "toolkit/PaintBox.h"

namespace {

using Calls = std::vector<std::string>;

// Drives the main and the drawing window without a display and reads back what the headless
// toolkit recorded: paint calls as lines of text, message boxes, save dialogs, the clipboard and
// the active form. The drawing form is null until the View menu item is first clicked, so tests
// click it before they look at the drawing. DrawingWindow adds the shared helpers to the main
// window's fixture, and SaveDrawing adds a folder and scripted dialog answers. The rule for the
// window's first place is also tested alone, from a table of rectangles.
void EnterSides(const char *a, const char *b, const char *c)
{
    Form1->txtSideA->SetText(a);
    Form1->txtSideB->SetText(b);
    Form1->txtSideC->SetText(c);
}

// rfind from position 0 can match only at the start of a call, so this counts calls of one kind
// and not mentions of the word in a drawn text.
int CountStarting(const Calls &calls, const std::string &start)
{
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const std::string &call) { return call.rfind(start, 0) == 0; }));
}

// The part must lie within a single call; text spread over two calls is not found.
bool Has(const Calls &calls, const std::string &part)
{
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string &call) { return call.find(part) != std::string::npos; });
}

class DrawingWindow : public MainWindow {
protected:
    // Needs an earlier click on mnuViewDrawing, as the form does not exist before it.
    static TfrmDrawing &Drawing()
    {
        EXPECT_NE(Form1->frmDrawing, nullptr);
        return *Form1->frmDrawing;
    }
    // Paints anew on every call, so the result shows the fields and the window size as they are at
    // that moment.
    static Calls Painted() { return vcl::headless::Paint(*Drawing().PaintBox1); }
    static std::string Description() { return vcl::headless::AccessibleDescription(*Drawing().PaintBox1); }
    // Leaves the mode and the base as they stand; a test that wants another base selects it first.
    static void Calculate(const char *a, const char *b, const char *c)
    {
        EnterSides(a, b, c);
        Form1->cmdCalculate->Click();
    }
};

TEST_F(DrawingWindow, MenuShowsItBesideTheMainWindowLeavingItTheFocus)
{
    EXPECT_EQ(Form1->frmDrawing, nullptr);  // made when first asked for
    Form1->mnuViewDrawing->Click();
    TfrmDrawing &drawing = Drawing();
    EXPECT_TRUE(drawing.Visible());
    EXPECT_EQ(drawing.Caption(), "Keskor Drawing");
    EXPECT_EQ(drawing.BorderStyle(), vcl::TFormBorderStyle::bsSizeable);
    EXPECT_FALSE(drawing.Modal());
    EXPECT_FALSE(vcl::headless::ShownAsDialog(drawing));
    // The drawing window starts no further left than the main window's right edge, so the two do
    // not overlap.
    EXPECT_GE(drawing.Left(), Form1->Left() + Form1->ClientWidth());
    EXPECT_EQ(drawing.Top(), Form1->Top());
    EXPECT_EQ(vcl::headless::ActiveForm(), Form1);
    EXPECT_EQ(FocusedName(), "txtSideA");
    EXPECT_FALSE(drawing.PaintBox1->TakesFocus());

    // Again: the same window to the front, still leaving the focus.
    Form1->mnuViewDrawing->Click();
    // The same address shows that the second click reused the window, and the count of 2 that it
    // was shown again.
    EXPECT_EQ(Form1->frmDrawing, &drawing);
    EXPECT_EQ(vcl::headless::ShowCount(drawing), 2);
    EXPECT_EQ(vcl::headless::ActiveForm(), Form1);
}

TEST_F(DrawingWindow, ClosingOnlyHidesItAndTheMenuShowsItAgainWhereItWas)
{
    Form1->mnuViewDrawing->Click();
    TfrmDrawing &drawing = Drawing();
    // A place other than the one first chosen for it, so finding 40 and 30 again below shows that
    // the window is not placed anew.
    drawing.SetLeft(40);
    drawing.SetTop(30);
    vcl::headless::CloseBox(drawing);
    EXPECT_FALSE(drawing.Visible());
    EXPECT_TRUE(Form1->Visible());
    // Closing this window must not end the program, as closing a main window would.
    EXPECT_FALSE(vcl::headless::QuitRequested());

    Form1->mnuViewDrawing->Click();
    EXPECT_EQ(Form1->frmDrawing, &drawing);
    EXPECT_TRUE(drawing.Visible());
    EXPECT_EQ(drawing.Left(), 40);
    EXPECT_EQ(drawing.Top(), 30);
}

TEST_F(DrawingWindow, PaintsTheCalculatedTriangleFittedToTheWindow)
{
    Form1->mnuViewDrawing->Click();
    const int before = vcl::headless::Invalidations(*Drawing().PaintBox1);
    Calculate("3", "4", "5");
    // Only growth is checked: entering three sides and calculating may ask for more than one
    // repaint.
    EXPECT_GT(vcl::headless::Invalidations(*Drawing().PaintBox1), before);
    EXPECT_EQ(Description().rfind("Triangle with side A 3, side B 4, side C 5;", 0), 0u) << Description();
    // 9 + 16 = 25, so the right angle lies opposite side C.
    EXPECT_NE(Description().find("right angle at c"), std::string::npos);

    Drawing().SetClientSize(300, 200);
    EXPECT_EQ(Drawing().PaintBox1->Width(), 300);
    EXPECT_EQ(Drawing().PaintBox1->Height(), 200);
    const Calls calls = Painted();
    ASSERT_FALSE(calls.empty());
    // The background comes first, as it would wipe out whatever was painted before it.
    EXPECT_EQ(calls.front(), "clear ffffff");
    EXPECT_EQ(CountStarting(calls, "polygon "), 1);
    EXPECT_TRUE(Has(calls, "fill eef3fb"));
    EXPECT_TRUE(Has(calls, "pen 0066cc 4.0"));               // the base, heavier
    EXPECT_TRUE(Has(calls, "pen cc0000 1.5 dash 6.0,4.0"));  // the height, dashed
    EXPECT_EQ(CountStarting(calls, "polyline "), 1);         // the right angle's square
    EXPECT_EQ(CountStarting(calls, "arc "), 2);              // the other two angles
    EXPECT_TRUE(Has(calls, "\"A = 3\" font 13 000000"));
    EXPECT_TRUE(Has(calls, "\"B = 4\" font 13 bold 0066cc"));  // the base's label
    // The area is 3 * 4 / 2 = 6, so the height on base B is 2 * 6 / 4 = 3. It equals side A,
    // because A and B meet at the right angle.
    EXPECT_TRUE(Has(calls, "\"h = 3\" font 13 cc0000"));
    EXPECT_TRUE(Has(calls, "\"Base B, area 6\"")) << calls.back();

    // Every corner lies within the new size.
    std::string polygon = *std::find_if(calls.begin(), calls.end(),
                                        [](const std::string &call) { return call.rfind("polygon ", 0) == 0; });
    double x = 0;
    double y = 0;
    int read = 0;
    // Eight is the length of "polygon ", so this points at the first corner's coordinates.
    const char *rest = polygon.c_str() + 8;
    for (int corner = 0; corner < 3; ++corner) {
        // %n stores how many characters were read and is not counted in the result, hence 2. For
        // "12.5,30 40,60" the first pass reads 12.5 and 30 and stores 8, which moves rest on to
        // the second corner.
        ASSERT_EQ(std::sscanf(rest, "%lf,%lf %n", &x, &y, &read), 2);
        rest += read;
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 300);
        EXPECT_GE(y, 0);
        EXPECT_LE(y, 200);
    }
}

TEST_F(DrawingWindow, AHeightOutsideTheBaseMeetsItsExtensionAndAFlatShapeSaysItIsStretched)
{
    Form1->mnuViewDrawing->Click();
    Form1->RadioGroup1->SetItemIndex(0);  // Base A
    Calculate("3", "2", "4");             // angle b is obtuse: the height to A falls outside it
    Calls calls = Painted();
    // The thin dotted line is the base drawn on to the foot of the height. With sides 3, 2 and 4,
    // 9 + 4 is less than 16, so that foot lies beyond the end of A.
    EXPECT_TRUE(Has(calls, "pen 888888 1.0 dash 2.0,3.0")) << Description();
    EXPECT_FALSE(Has(calls, "not to scale"));

    // Over the side of 1.999 this triangle is only about 0.032 high. At true scale it would look
    // like a line, so it is stretched and the caption must say so.
    Calculate("1", "1", "1.999");
    calls = Painted();
    EXPECT_EQ(CountStarting(calls, "polygon "), 1);
    EXPECT_TRUE(Has(calls, "(not to scale: stretched to stay readable)\"")) << calls.back();
}

// One way to end up without a triangle. With clear set only the Clear handler runs and the three
// sides are not used. The sentence is compared as a beginning, so a case can leave the rest open.
struct SentenceCase {
    const char *title;
    const char *a;
    const char *b;
    const char *c;
    bool clear;
    const char *sentence;
};

TEST_F(DrawingWindow, ShowsASentenceInsteadOfAStalePicture)
{
    Form1->mnuViewDrawing->Click();
    const SentenceCase cases[] = {
        {"Clear", "3", "4", "5", true, "Nothing to draw: the fields are empty."},
        {"rejected sides", "1", "2", "10", false, "Nothing to draw: these values make no triangle."},
        {"empty side", "3", "", "5", false, "Nothing to draw: "},
    };
    for (const SentenceCase &c : cases) {
        SCOPED_TRACE(c.title);
        // Each round paints a real triangle first, so there is an old picture that could wrongly
        // remain.
        Calculate("3", "4", "5");
        ASSERT_EQ(CountStarting(Painted(), "polygon "), 1);
        vcl::headless::Reset();
        if (c.clear) {
            Form1->cmdClearClick(nullptr);
        } else {
            Form1->cmdClearClick(nullptr);
            Calculate(c.a, c.b, c.c);
        }
        const Calls calls = Painted();
        EXPECT_EQ(CountStarting(calls, "polygon "), 0);
        // The quote in front makes the sentence the start of a drawn text. The failure message
        // reads calls[1] only when there is a second call.
        EXPECT_TRUE(Has(calls, std::string("\"") + c.sentence)) << (calls.size() > 1 ? calls[1] : "");
        EXPECT_EQ(Description().rfind(c.sentence, 0), 0u) << Description();
    }
}

TEST_F(DrawingWindow, FollowsAChangeOfModeOrBaseWithoutTakingTheFocus)
{
    Form1->mnuViewDrawing->Click();
    // Three different sides, so the height, and with it the description, changes with the base.
    Calculate("2", "3", "4");
    // Not the first field, so a focus that was lost and then set back to txtSideA would be
    // noticed.
    Form1->txtSideB->SetFocus();
    vcl::headless::Reset();
    const std::string baseB = Description();

    Form1->RadioGroup1->SetItemIndex(2);  // Base C
    EXPECT_NE(Description(), baseB);
    EXPECT_NE(Description().find("base C"), std::string::npos) << Description();

    const int before = vcl::headless::Invalidations(*Drawing().PaintBox1);
    Form1->RadioGroup2->SetItemIndex(1);
    // A change of mode must repaint at once, without another Calculate.
    EXPECT_GT(vcl::headless::Invalidations(*Drawing().PaintBox1), before);

    EXPECT_EQ(vcl::headless::ActiveForm(), nullptr);  // nothing was activated since Reset
    EXPECT_EQ(FocusedName(), "txtSideB");
    EXPECT_TRUE(vcl::headless::MessageBoxes().empty());
}

TEST_F(DrawingWindow, CopyPutsThePictureAndForATriangleItsSvgOnTheClipboard)
{
    Form1->mnuViewDrawing->Click();
    TfrmDrawing &drawing = Drawing();
    ASSERT_EQ(drawing.Menu(), drawing.MainMenu1);
    EXPECT_EQ(drawing.MainMenu1->Items(1)->Caption(), "&Edit");
    EXPECT_EQ(drawing.mnuEditCopy->Caption(), "&Copy");
    EXPECT_EQ(drawing.mnuEditCopy->ShortCut(), "Ctrl+C");

    Calculate("2", "3", "4");
    drawing.mnuEditCopy->Click();
    const vcl::headless::ClipboardRecord &copied = vcl::headless::Clipboard();
    // The copied picture consists of the same paint calls as the window at its present size, and
    // the SVG's width must match that size as well.
    EXPECT_EQ(copied.picture, Painted());
    EXPECT_EQ(copied.svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(copied.svg.find("<path d=\"M"), std::string::npos);  // with the angles' arcs
    EXPECT_NE(copied.svg.find("width=\"" + std::to_string(drawing.PaintBox1->Width()) + "\""), std::string::npos);

    Form1->cmdClearClick(nullptr);
    // The second copy has to remove the first one's SVG, or a program that pastes it would get a
    // triangle no longer shown.
    drawing.mnuEditCopy->Click();
    EXPECT_TRUE(vcl::headless::Clipboard().svg.empty());  // only the sentence's picture
    EXPECT_TRUE(Has(vcl::headless::Clipboard().picture, "Nothing to draw"));
}

TEST_F(DrawingWindow, OpenedAfterACalculationShowsIt)
{
    // The drawing form does not exist yet, so it cannot have been told of this result; it must
    // take the fields' state when it is first shown.
    Calculate("3", "4", "5");
    Form1->mnuViewDrawing->Click();
    EXPECT_EQ(Description().rfind("Triangle with side A 3", 0), 0u) << Description();
}

// Rectangles are left, top, width and height. An empty screen means that its edges are not known.
struct PlaceCase {
    const char *title;
    vcl::TRect main;
    std::optional<vcl::TRect> screen;
    vcl::TRect expected;
};

TEST(DrawingPlacement, BesideTheMainWindowElseOverItRightOfItsFields)
{
    const vcl::TRect main{228, 141, 446, 249};  // the designed place, in a frame
    // The size asked for. To the right, the window starts at 228 + 446 + 16 = 690. With the main
    // window at 1200 that would be 1662, and 616 more passes the edge at 1920, so it goes left to
    // 1200 - 16 - 616 = 568.
    const int width = 616;
    const int height = 460;
    // With no room on either side the window covers the main one from 200 past its left edge, at
    // 428, and takes the width that is left: 1024 - 428 = 596, or 800 - 428 = 372. At 320 nothing
    // is left, so it gets 240 and ends at the screen's edge, from 80 on.
    const PlaceCase cases[] = {
        {"no screen edge: right", main, std::nullopt, {690, 141, width, height}},
        {"room right", main, vcl::TRect{0, 0, 1920, 1080}, {690, 141, width, height}},
        {"room left only", {1200, 141, 446, 249}, vcl::TRect{0, 0, 1920, 1080}, {568, 141, width, height}},
        {"1024x768: over, narrower", main, vcl::TRect{0, 0, 1024, 768}, {428, 141, 596, height}},
        {"800x600: over, narrower", main, vcl::TRect{0, 0, 800, 600}, {428, 140, 372, height}},
        {"a panel above: kept below it", {228, 0, 446, 249}, vcl::TRect{0, 30, 1920, 1050}, {690, 30, width, height}},
        {"a short screen: as high as it", main, vcl::TRect{0, 0, 1920, 300}, {690, 0, width, 300}},
        {"too narrow to spare the fields", main, vcl::TRect{0, 0, 320, 480}, {80, 20, 240, height}},
    };
    // The vertical results follow the screen too: 141 + 460 = 601 is one too many for 600, so the
    // top becomes 140. A top above the screen area moves down to 30, and a screen 300 high limits
    // the height to 300.
    for (const PlaceCase &c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(DrawingWindowPlace(c.main, width, height, c.screen), c.expected);
    }
}

// The drawing window's first place on a small screen, with frames as a
// window manager draws them.
TEST_F(DrawingWindow, FirstPlaceIsByTheFramesAndKeepsTheFieldsInSight)
{
    struct Screen {
        int width;
        int height;
    };
    for (const Screen screen : {Screen{1920, 1080}, Screen{1024, 768}, Screen{800, 600}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        // A window's first place is chosen once, so each screen needs a form that has not been
        // shown yet. GoogleTest's own SetUp and TearDown around the test still pair up with these
        // calls.
        TearDown();  // a new main window for each screen
        SetUp();
        vcl::headless::SetFrameExtents(4, 23, 4, 4);
        vcl::headless::SetScreen(vcl::headless::ScreenArea{0, 0, screen.width, screen.height});
        const vcl::TRect main = Form1->BoundsRect();
        // Frames of 4 on the left and right. Checked first, because the comparisons below mean
        // something only if BoundsRect includes the frame.
        ASSERT_EQ(main.width, Form1->ClientWidth() + 8);
        Form1->mnuViewDrawing->Click();
        TfrmDrawing &drawing = Drawing();
        const vcl::TRect own = drawing.BoundsRect();
        EXPECT_GE(own.left, 0);
        EXPECT_GE(own.top, 0);
        EXPECT_LE(own.left + own.width, screen.width);
        EXPECT_LE(own.top + own.height, screen.height);
        // Either the window starts far enough right of the main window's left edge to leave the
        // fields visible, or it ends before the main window begins.
        EXPECT_TRUE(own.left >= main.left + kFieldsKeptInSight || own.left + own.width <= main.left)
            << own.left << " covers the fields";
        if (screen.width == 1920) {
            EXPECT_EQ(own.left, main.left + main.width + kDrawingGap);  // beside the frame, not the client area
        }
        EXPECT_EQ(drawing.PaintBox1->Width(), drawing.ClientWidth());
        EXPECT_EQ(vcl::headless::ActiveForm(), Form1);
    }
}

namespace fs = std::filesystem;

using keskor::testing_support::Contents;
using keskor::testing_support::Names;
using keskor::testing_support::Utf8;

// Joins four bytes with the highest first: 00 00 01 2C gives 256 + 44 = 300. The cast to unsigned
// char matters from 80 up, where a signed char would be negative and fill the upper bits. at()
// throws if the data is too short.
std::uint32_t BigEndian(const std::string &bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// Save As with the dialog answered by a script, into a folder of its own.
class SaveDrawing : public DrawingWindow {
protected:
    void SetUp() override
    {
        DrawingWindow::SetUp();
        // A folder named after the running test keeps the tests apart. It is removed first in case
        // an interrupted run left files, which would upset the exact folder listings below.
        folder_ = fs::temp_directory_path() /
                  ("keskor-save-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Form1->mnuViewDrawing->Click();
        // A fixed size, so that the PNG's measurements can be checked as 300 by 200.
        Drawing().SetClientSize(300, 200);
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
        DrawingWindow::TearDown();
    }

    // Chooses Save As, answering the dialog with `answer` (none: Cancel).
    static void SaveAs(std::optional<vcl::TSaveChoice> answer)
    {
        // Set before the click, because the dialog is answered while the click runs. The answer is
        // captured by value, so the script does not depend on this function's parameter after it
        // returns.
        vcl::headless::SetSaveDialogScript([answer](const vcl::headless::SaveDialogRecord &) { return answer; });
        Drawing().mnuFileSaveAs->Click();
    }
    std::string In(const char *name) const { return Utf8(folder_ / name); }

    fs::path folder_;
};

TEST_F(SaveDrawing, TheMenuOffersSvgAndPngOverTheDrawingWindow)
{
    TfrmDrawing &drawing = Drawing();
    EXPECT_EQ(drawing.MainMenu1->Items(0), drawing.File1);
    EXPECT_EQ(drawing.File1->Caption(), "&File");
    EXPECT_EQ(drawing.mnuFileSaveAs->Caption(), "Save &As...");
    EXPECT_EQ(drawing.mnuFileSaveAs->ShortCut(), "Ctrl+S");

    Calculate("3", "4", "5");
    // Cancelled on purpose: this test looks only at what the dialog was asked to show.
    SaveAs(std::nullopt);
    ASSERT_EQ(vcl::headless::SaveDialogs().size(), 1u);
    const vcl::headless::SaveDialogRecord &asked = vcl::headless::SaveDialogs().front();
    EXPECT_EQ(asked.owner, &drawing);
    EXPECT_EQ(asked.request.title, "Save Drawing As");
    ASSERT_EQ(asked.request.types.size(), 2u);
    EXPECT_EQ(asked.request.types[0].description, "SVG picture (*.svg)");
    EXPECT_EQ(asked.request.types[1].description, "PNG picture (*.png)");
    // The first type, SVG, is preselected, in step with the suggested name triangle.svg.
    EXPECT_EQ(asked.request.typeIndex, 0u);
    EXPECT_EQ(asked.request.fileName, "triangle.svg");
}

TEST_F(SaveDrawing, SavesTheCopiedSvgOrThePictureByTheNamesExtension)
{
    Calculate("2", "3", "4");
    Drawing().mnuEditCopy->Click();
    // A saved SVG must equal the copied one byte for byte, so the clipboard's text is kept for the
    // cases below.
    const std::string svg = vcl::headless::Clipboard().svg;
    ASSERT_EQ(svg.rfind("<?xml", 0), 0u);

    struct Case {
        const char *title;
        const char *typed;
        std::size_t listed;  // the kind chosen in the dialog's list
        const char *written;
        bool png;
    };
    // A known extension decides, in capitals too, whatever the list says. With none, or an unknown
    // one, the listed kind's extension is appended and not swapped in: v becomes v.png, w.jpg
    // becomes w.jpg.svg.
    const Case cases[] = {
        {"SVG", "t.svg", 0, "t.svg", false},
        {"PNG", "t.png", 1, "t.png", true},
        {"the extension wins over the list", "u.PNG", 0, "u.PNG", true},
        {"a bare name gets the listed kind's", "v", 1, "v.png", true},
        {"an unknown extension too", "w.jpg", 0, "w.jpg.svg", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        SaveAs(vcl::TSaveChoice{In(c.typed), c.listed});
        EXPECT_TRUE(vcl::headless::MessageBoxes().empty());
        const std::string saved = Contents(folder_ / c.written);
        if (c.png) {
            // A PNG starts with an 8-byte signature, then the first chunk's length and its type, 4
            // bytes each. The width therefore stands at 16 and the height at 20, and the two end
            // at byte 24.
            ASSERT_GT(saved.size(), 24u);
            EXPECT_EQ(saved.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
            EXPECT_EQ(BigEndian(saved, 16), 300u);  // the picture at the window's size
            EXPECT_EQ(BigEndian(saved, 20), 200u);
        } else {
            EXPECT_EQ(saved, svg);
        }
    }
    // The exact set of names, so a temporary file, or a plain "v" beside v.png, would fail the
    // test.
    EXPECT_EQ(Names(folder_), (std::set<std::string>{"t.svg", "t.png", "u.PNG", "v.png", "w.jpg.svg"}));
}

TEST_F(SaveDrawing, CancelWritesNothing)
{
    Calculate("3", "4", "5");
    SaveAs(std::nullopt);
    // Shows that the dialog did open, so the empty folder is the result of Cancel.
    EXPECT_EQ(vcl::headless::SaveDialogs().size(), 1u);
    EXPECT_TRUE(Names(folder_).empty());
    EXPECT_TRUE(vcl::headless::MessageBoxes().empty());
}

TEST_F(SaveDrawing, AFailedWriteIsAnErrorNamingTheFileAndLeavesNoFile)
{
    // A file where the first path below needs a folder. The second path names a folder that does
    // not exist, so both writes must fail. The temporary stream closes at the end of the
    // statement, which puts the text on disk before it is read.
    std::ofstream(folder_ / "plain", std::ios::binary) << "kept";
    Calculate("3", "4", "5");
    for (const char *name : {"plain/t.svg", "missing/t.png"}) {
        SCOPED_TRACE(name);
        // Forgets the previous round's message box, so that each name must bring up exactly one.
        vcl::headless::Reset();
        SaveAs(vcl::TSaveChoice{In(name), 0});
        ASSERT_EQ(vcl::headless::MessageBoxes().size(), 1u);
        const vcl::headless::MessageBoxRecord &box = vcl::headless::MessageBoxes().front();
        EXPECT_EQ(box.caption, "Error");
        const std::string start = "The drawing could not be saved as \"" + In(name) + "\": ";
        EXPECT_EQ(box.text.rfind(start, 0), 0u) << box.text;
        // More than one character has to follow the colon, so a full stop alone does not pass as a
        // reason.
        EXPECT_GT(box.text.size(), start.size() + 1) << "a reason";
        // Neither a half-written file nor a newly made folder may remain, and the file in the way
        // must keep its text.
        EXPECT_EQ(Names(folder_), std::set<std::string>{"plain"});
        EXPECT_EQ(Contents(folder_ / "plain"), "kept");
    }
}

TEST_F(SaveDrawing, WithoutATriangleThereIsNothingToSave)
{
    EXPECT_FALSE(Drawing().mnuFileSaveAs->Enabled());  // the fields are empty
    Calculate("3", "4", "5");
    EXPECT_TRUE(Drawing().mnuFileSaveAs->Enabled());
    // The item follows each result: sides that make no triangle disable it again after a valid one
    // had enabled it.
    Calculate("1", "2", "10");
    EXPECT_FALSE(Drawing().mnuFileSaveAs->Enabled());
    // Chosen even so (from code), it asks nothing.
    SaveAs(vcl::TSaveChoice{In("t.svg"), 0});
    // An answer was ready in the script, so the empty record shows that the command stopped before
    // it opened the dialog.
    EXPECT_TRUE(vcl::headless::SaveDialogs().empty());
    EXPECT_TRUE(Names(folder_).empty());
}

}  // namespace
