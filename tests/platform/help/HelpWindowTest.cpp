// The help engine with its window: where it looks for the file, what it
// shows for a topic, a missing file, a missing topic and a broken file; files
// at and over the size limit, and things that are not files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWidget>

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "HelpFile.h"
#include "HelpPlacement.h"
#include "HelpWindow.h"
#include "HelpWindowFuzzBody.h"
#include "WinHelp.h"

namespace fs = std::filesystem;
using keskor::platform::HelpWindow;
using keskor::platform::WinHelp;
using keskor::platform::help::kMaxFileSize;

namespace {

class HelpEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("keskor-help-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "first");
        fs::create_directories(dir_ / "second");
        owner_ = std::make_unique<QWidget>();
    }

    void TearDown() override
    {
        owner_.reset();
        fs::remove_all(dir_);
    }

    void Write(const fs::path &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

    HelpWindow *Window() const { return owner_->findChild<HelpWindow *>(); }
    QTextBrowser *View() const { return Window()->findChild<QTextBrowser *>(); }

    static void WaitForResizeToSettle()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        while (std::chrono::steady_clock::now() < until)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    std::vector<std::string> Dirs() const { return {(dir_ / "first").string(), (dir_ / "second").string()}; }

    fs::path dir_;
    std::unique_ptr<QWidget> owner_;
};

const std::string kTwoTopics = "KESKOR HELP 1\n@1 Start <here>\nWelcome & hello.\n@5 Keys\n- F1: help\n";

TEST_F(HelpEngine, OpensTheTopicWithTheContextNumber)
{
    Write(dir_ / "second" / "T.HLP", kTwoTopics);
    EXPECT_TRUE(WinHelp(owner_.get(), "T.HLP", keskor::platform::kHelpContext, 5, Dirs()));
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->CurrentContext(), 5u);
    EXPECT_NE(Window()->Text().find("F1: help"), std::string::npos);

    // The same window serves the next command.
    EXPECT_TRUE(WinHelp(owner_.get(), "T.HLP", keskor::platform::kHelpContext, 1, Dirs()));
    EXPECT_EQ(owner_->findChildren<HelpWindow *>().size(), 1);
    EXPECT_EQ(Window()->CurrentContext(), 1u);
    EXPECT_NE(Window()->Text().find("Start <here>"), std::string::npos);  // shown as text, not markup

    EXPECT_TRUE(WinHelp(owner_.get(), "T.HLP", keskor::platform::kHelpQuit, 0, Dirs()));
    EXPECT_FALSE(Window()->isVisible());
}

TEST_F(HelpEngine, LooksInTheDirectoriesInOrder)
{
    Write(dir_ / "first" / "T.HLP", "KESKOR HELP 1\n@1 From first\n");
    Write(dir_ / "second" / "T.HLP", "KESKOR HELP 1\n@1 From second\n");
    EXPECT_EQ(keskor::platform::FindHelpFile("T.HLP", Dirs()), (dir_ / "first" / "T.HLP").string());
    fs::remove(dir_ / "first" / "T.HLP");
    EXPECT_EQ(keskor::platform::FindHelpFile("T.HLP", Dirs()), (dir_ / "second" / "T.HLP").string());
    fs::create_directory(dir_ / "first" / "D.HLP");  // a directory is no help file
    EXPECT_EQ(keskor::platform::FindHelpFile("D.HLP", Dirs()), "");
}

struct FailureCase {
    const char *name;
    std::string content;  // empty: no file at all
    unsigned long context;
    const char *says;
};

