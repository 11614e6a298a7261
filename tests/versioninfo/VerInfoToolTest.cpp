// keskor-verinfo as a user runs it, and its JSON string escaping.

#include "JsonText.h"
#include "KeskorVersion.h"
#include "VersionFixtures.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using keskor::tools::JsonString;
using namespace keskor::testing;

struct ToolRun {
    std::string out;
    int status = -1;
};

ToolRun RunTool(const std::string &arguments)
{
    const std::string command = std::string(KESKOR_VERINFO) + " " + arguments + " 2>/dev/null";
    FILE *pipe = ::popen(command.c_str(), "r");
    ToolRun run;
    if (pipe == nullptr)
        return run;
    char chunk[4096];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        run.out.append(chunk, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const std::string &path)
{
    return "'" + path + "'";
}

const std::string kOwnBlock = std::string("FileVersion: ") + keskor::version::kFileVersion +
                              "\n"
                              "FileDescription: Keskor Calculator\n"
                              "LegalCopyright: \n"
                              "Comments: Solves Triangles\n"
                              "CompanyName: " +
                              keskor::version::kCompanyName +
                              "\n"
                              "InternalName: Keskor\n"
                              "LegalTrademarks: \n"
                              "OriginalFilename: Keskor\n"
                              "ProductName: Keskor\n"
                              "ProductVersion: " +
                              keskor::version::kProductVersion +
                              "\n"
                              "Language: English (United States)\n";

TEST(VerInfoTool, PrintsTheTenValuesAndLanguageOfItsOwnFile)
{
    const ToolRun run = RunTool(KESKOR_VERINFO);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kOwnBlock);
}

#ifdef KESKOR_PROGRAM
TEST(VerInfoTool, ReadsTheCalculatorsVersionBlock)
{
    const ToolRun run = RunTool(KESKOR_PROGRAM);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("FileVersion: 1.0.0.1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ProductVersion: 1.0.0.0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Comments: Solves Triangles\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Language: English (United States)\n"), std::string::npos) << run.out;
}
#endif

TEST(VerInfoTool, HeadsEachFileWhenGivenSeveralAndSaysWhenNoneFound)
{
    ScratchDir dir("verinfo-tool");
    const std::string missing = (dir / "missing.dll").string();
    const ToolRun run = RunTool(Quoted(missing) + " " + KESKOR_VERINFO);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, missing + ":\nNo version information found.\n\n" + KESKOR_VERINFO + ":\n" + kOwnBlock);
}

TEST(VerInfoTool, ExitStatusTellsWhetherAnythingWasFound)
{
    ScratchDir dir("verinfo-status");
    const std::string missing = Quoted((dir / "missing.dll").string());
    struct Case {
        std::string arguments;
        int status;
    };
    for (const Case &c : {Case{"", 2}, Case{"--json", 2}, Case{"--bogus " + missing, 2}, Case{"--help", 0},
                          Case{missing, 1}, Case{missing + " " + Quoted(dir.Path().string()), 1},
                          Case{"-- " + Quoted(PeFixture("all_keys", 64)), 0},
                          Case{"--json " + missing + " " + Quoted(PeFixture("all_keys", 64)), 0}})
        EXPECT_EQ(RunTool(c.arguments).status, c.status) << c.arguments;
}

TEST(VerInfoTool, JsonGivesOneObjectPerFileInKeyOrder)
{
    ScratchDir dir("verinfo-json");
    const std::string missing = (dir / "say \"hi\"\\.dll").string();
    const std::string fixture = PeFixture("missing_copyright", 64);
    const ToolRun run = RunTool("--json " + Quoted(fixture) + " " + Quoted(missing));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "{\"file\": " + JsonString(fixture) +
                  ", \"found\": true, \"FileVersion\": \"9.8.7.6\", \"FileDescription\": \"Second file\", "
                  "\"LegalCopyright\": \"\", \"Comments\": \"\", \"CompanyName\": \"Second Company\", "
                  "\"InternalName\": \"second\", \"LegalTrademarks\": \"Second(TM)\", "
                  "\"OriginalFilename\": \"second.dll\", \"ProductName\": \"Second Product\", "
                  "\"ProductVersion\": \"9.8\", \"Language\": \"English (United States)\"}\n"
                  "{\"file\": " +
                  JsonString(missing) +
                  ", \"found\": false, \"FileVersion\": \"\", \"FileDescription\": \"\", \"LegalCopyright\": \"\", "
                  "\"Comments\": \"\", \"CompanyName\": \"\", \"InternalName\": \"\", \"LegalTrademarks\": \"\", "
                  "\"OriginalFilename\": \"\", \"ProductName\": \"\", \"ProductVersion\": \"\", "
                  "\"Language\": \"\"}\n");
    EXPECT_NE(run.out.find("say \\\"hi\\\"\\\\.dll"), std::string::npos);
}

TEST(JsonString, EscapesWhatJsonRequiresAndReplacesBrokenUtf8)
{
    struct Case {
        std::string text;
        std::string json;
    };
    for (const Case &c : {
             Case{"", "\"\""},
             Case{"plain 1.0", "\"plain 1.0\""},
             Case{"a\"b\\c/d", "\"a\\\"b\\\\c/d\""},
             Case{"tab\tnl\ncr\rbs\bff\f", "\"tab\\tnl\\ncr\\rbs\\bff\\f\""},
             Case{std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
             Case{std::string("nul\0in", 6), "\"nul\\u0000in\""},
             Case{"M\xC3\xBCller \xF0\x9D\x84\x9E", "\"M\xC3\xBCller \xF0\x9D\x84\x9E\""},
             Case{"bad\xFF\xC3(", "\"bad\xEF\xBF\xBD\xEF\xBF\xBD(\""},
             Case{"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
         })
        EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

}  // namespace
