/*
 * Checks FileExists against a small tree of real files, folders and symbolic links, and
 * ProgramPath against the running test binary. The fixture builds the tree before each of its
 * tests and removes it afterwards, in a temporary folder named after the test.
 */
#include "platform/process/Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using keskor::platform::FileExists;
using keskor::platform::ProgramPath;

namespace {

class FileExistsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("keskor-process-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed never reaches TearDown, and creating the links again over its
        // leftovers would throw.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "folder");
        std::ofstream(dir_ / "file.txt") << "x";
        std::ofstream(dir_ / "empty.txt");
        fs::create_symlink(dir_ / "file.txt", dir_ / "link-to-file");
        fs::create_directory_symlink(dir_ / "folder", dir_ / "link-to-folder");
        // The target is never created, so the link is there but leads nowhere.
        fs::create_symlink(dir_ / "gone", dir_ / "dangling");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string At(const char *name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(FileExistsTest, AcceptsFilesOnlyNotDirectoriesOrMissingEntries)
{
    struct Case {
        const char *name;
        bool exists;
    };
    const Case cases[] = {
        {"file.txt", true},        {"empty.txt", true}, {"link-to-file", true}, {"folder", false},
        {"link-to-folder", false}, {"dangling", false}, {"missing.txt", false}, {"file.txt/inner", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileExists(At(c.name)), c.exists) << c.name;
}

TEST_F(FileExistsTest, EmptyPathAndRootAreNotFiles)
{
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists("/"));
    // Resolves back out of the folder to file.txt, so the folder must exist.
    EXPECT_TRUE(FileExists(At("folder") + "/../file.txt"));
}

TEST(ProgramPathTest, NamesThisTestProgramByAbsolutePath)
{
    const std::string path = ProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(fs::path(path).is_absolute());
    EXPECT_TRUE(FileExists(path));
    // Must match the name the build gives this test program.
    EXPECT_EQ(fs::path(path).filename(), "keskor_platform_process_tests");
}

}  // namespace
