// The Qt help window showing what the help engine gives it: the topic list
// and the topic, a message, files at the size limit, its place and keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "HelpWindowFuzzBody.h"
#include "platform/help/HelpEngine.h"
#include "platform/help/HelpPlacement.h"
#include "toolkit/qt/QtHelpWindow.h"

namespace fs = std::filesystem;
namespace help = keskor::platform::help;
using help::kMaxFileSize;
using vcl::qt::HelpWindow;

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

    // F1's way in: the engine with the owner's help window as its display.
    bool Help(unsigned command, unsigned long data, const std::string &file = "T.HLP")
    {
        return vcl::qt::RunHelpCommand(owner_.get(), {file, Dirs(), command, data, "Keskor"});
    }

    fs::path dir_;
    std::unique_ptr<QWidget> owner_;
};

const std::string kTwoTopics = "KESKOR HELP 1\n@1 Start <here>\nWelcome & hello.\n@5 Keys\n- F1: help\n";

TEST_F(HelpEngine, OpensTheTopicWithTheContextNumber)
{
    Write(dir_ / "second" / "T.HLP", kTwoTopics);
    EXPECT_TRUE(Help(help::kHelpContext, 5));
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->CurrentContext(), 5u);
    EXPECT_NE(Window()->Text().find("\u2022 F1: help"), std::string::npos);
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Keskor Help"));

    // The same window serves the next command.
    EXPECT_TRUE(Help(help::kHelpContext, 1));
    EXPECT_EQ(owner_->findChildren<HelpWindow *>().size(), 1);
    EXPECT_EQ(Window()->CurrentContext(), 1u);
    EXPECT_NE(Window()->Text().find("Start <here>"), std::string::npos);  // shown as text, not markup

    EXPECT_TRUE(Help(help::kHelpQuit, 0));
    EXPECT_FALSE(Window()->isVisible());
}

// The list leads to every topic; a missing topic's message leaves it there.
TEST_F(HelpEngine, TopicListReachesEveryTopic)
{
    Write(dir_ / "second" / "T.HLP", kTwoTopics);
    EXPECT_FALSE(Help(help::kHelpContext, 2));
    auto *list = Window()->findChild<QListWidget *>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Keys"));
    EXPECT_FALSE(Window()->CurrentContext().has_value());
    EXPECT_NE(Window()->Message().find("no topic with context number 2"), std::string::npos);

    list->setCurrentRow(1);
    EXPECT_EQ(Window()->CurrentContext(), 5u);
    EXPECT_TRUE(Window()->Message().empty());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(Window()->CurrentContext(), 1u);
}

// What cannot be shown is said in the text, with an empty list.
TEST_F(HelpEngine, ShowsTheEnginesMessage)
{
    EXPECT_FALSE(Help(help::kHelpContext, 1));
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_FALSE(Window()->CurrentContext().has_value());
    EXPECT_EQ(Window()->Message(), "The help file T.HLP was not found.");
    EXPECT_EQ(Window()->Text(), Window()->Message());
    EXPECT_EQ(Window()->findChild<QListWidget *>()->count(), 0);
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Keskor Help"));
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
    const std::size_t share = kMaxFileSize / help::kMaxTopics - 1;
    for (std::size_t i = 1; i <= help::kMaxTopics; ++i) {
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
        EXPECT_TRUE(Help(help::kHelpContext, 1)) << c.name;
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
    ASSERT_TRUE(Help(help::kHelpContext, 1));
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
        ASSERT_TRUE(Help(help::kHelpContext, 1));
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
    help::ScreenRect owner;
    help::ScreenRect screen;
    help::ScreenCorner corner;
};

void PrintTo(const PlaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class HelpWindowPlace : public ::testing::TestWithParam<PlaceCase> {};

// The help window is 560 x 400 outside; the main window 450 x 250.
TEST_P(HelpWindowPlace, BesideTheOwnerInsideTheScreen)
{
    const PlaceCase &c = GetParam();
    EXPECT_EQ(help::HelpWindowPlace(c.owner, 560, 400, c.screen), c.corner);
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
    ASSERT_TRUE(Help(help::kHelpContext, 1));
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
