// The help engine without any window, on every platform: where it finds the
// file, what it makes of each kind of thing found there, which topic a
// command chooses, and the one set of messages for all that goes wrong.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/help/HelpEngine.h"

namespace help = keskor::platform::help;
namespace fs = std::filesystem;

namespace {

std::string Utf8(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

void Write(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

const std::string kTwoTopics = "KESKOR HELP 1\n= Two Topics\n@1 Start\nWelcome.\n@5 Keys\n- F1: help\n";

// A folder of its own for each test, with the two help folders in it; the
// second is named outside any single-byte code page.
class HelpFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        root_ = fs::temp_directory_path() / ("keskor-help-engine-" + std::to_string(std::random_device()())) / name;
        fs::create_directories(First());
        fs::create_directories(Second());
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(root_.parent_path(), ignored);
    }

    fs::path First() const { return root_ / "first"; }
    fs::path Second() const { return root_ / fs::path(u8"Дмитрий"); }
    std::vector<std::string> Folders() const { return {Utf8(First()), Utf8(Second())}; }
    help::HelpRequest Request(unsigned command, unsigned long data) const
    {
        return {"T.HLP", Folders(), command, data, "Keskor"};
    }

    fs::path root_;
};

struct EngineCase {
    const char *name;
    // Makes the folders' contents; returns the path the messages name.
    std::function<fs::path(const fs::path &first, const fs::path &second)> arrange;
    unsigned command;
    unsigned long data;
    // The context number shown, or else the message, with {} for the path.
    std::optional<std::uint32_t> context;
    std::string message;
};

// The case's name, so that the test's name reads the same on every run.
void PrintTo(const EngineCase &c, std::ostream *os)
{
    *os << c.name;
}

class HelpEngineCases : public HelpFolders, public ::testing::WithParamInterface<EngineCase> {};

TEST_P(HelpEngineCases, ShowATopicOrSayWhyNot)
{
    const EngineCase &c = GetParam();
    const fs::path named = c.arrange(First(), Second());
    const help::HelpPage page = help::OpenHelp(Request(c.command, c.data));
    if (c.context) {
        ASSERT_TRUE(page.ShowsTopic()) << std::get<help::ShownMessage>(page.shown).text;
        ASSERT_NE(page.ShownTopicOrNull(), nullptr);
        EXPECT_EQ(page.ShownTopicOrNull()->context, *c.context);
    } else {
        ASSERT_FALSE(page.ShowsTopic());
        std::string expected = c.message;
        if (const std::size_t at = expected.find("{}"); at != std::string::npos)
            expected.replace(at, 2, Utf8(named));
        EXPECT_EQ(std::get<help::ShownMessage>(page.shown).text, expected);
    }
}

fs::path WriteInFirst(const fs::path &first, const std::string &text)
{
    Write(first / "T.HLP", text);
    return first / "T.HLP";
}

auto InFirst(std::string text)
{
    return [text](const fs::path &first, const fs::path &) { return WriteInFirst(first, text); };
}

constexpr unsigned kContext = help::kHelpContext;
constexpr unsigned kContents = help::kHelpContents;

const EngineCase kCases[] = {
    {"ContextOne", InFirst(kTwoTopics), kContext, 1, 1u, {}},
    {"ContextFive", InFirst(kTwoTopics), kContext, 5, 5u, {}},
    {"ContentsIsTheFirstTopic", InFirst("KESKOR HELP 1\n@9 Nine\n@1 One\n"), kContents, 1, 9u, {}},
    // Success is the topic chosen, whatever its text says.
    {"TopicThatSaysTheHelp",
     InFirst("KESKOR HELP 1\n@1 The help file cannot be shown\nThe help file.\n"),
     kContext,
     1,
     1u,
     {}},
    {"FoundInTheSecondFolder",
     [](const fs::path &, const fs::path &second) {
         Write(second / "T.HLP", kTwoTopics);
         return second / "T.HLP";
     },
     kContext,
     5,
     5u,
     {}},
    {"FirstFolderFirst",
     [](const fs::path &first, const fs::path &second) {
         Write(first / "T.HLP", "KESKOR HELP 1\n@7 From the first folder\n");
         Write(second / "T.HLP", kTwoTopics);
         return first / "T.HLP";
     },
     kContext,
     7,
     7u,
     {}},
    // A file in a later folder is better than a folder by that name.
    {"FileAfterAFolderOfThatName",
     [](const fs::path &first, const fs::path &second) {
         fs::create_directory(first / "T.HLP");
         Write(second / "T.HLP", kTwoTopics);
         return second / "T.HLP";
     },
     kContext,
     1,
     1u,
     {}},
    {"AtTheLimit", InFirst("KESKOR HELP 1\n@1 A\n" + std::string(help::kMaxFileSize - 20, 'x')), kContext, 1, 1u, {}},

    {"Missing",
     [](const fs::path &, const fs::path &) { return fs::path(); },
     kContext,
     1,
     {},
     "The help file T.HLP was not found."},
    {"Folder",
     [](const fs::path &first, const fs::path &) {
         fs::create_directory(first / "T.HLP");
         return first / "T.HLP";
     },
     kContext,
     1,
     {},
     "The help file {} is a folder, not a file."},
    {"OneByteOverTheLimit",
     InFirst("KESKOR HELP 1\n@1 A\n" + std::string(help::kMaxFileSize - 18, 'x')),
     kContext,
     1,
     {},
     "The help file {} is larger than 128 KiB."},
    // Sparse, so cheap to make: read whole, it would take gigabytes.
    {"Huge",
     [](const fs::path &first, const fs::path &) {
         const fs::path path = WriteInFirst(first, kTwoTopics);
         fs::resize_file(path, std::uintmax_t{8} << 30);
         return path;
     },
     kContext,
     1,
     {},
     "The help file {} is larger than 128 KiB."},
    {"NotAHelpFile",
     InFirst("MZ\x90 binary"),
     kContext,
     1,
     {},
     "The help file {} cannot be shown: it does not start with \"KESKOR HELP 1\" (line 1)."},
    {"Malformed",
     InFirst("KESKOR HELP 1\n@1 A\n@1 B\n"),
     kContext,
     1,
     {},
     "The help file {} cannot be shown: context number 1 is used twice (line 3)."},
    {"TopicMissing", InFirst(kTwoTopics), kContext, 2, {}, "The help file {} has no topic with context number 2."},
    {"NoTopicsForContents", InFirst("KESKOR HELP 1\n= Empty\n"), kContents, 1, {}, "The help file {} has no topics."},
#if ULONG_MAX > 0xFFFFFFFFul
    {"ContextWiderThan32Bits",
     InFirst(kTwoTopics),
     kContext,
     0x100000001ul,
     {},
     "The help file {} has no topic with context number 4294967297."},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, HelpEngineCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

#ifndef _WIN32
// A named pipe must not make the window wait for a writer, found in a
// folder or named with its own.
TEST_F(HelpFolders, NamedPipeIsRefusedWithoutWaiting)
{
    const fs::path fifo = First() / "T.HLP";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string expected = "The help file " + fifo.string() + " is a named pipe (FIFO), not a file.";
    for (const std::string &file : {std::string("T.HLP"), fifo.string()}) {
        const help::HelpPage page = help::OpenHelp({file, Folders(), help::kHelpContext, 1, "Keskor"});
        ASSERT_FALSE(page.ShowsTopic());
        EXPECT_EQ(std::get<help::ShownMessage>(page.shown).text, expected);
    }
}
#endif

TEST_F(HelpFolders, NameWithAFolderIsTakenAsGiven)
{
    Write(Second() / "T.HLP", kTwoTopics);
    Write(First() / "T.HLP", "KESKOR HELP 1\n@1 Elsewhere\n");
    const std::string file = Utf8(Second() / "T.HLP");
    EXPECT_EQ(help::LocateHelpFile(file, Folders()), file);
    const help::HelpPage page = help::OpenHelp({file, Folders(), help::kHelpContext, 5, "Keskor"});
    ASSERT_TRUE(page.ShowsTopic());
    EXPECT_EQ(page.ShownTopicOrNull()->title, "Keys");
}

// The window is named by the file's own title, else after the program.
TEST_F(HelpFolders, WindowTitle)
{
    Write(First() / "T.HLP", kTwoTopics);
    EXPECT_EQ(help::OpenHelp(Request(help::kHelpContext, 1)).windowTitle, "Two Topics");
    EXPECT_EQ(help::OpenHelp(Request(help::kHelpContext, 2)).windowTitle, "Two Topics");
    Write(First() / "T.HLP", "KESKOR HELP 1\n@1 Untitled\n");
    EXPECT_EQ(help::OpenHelp(Request(help::kHelpContext, 1)).windowTitle, "Keskor Help");
    fs::remove(First() / "T.HLP");
    EXPECT_EQ(help::OpenHelp(Request(help::kHelpContext, 1)).windowTitle, "Keskor Help");
    EXPECT_EQ(help::OpenHelp({"T.HLP", Folders(), help::kHelpContext, 1, ""}).windowTitle, "Help");
}

// A missing topic still lists the file's topics, so the user can pick one.
TEST_F(HelpFolders, MissingTopicKeepsTheTopicList)
{
    Write(First() / "T.HLP", kTwoTopics);
    const help::HelpPage page = help::OpenHelp(Request(help::kHelpContext, 2));
    ASSERT_NE(page.document, nullptr);
    EXPECT_EQ(page.document->topics.size(), 2u);
    EXPECT_EQ(page.ShownTopicOrNull(), nullptr);
}

class RecordingDisplay final : public help::HelpDisplay {
public:
    void Show(const help::HelpPage &page) override { shown.push_back(page); }
    void Close() override { ++closed; }

    std::vector<help::HelpPage> shown;
    int closed = 0;
};

TEST_F(HelpFolders, CommandsReachTheDisplay)
{
    Write(First() / "T.HLP", kTwoTopics);
    RecordingDisplay display;
    EXPECT_TRUE(help::RunHelpCommand(Request(help::kHelpContext, 5), display));
    EXPECT_FALSE(help::RunHelpCommand(Request(help::kHelpContext, 2), display));  // a message is shown
    ASSERT_EQ(display.shown.size(), 2u);
    EXPECT_TRUE(display.shown[0].ShowsTopic());
    EXPECT_FALSE(display.shown[1].ShowsTopic());

    EXPECT_TRUE(help::RunHelpCommand(Request(help::kHelpQuit, 0), display));
    EXPECT_EQ(display.closed, 1);
    // A command the engine does not know leaves the window alone.
    EXPECT_FALSE(help::RunHelpCommand(Request(0x105, 0), display));
    EXPECT_EQ(display.shown.size(), 2u);
    EXPECT_EQ(display.closed, 1);
}

}  // namespace
