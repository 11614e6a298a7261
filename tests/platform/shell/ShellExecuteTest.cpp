#include "platform/shell/ShellExecute.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using keskor::platform::ShellExecuteA;
using keskor::platform::SW_SHOWNORMAL;

namespace {

// Puts a stand-in opener first on PATH: a real process that records its
// arguments, one per line, and then behaves as `script` says.
class ShellExecuteTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("keskor-shell-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    }
    void TearDown() override
    {
        ::setenv("PATH", oldPath_.c_str(), 1);
        fs::remove_all(dir_);
    }

    void InstallOpener(const std::string &behaviour)
    {
        const fs::path opener = dir_ / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << (dir_ / "args").string() << "'\n"
                              << behaviour << "\n";
        fs::permissions(opener, fs::perms::owner_all);
        UsePath(dir_.string() + ":" + oldPath_);
    }
    void UsePath(const std::string &path) { ::setenv("PATH", path.c_str(), 1); }

    std::string RecordedArguments() const
    {
        std::ifstream in(dir_ / "args");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    std::string oldPath_;
};

TEST_F(ShellExecuteTest, HandsTheLinkToTheOpenerAsOneArgument)
{
    InstallOpener("exit 0");
    const char *link = "mailto:someone@example.org?subject=a b;$(touch x)";
    EXPECT_GT(ShellExecuteA(nullptr, "open", link, nullptr, nullptr, SW_SHOWNORMAL), 32);
    EXPECT_EQ(RecordedArguments(), std::string(link) + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "x"));
}

TEST_F(ShellExecuteTest, OpenerFailureIs32OrLess)
{
    InstallOpener("exit 3");
    EXPECT_LE(ShellExecuteA(nullptr, "open", "http://example.org/", nullptr, nullptr, SW_SHOWNORMAL), 32);
}

TEST_F(ShellExecuteTest, MissingOpenerIs32OrLess)
{
    UsePath(dir_.string());  // an empty folder: no opener anywhere
    EXPECT_LE(ShellExecuteA(nullptr, "open", "http://example.org/", nullptr, nullptr, SW_SHOWNORMAL), 32);
}

TEST_F(ShellExecuteTest, BusyOpenerCountsAsTakenOnWithoutWaitingForIt)
{
    // The opener blocks until the test releases it, which happens only after
    // the call has returned: the call must not wait for the opener to end.
    const fs::path gate = dir_ / "gate";
    ASSERT_EQ(::mkfifo(gate.c_str(), 0600), 0);
    InstallOpener("exec >/dev/null 2>&1; read line < '" + gate.string() + "'");
    EXPECT_GT(ShellExecuteA(nullptr, "open", "http://example.org/", nullptr, nullptr, SW_SHOWNORMAL,
                            std::chrono::milliseconds(200)),
              32);
    // Non-blocking, so a vanished opener cannot hang the test.
    const int fd = ::open(gate.c_str(), O_WRONLY | O_NONBLOCK);
    EXPECT_GE(fd, 0) << "the opener was no longer waiting";
    if (fd >= 0) {
        EXPECT_EQ(::write(fd, "go\n", 3), 3);
        ::close(fd);
    }
}

// Started without waiting: no answer while the opener runs within its
// limit; then its own answer, or success once the limit has passed.
TEST_F(ShellExecuteTest, StartedOpenerAnswersLater)
{
    using keskor::platform::PendingOpen;
    using keskor::platform::ShellExecuteStart;
    const fs::path gate = dir_ / "gate";
    // Bounded, and off the test's output, should the gate never open.
    InstallOpener("exec >/dev/null 2>&1; i=0; while [ ! -e '" + gate.string() +
                  "' ] && [ $i -lt 250 ]; do sleep 0.02; i=$((i+1)); done; exit 3");
    const auto answerOf = [](PendingOpen &open) {
        for (int i = 0; i < 500; ++i) {
            if (const auto answer = open.Answer())
                return *answer;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return keskor::platform::HINSTANCE{-1};
    };

    PendingOpen failing = ShellExecuteStart(nullptr, "open", "http://example.org/", nullptr, nullptr, SW_SHOWNORMAL,
                                            std::chrono::hours(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(failing.Answer().has_value());
    std::ofstream(gate).put('\n');
    EXPECT_EQ(answerOf(failing), keskor::platform::SE_ERR_NOASSOC);

    fs::remove(gate);
    PendingOpen busy = ShellExecuteStart(nullptr, "open", "http://example.org/", nullptr, nullptr, SW_SHOWNORMAL,
                                         std::chrono::milliseconds(100));
    EXPECT_EQ(answerOf(busy), keskor::platform::kShellExecuteOk);
    std::ofstream(gate).put('\n');                                // let it go
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // before the folder goes

    UsePath(dir_.string() + "/none");
    PendingOpen missing = ShellExecuteStart(nullptr, "open", "http://example.org/", nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_EQ(missing.Answer(), keskor::platform::SE_ERR_FNF);  // known at once
}

TEST_F(ShellExecuteTest, RejectsWhatTheOpenerWouldMisread)
{
    InstallOpener("exit 0");
    EXPECT_LE(ShellExecuteA(nullptr, "open", "--help", nullptr, nullptr, SW_SHOWNORMAL), 32);
    EXPECT_LE(ShellExecuteA(nullptr, "open", "", nullptr, nullptr, SW_SHOWNORMAL), 32);
    EXPECT_LE(ShellExecuteA(nullptr, "print", "http://example.org/", nullptr, nullptr, SW_SHOWNORMAL), 32);
    EXPECT_LE(ShellExecuteA(nullptr, "open", "http://example.org/", "-x", nullptr, SW_SHOWNORMAL), 32);
    EXPECT_FALSE(fs::exists(dir_ / "args"));
}

}  // namespace