// The case's name, so that the test's name reads the same on every run.
void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class HelpEngineFailure : public HelpEngine, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HelpEngineFailure, ShowsAClearMessage)
{
    const FailureCase &c = GetParam();
    if (!c.content.empty())
        Write(dir_ / "first" / "T.HLP", c.content);
    EXPECT_FALSE(WinHelp(owner_.get(), "T.HLP", keskor::platform::kHelpContext, c.context, Dirs()));
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_FALSE(Window()->CurrentContext().has_value());
    EXPECT_NE(Window()->Message().find(c.says), std::string::npos) << Window()->Message();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpEngineFailure,
    ::testing::Values(FailureCase{"MissingFile", "", 1, "was not found"},
                      FailureCase{"MissingTopic", kTwoTopics, 2, "no topic with context number 2"},
                      FailureCase{"HugeContext", kTwoTopics, 0x100000001ul, "no topic with context number 4294967297"},
                      FailureCase{"NotAHelpFile", "MZ\x90\x00 binary", 1, "cannot be shown"},
                      FailureCase{"BrokenTopic", "KESKOR HELP 1\n@1 A\n@1 B\n", 1, "line 3"},
                      // One byte over the limit once looped for ever, eating memory.
                      FailureCase{"OverTheLimit", "KESKOR HELP 1\n@1 A\n" + std::string(kMaxFileSize - 18, 'x'), 1,
                                  "larger than 128 KiB"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HelpEngine, RefusesWhatIsNotAFile)
{
    const fs::path fifo = dir_ / "first" / "F.HLP";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Named with its folder, a FIFO is opened as given: it must not block.
    for (const fs::path &path : {fifo, dir_ / "second"}) {
        EXPECT_FALSE(WinHelp(owner_.get(), path.string(), keskor::platform::kHelpContext, 1, Dirs()));
        EXPECT_NE(Window()->Message().find("not a regular file"), std::string::npos) << Window()->Message();
    }
}

// The largest files the limit lets through, each the worst of its kind for
// the window: all of them show their topic. The time each took is printed.
TEST_F(HelpEngine, FilesAtTheLimitShow)
{
    const std::string head = "KESKOR HELP 1\n@1 Start\n";
    const auto fill = [&](const std::string &unit) {
        std::string text = head;
        while (text.size() + unit.size() <= kMaxFileSize)
            text += unit;
        return text;
    };
    // One letter carrying every combining mark that fits: one endless cluster.
    std::string marks = head + "a";
    while (marks.size() + 2 <= kMaxFileSize && marks.size() < head.size() + 1 + 2 * 65000)
        marks += "\u0301";
    std::string manyTopics = "KESKOR HELP 1\n";
    const std::size_t share = kMaxFileSize / keskor::platform::help::kMaxTopics - 1;
    for (std::size_t i = 1; i <= keskor::platform::help::kMaxTopics; ++i) {
        const std::string title = "@" + std::to_string(i) + " Topic " + std::to_string(i) + "\n";
        manyTopics += title + std::string(share - title.size() - 1, 'w') + "\n";
    }
    struct Case {
        const char *name;
        std::string text;
    };
    const Case cases[] = {
        {"one word", fill("w")},
        {"one paragraph", fill("word ")},
        {"lines of one paragraph", fill("a line of words\n")},
        {"paragraphs", fill("p\n\n")},
        {"bullets", fill("- b\n")},
        {"markup", fill("<&>")},
        {"many topics", manyTopics},
        {"combining marks", marks},
    };
    for (const Case &c : cases) {
        ASSERT_LE(c.text.size(), kMaxFileSize) << c.name;
        Write(dir_ / "first" / "T.HLP", c.text);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(WinHelp(owner_.get(), "T.HLP", keskor::platform::kHelpContext, 1, Dirs())) << c.name;
        QApplication::processEvents();  // lay out and paint
        Window()->grab();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::cout << "help file at the limit, " << c.name << ": " << took.count() << " s\n";
        EXPECT_EQ(Window()->CurrentContext(), 1u) << c.name;
        const auto resizeStart = std::chrono::steady_clock::now();
        for (int i = 1; i <= 10; ++i) {
            Window()->resize(560 + 7 * i, 380 + 3 * i);
            QApplication::processEvents();
        }
        WaitForResizeToSettle();
        Window()->grab();
        const std::chrono::duration<double> resized = std::chrono::steady_clock::now() - resizeStart;
        std::cout << "   ten resizes in a row, then shown: " << resized.count() << " s\n";
    }
}

// A resize by hand is a stream of sizes: the text is laid out again for the
// last width only, and not at all for a change of height alone.
TEST_F(HelpEngine, LaysTheTextOutOncePerSize)
{
    Write(dir_ / "first" / "T.HLP", kTwoTopics);
    ASSERT_TRUE(WinHelp(owner_.get(), "T.HLP", keskor::platform::kHelpContext, 1, Dirs()));
    WaitForResizeToSettle();
    const int shownWidth = View()->lineWrapColumnOrWidth();
    EXPECT_GT(shownWidth, 0);
    EXPECT_LE(shownWidth, View()->viewport()->width());

    for (int i = 1; i <= 10; ++i) {
        Window()->resize(Window()->width() + 10, Window()->height());
        QApplication::processEvents();
    }
    EXPECT_EQ(View()->lineWrapColumnOrWidth(), shownWidth);  // not during the stream
    WaitForResizeToSettle();
    const int settledWidth = View()->lineWrapColumnOrWidth();
    EXPECT_GT(settledWidth, shownWidth);
    EXPECT_LE(settledWidth, View()->viewport()->width());

    Window()->resize(Window()->width(), Window()->height() + 50);
    WaitForResizeToSettle();
    EXPECT_EQ(View()->lineWrapColumnOrWidth(), settledWidth);
}

// A topic's title is set larger than its text, whether the window font is
// sized in points or (as the program's is) in pixels.
TEST_F(HelpEngine, EnlargesTheTitle)
{
    Write(dir_ / "first" / "T.HLP", kTwoTopics);
    QFont points = owner_->font();
    points.setPointSizeF(8);
    QFont pixels = owner_->font();
    pixels.setPixelSize(11);
    for (const QFont &font : {points, pixels}) {
        owner_->setFont(font);
        ASSERT_TRUE(WinHelp(owner_.get(), "T.HLP", keskor::platform::kHelpContext, 1, Dirs()));
        const QTextBlock title = View()->document()->firstBlock();
        const QFont titleFont = title.begin().fragment().charFormat().font();
        const QFontInfo shown(titleFont);
        const QFontInfo text(View()->font());
        EXPECT_TRUE(titleFont.bold());
        EXPECT_GT(shown.pixelSize(), text.pixelSize()) << font.toString().toStdString();
    }
}

struct PlaceCase {
    const char *name;
    keskor::platform::help::ScreenRect owner;
    keskor::platform::help::ScreenRect screen;
    keskor::platform::help::ScreenCorner corner;
};

class HelpWindowPlace : public ::testing::TestWithParam<PlaceCase> {};

// The help window is 560 x 400 outside; the main window 450 x 250.
TEST_P(HelpWindowPlace, BesideTheOwnerInsideTheScreen)
{
    const PlaceCase &c = GetParam();
    EXPECT_EQ(keskor::platform::help::HelpWindowPlace(c.owner, 560, 400, c.screen), c.corner);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpWindowPlace,
    ::testing::Values(PlaceCase{"Right", {100, 100, 450, 250}, {0, 0, 1280, 1024}, {558, 100}},
                      PlaceCase{"Below", {228, 141, 450, 250}, {0, 0, 1024, 800}, {228, 399}},
                      PlaceCase{"Left", {700, 150, 450, 250}, {0, 0, 1280, 600}, {132, 150}},
                      PlaceCase{"Above", {300, 500, 450, 250}, {0, 0, 1024, 768}, {300, 92}},
                      // No room beside it: over it, its fields (left part) kept visible.
                      PlaceCase{"OverTheOwner", {228, 141, 450, 250}, {0, 0, 1024, 768}, {428, 141}},
                      PlaceCase{"OverTheOwnerAtTheEdge", {500, 400, 450, 250}, {0, 0, 1024, 768}, {464, 368}},
                      PlaceCase{"ScreenNotAtOrigin", {1300, 20, 450, 250}, {1280, 0, 1024, 768}, {1300, 278}},
                      PlaceCase{"ScreenSmallerThanTheWindow", {0, 0, 450, 250}, {0, 0, 500, 300}, {0, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

// F1's window first stands beside its owner, not over it; Esc closes it.
TEST_F(HelpEngine, OpensBesideItsOwnerAndClosesWithEsc)
{
    Write(dir_ / "first" / "T.HLP", kTwoTopics);
    owner_->setGeometry(100, 100, 300, 200);
    owner_->show();
    ASSERT_TRUE(WinHelp(owner_.get(), "T.HLP", keskor::platform::kHelpContext, 1, Dirs()));
    EXPECT_FALSE(Window()->frameGeometry().intersects(owner_->frameGeometry()))
        << Window()->x() << "," << Window()->y();
    EXPECT_TRUE(Window()->screen()->availableGeometry().contains(Window()->frameGeometry()));

    for (QWidget *focus :
         {static_cast<QWidget *>(View()), static_cast<QWidget *>(Window()->findChild<QListWidget *>())}) {
        Window()->show();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(Window()->isVisible());
    }
}

TEST(HelpWindowFuzzCorpus, EverySavedInputHoldsTheProperties)
{
    int replayed = 0;
    for (const auto &entry : fs::directory_iterator(KESKOR_HELP_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().filename().string());
        HelpWindowFuzzBody(bytes.data(), bytes.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

}  // namespace

int main(int argc, char **argv)
{
    // Headless, also when the test runner only lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
