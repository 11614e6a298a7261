// The help engine with its window: where it looks for the file, what it
// shows for a topic, a missing file, a missing topic and a broken file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <fstream>

#include "HelpWindow.h"
#include "WinHelp.h"

namespace fs = std::filesystem;
using keskor::platform::HelpWindow;
using keskor::platform::WinHelp;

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

    void Write(const fs::path &path, const std::string &text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    HelpWindow *Window() const { return owner_->findChild<HelpWindow *>(); }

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
                      FailureCase{"BrokenTopic", "KESKOR HELP 1\n@1 A\n@1 B\n", 1, "line 3"}),
    [](const auto &info) { return std::string(info.param.name); });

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
