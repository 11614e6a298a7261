// The Win32 platform services: the program's path, the file-existence test
// and the shell's rules for what it hands on.

#include "platform/process/Process.h"
#include "platform/shell/ShellExecute.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace platform = keskor::platform;

TEST(Win32Process, ProgramPathNamesThisProgram)
{
    const std::string path = platform::ProgramPath();
    // Only the file name is compared, so the test can run from any folder, but renaming the
    // executable breaks it.
    EXPECT_EQ(std::filesystem::path(path).filename(), "keskor_windows_platform_tests.exe") << path;
    EXPECT_TRUE(platform::FileExists(path));
}

TEST(Win32Process, FileExistsAcceptsOnlyFiles)
{
    const auto dir = std::filesystem::temp_directory_path() / "keskor-win32-process";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // checks below.
    std::ofstream(dir / "file.txt") << "x";
    EXPECT_TRUE(platform::FileExists((dir / "file.txt").string()));
    // A directory exists on disk too, yet must not count as a file.
    EXPECT_FALSE(platform::FileExists(dir.string()));
    EXPECT_FALSE(platform::FileExists((dir / "missing.txt").string()));
    EXPECT_FALSE(platform::FileExists(""));
    std::filesystem::remove_all(dir);
}

// Refused before the shell is asked, so nothing is opened.
TEST(Win32Shell, RefusesWhatTheProgramNeverHandsOn)
{
    EXPECT_EQ(platform::ShellExecuteA(nullptr, "print", "http://example.org", nullptr, nullptr, 1),
              platform::SE_ERR_NOASSOC);
    // The verb is now the accepted one, so the extra parameters are what gets this refused.
    EXPECT_EQ(platform::ShellExecuteA(nullptr, "open", "http://example.org", "--x", nullptr, 1),
              platform::SE_ERR_NOASSOC);
    // A leading dash or an empty name gives the file-not-found code instead of the no-association
    // one.
    EXPECT_EQ(platform::ShellExecuteA(nullptr, "open", "-x", nullptr, nullptr, 1), platform::SE_ERR_FNF);
    EXPECT_EQ(platform::ShellExecuteA(nullptr, "open", "", nullptr, nullptr, 1), platform::SE_ERR_FNF);
}

}  // namespace
