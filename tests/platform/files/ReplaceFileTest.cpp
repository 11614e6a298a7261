// Writing a file whole: a new or existing file gets exactly the bytes, any
// name the system takes works, and a failure leaves the folder as it was,
// with the reason in the system's words.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "FolderContents.h"
#include "platform/files/ReplaceFile.h"

namespace {

namespace fs = std::filesystem;
using keskor::platform::files::ReplaceFile;

using keskor::testing_support::Contents;
using keskor::testing_support::Names;
using keskor::testing_support::Utf8;

class ReplaceFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("keskor-replace-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left; otherwise stray names would break
        // the checks on the folder's contents.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(ReplaceFileTest, WritesANewFileOrReplacesOneLeavingNothingElse)
{
    // The length is given because the text holds a zero byte: 5 for the opening tag, 1 for the
    // zero, 1 for 0xff, 2 for the line end and 6 for the closing tag make 15. Without it the
    // string would stop after 5 bytes.
    const std::string bytes("<svg>\0\xff\r\n</svg>", 15);
    struct Case {
        const char *title;
        // A path built from char8_t text is read as UTF-8, whatever the system's narrow encoding
        // is.
        const char8_t *name;
        const char *before;  // null: no file there yet
        std::string bytes;
    };
    // The old text of the second case has 27 bytes against 15 new ones, so a tail left over from
    // it would show.
    const Case cases[] = {
        {"new", u8"t.svg", nullptr, bytes},
        {"replaced", u8"t.svg", "an older and longer picture", bytes},
        {"emptied", u8"t.svg", "old", ""},
        {"name outside any code page", u8"三角 Дмитрий.png", nullptr, bytes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        const fs::path target = folder_ / fs::path(c.name);
        if (c.before)
            std::ofstream(target, std::ios::binary) << c.before;
        EXPECT_EQ(ReplaceFile(Utf8(target), c.bytes), "");
        EXPECT_EQ(Contents(target), c.bytes);
        // Comparing the whole set of names also catches a temporary file left beside the target.
        EXPECT_EQ(Names(folder_), std::set<std::string>{Utf8(target.filename())});
        // Three cases share one name, so each must start from an empty folder.
        fs::remove(target);
    }
}

TEST_F(ReplaceFileTest, AFailureSaysWhyAndLeavesTheFolderAsItWas)
{
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // anything reads it.
    std::ofstream(folder_ / "plain", std::ios::binary) << "kept";
    fs::create_directories(folder_ / "folder" / "inside");
    const std::set<std::string> before = Names(folder_);
    struct Case {
        const char *title;
        fs::path target;
    };
    // Three different obstacles: the target is itself a folder with something in it, its parent
    // does not exist, or its parent is a regular file.
    const Case cases[] = {
        {"a folder by that name", folder_ / "folder"},
        {"no such folder", folder_ / "missing" / "t.svg"},
        {"a file where a folder should be", folder_ / "plain" / "t.svg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        const std::string reason = ReplaceFile(Utf8(c.target), "picture");
        EXPECT_FALSE(reason.empty());
        EXPECT_NE(reason.back(), '.');
        EXPECT_EQ(Names(folder_), before);
        // Looks inside the folder too, since the names one level up would be the same even if it
        // had been emptied.
        EXPECT_EQ(Names(folder_ / "folder"), std::set<std::string>{"inside"});
        EXPECT_EQ(Contents(folder_ / "plain"), "kept");
    }
}

}  // namespace
