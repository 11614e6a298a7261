// keskor-verinfo as a user runs it, its JSON string escaping and its text
// made safe for a terminal.

#include "GetVerInfo/GetVerInfo.h"
#include "KeskorVersion.h"
#include "VersionFixtures.h"
#include "tools/text/TerminalText.h"
#include "tools/verinfo/JsonText.h"
#include "tools/verinfo/VerInfoReport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using keskor::tools::JsonFileName;
using keskor::tools::JsonString;
using keskor::tools::TerminalText;
using namespace keskor::testing_support;

// A status of -1 means that the tool did not exit by itself or could not be started; the tool's
// own exit codes are 0 and up.
struct ToolRun {
    std::string out;
    int status = -1;
};

// The arguments are pasted into a shell command, so a caller has to wrap in Quoted() any path the
// shell might split or change. Standard error is thrown away here; tests that look at it use
// RunToolTo.
ToolRun RunTool(const std::string &arguments)
{
    const std::string command = std::string(KESKOR_VERINFO) + " " + arguments + " 2>/dev/null";
    FILE *pipe = ::popen(command.c_str(), "r");
    ToolRun run;
    if (pipe == nullptr)
        return run;
    char chunk[4096];
    // fread returns 0 at the end of the output or on an error, and either ends the loop. Appending
    // by count keeps any NUL bytes in the output.
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        run.out.append(chunk, n);
    // pclose waits for the shell and returns a wait status, not an exit code, so it has to be
    // taken apart: exit code 2 arrives as a status for which WEXITSTATUS gives 2.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Where the tool's standard output goes.
enum class Stdout {
    Captured,
    // Writes to /dev/full fail with "no space left on device", which stands in for a disk that has
    // filled up.
    FullDisk,
    // The tool starts without a descriptor 1 at all.
    Closed,
    BrokenPipe
};

// Unlike ToolRun, this keeps standard error as well, apart from standard output.
struct FullRun {
    std::string out;
    std::string err;
    int status = -1;
};

// Reads until read() returns 0, which happens only when every write end of the pipe is closed, or
// until an error. The caller must therefore close its own write end first, or this would wait for
// ever.
std::string ReadAll(int fd)
{
    std::string text;
    char chunk[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
        text.append(chunk, static_cast<std::size_t>(n));
    return text;
}

// Runs the tool without a shell, so that any bytes can be passed as names.
FullRun RunToolTo(Stdout where, const std::vector<std::string> &arguments)
{
    int outPipe[2], errPipe[2];
    // Without pipes nothing is run, and the default status of -1 makes the calling test fail.
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0)
        return {};
    // This has to happen before the fork. The child would otherwise inherit a read end of its own,
    // the pipe would still count as having a reader, and the tool's write would succeed.
    if (where == Stdout::BrokenPipe)
        ::close(outPipe[0]);  // nobody reads: a write fails with EPIPE
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errPipe[1], STDERR_FILENO);
        if (where == Stdout::FullDisk) {
            const int full = ::open("/dev/full", O_WRONLY);
            ::dup2(full, STDOUT_FILENO);
        } else if (where == Stdout::Closed) {
            ::close(STDOUT_FILENO);
        } else {
            ::dup2(outPipe[1], STDOUT_FILENO);
        }
        ::signal(SIGPIPE, SIG_IGN);  // ignored stays ignored across exec
        // execv wants pointers to non-const characters but does not change the strings, hence the
        // casts. The strings belong to KESKOR_VERINFO and to arguments, which stay in place until
        // the exec. If the exec fails, the child leaves through _exit with 127, so that it neither
        // runs further tests nor flushes buffers copied from the parent.
        std::vector<char *> argv{const_cast<char *>(KESKOR_VERINFO)};
        for (const std::string &a : arguments)
            argv.push_back(const_cast<char *>(a.c_str()));
        // execv finds the end of the list by this null pointer.
        argv.push_back(nullptr);
        ::execv(KESKOR_VERINFO, argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    FullRun run;
    if (where != Stdout::BrokenPipe) {
        // Both write ends are closed in the parent by now, so the reads end once the child has
        // exited. Standard output is drained completely before standard error, so the tool must
        // not write more error text than a pipe holds while its output is still open; otherwise
        // each side would wait for the other. With FullDisk and Closed this reads an empty text.
        run.out = ReadAll(outPipe[0]);
        ::close(outPipe[0]);
    }
    run.err = ReadAll(errPipe[0]);
    ::close(errPipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A tool killed by a signal gives -1, so a crash cannot pass for one of the exit codes the
    // tests expect.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Inside single quotes the shell leaves spaces, double quotes and backslashes alone. The path
// itself must not contain a single quote, which would end the quoting early.
std::string Quoted(const std::string &path)
{
    return "'" + path + "'";
}

// The complete text report for the tool's own file: ten values in a fixed order, then the
// language. A value that is empty still has its line, with the space after the colon, as for
// LegalCopyright. The versions and the company come from KeskorVersion.h, so a new release does
// not need a change here.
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
    // With a single file there is no heading line; compare the test with two files below.
    EXPECT_EQ(run.out, kOwnBlock);
}

#ifdef KESKOR_PROGRAM
// Built only where KESKOR_PROGRAM names a program to read. It looks for single lines and not for
// the whole report, so other values of that program may change freely.
TEST(VerInfoTool, ReadsTheCalculatorsVersionBlock)
{
    const ToolRun run = RunTool(KESKOR_PROGRAM);
    EXPECT_EQ(run.status, 0);
    const std::string fileVersion = std::string("FileVersion: ") + keskor::version::kFileVersion + "\n";
    const std::string productVersion = std::string("ProductVersion: ") + keskor::version::kProductVersion + "\n";
    EXPECT_NE(run.out.find(fileVersion), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(productVersion), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Comments: Solves Triangles\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Language: English (United States)\n"), std::string::npos) << run.out;
}
#endif

TEST(VerInfoTool, HeadsEachFileWhenGivenSeveralAndSaysWhenNoneFound)
{
    ScratchDir dir("verinfo-tool");
    const std::string missing = (dir / "missing.dll").string();
    // The missing file comes first, to show that a failure does not stop the tool from going on to
    // the next file. One file with a version block is enough for status 0.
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
    // Status 2 is for a command line that cannot be used: no file, or an unknown option, which
    // counts even though a file follows it. Status 1 means that no file had version information,
    // and 0 that at least one had, or that help was asked for. "--" ends the options, and the name
    // after it is still read as a file.
    for (const Case &c :
         {Case{"", 2}, Case{"--json", 2}, Case{"--bogus " + missing, 2}, Case{"--help", 0}, Case{missing, 1},
          Case{missing + " " + Quoted(dir.Path().string()), 1}, Case{"-- " + Quoted(PeFixture("all_keys", 64)), 0},
          Case{"--json " + missing + " " + Quoted(PeFixture("all_keys", 64)), 0}})
        EXPECT_EQ(RunTool(c.arguments).status, c.status) << c.arguments;
}

TEST(VerInfoTool, JsonGivesOneObjectPerFileInKeyOrder)
{
    ScratchDir dir("verinfo-json");
    // The name holds double quotes and a backslash, both legal in a file name and both in need of
    // escaping in JSON.
    const std::string missing = (dir / "say \"hi\"\\.dll").string();
    const std::string fixture = PeFixture("missing_copyright", 64);
    const ToolRun run = RunTool("--json " + Quoted(fixture) + " " + Quoted(missing));
    EXPECT_EQ(run.status, 0);
    // A file without version information gets the same keys in the same order, with empty values,
    // so a reader of the output can treat every line alike and tell the cases apart by "found".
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
    // The expected text above is built with JsonString itself, so a mistake there would show on
    // both sides. This check spells out the escaped name by hand: each quote gains a backslash and
    // the backslash is doubled.
    EXPECT_NE(run.out.find("say \\\"hi\\\"\\\\.dll"), std::string::npos);
}

TEST(VerInfoTool, AFailedWriteIsAnError)
{
    // Three broken outputs times three kinds of output give nine runs. The help text is included
    // because it has to report a failed write just as the reports do.
    for (const Stdout where : {Stdout::FullDisk, Stdout::Closed, Stdout::BrokenPipe}) {
        for (const std::vector<std::string> &arguments :
             {std::vector<std::string>{KESKOR_VERINFO}, std::vector<std::string>{"--json", KESKOR_VERINFO},
              std::vector<std::string>{"--help"}}) {
            const FullRun run = RunToolTo(where, arguments);
            SCOPED_TRACE(static_cast<int>(where));
            SCOPED_TRACE(arguments.front());
            // A status of its own, so that a lost report is not taken for "nothing found" (1) or a
            // wrong command line (2).
            EXPECT_EQ(run.status, 3);
            // rfind with position 0 can match only at the very start, so this tests for a prefix.
            // The system's reason after it differs between the three outputs and is left open.
            EXPECT_EQ(run.err.rfind("keskor-verinfo: cannot write the output: ", 0), 0u) << run.err;
        }
    }
}

TEST(VerInfoTool, SaysWhyNothingWasFound)
{
    ScratchDir dir("verinfo-why");
    WriteBytes(dir / "plain.txt", {'h', 'i'});
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The link points to itself, so following it never arrives and the system gives up with ELOOP.
    ASSERT_EQ(::symlink("loop", (dir / "loop").c_str()), 0);
    struct Case {
        std::string file;
        std::string why;
    };
    std::vector<Case> cases{{(dir / "missing").string(), "No such file or directory"},
                            {dir.Path().string(), "not a regular file"},
                            {(dir / "fifo").string(), "not a regular file"},
                            {"/dev/null", "not a regular file"},
                            {(dir / "loop").string(), "Too many levels of symbolic links"},
                            {(dir / "plain.txt").string(), "no version resource"}};
    if (::geteuid() != 0) {  // root reads anything
        // The copy has a good version block, so the missing read permission is the only reason
        // left for finding nothing.
        WriteBytes(dir / "secret.dll", ReadBytes(PeFixture("all_keys", 64)));
        ::chmod((dir / "secret.dll").c_str(), 0);
        cases.push_back({(dir / "secret.dll").string(), "Permission denied"});
    }
    // The names go in and the messages are expected in the same order. Comparing the whole of
    // standard error also shows that there is one line per file and nothing else.
    std::vector<std::string> arguments{"--json"};
    std::string expected;
    for (const Case &c : cases) {
        arguments.push_back(c.file);
        expected += "keskor-verinfo: " + c.file + ": " + c.why + "\n";
    }
    const FullRun run = RunToolTo(Stdout::Captured, arguments);
    EXPECT_EQ(run.err, expected);
    EXPECT_EQ(run.status, 1);
}

TEST(VerInfoTool, ChecksTheKindOfFileBeforeOpeningIt)
{
    // A FIFO stands for a device that acts when opened: the tool must only
    // look at it. inotify sees every open.
    ScratchDir dir("verinfo-open");
    const auto fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Non-blocking, so that the read at the end returns at once when there is no event. The watch
    // has to be in place before the tool runs, since inotify reports only what happens afterwards.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, fifo.c_str(), IN_OPEN), 0);
    const FullRun run = RunToolTo(Stdout::Captured, {fifo.string()});
    EXPECT_EQ(run.status, 1);
    // Room for an event with the longest file name. A buffer that is too small would make read()
    // fail too, and that would look like "no event".
    char event[sizeof(struct inotify_event) + 256];
    // RunToolTo has waited for the tool to end, so an open would already be queued here. A
    // negative result means that the queue is empty.
    EXPECT_LT(::read(watch, event, sizeof event), 0) << "the FIFO was opened";
    ::close(watch);
}

TEST(VerInfoTool, NamesThatAreNotUtf8StayApartInJson)
{
    ScratchDir dir("verinfo-bytes");
    // A lone 0xE9 is "é" in Latin-1 but not valid UTF-8. The second name differs only by one more
    // invalid byte; if broken bytes were replaced by one common character, different names could
    // come out the same.
    const std::string latin1 = (dir / "caf\xE9.dll").string();
    const std::string broken = (dir / "caf\xE9\xFF.dll").string();
    const FullRun run = RunToolTo(Stdout::Captured, {"--json", latin1, broken});
    EXPECT_NE(run.out.find("caf\\udce9.dll\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("caf\\udce9\\udcff.dll\""), std::string::npos) << run.out;
    // Valid and invalid bytes side by side: C3 A9 is a proper "é" and stays, the E9 after it is
    // escaped, and the quote and the newline get their usual JSON escapes.
    EXPECT_EQ(JsonFileName("a\xC3\xA9\xE9\"\n"), "\"a\xC3\xA9\\udce9\\\"\\n\"");
}

TEST(VerInfoReport, TextShowsControlCharactersEscaped)
{
    vcl::TComponent owner(nullptr);
    auto *info = vcl::Create<keskor::TProjInfo>(&owner);
    // The text tries to forge a second FileVersion line and to set the window title with an escape
    // sequence. C2 9B is the UTF-8 form of U+009B, a control character that some terminals take as
    // the start of a sequence, so looking only for bytes below 0x20 would miss it.
    info->SetFileDescription("Tool\nFileVersion: 6.6.6\x1b]0;owned\x07\r\t\xC2\x9B end");
    // Backslashes are not doubled and letters outside ASCII are kept, so ordinary paths and names
    // stay readable.
    info->SetComments("C:\\dir M\xC3\xBCller");
    const std::string text = keskor::tools::TextReport(*info, true);
    EXPECT_NE(text.find("FileDescription: Tool\\nFileVersion: 6.6.6\\x1b]0;owned\\x07\\r\\t\\u009b end\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Comments: C:\\dir M\xC3\xBCller\n"), std::string::npos) << text;
    // 0xFF can never occur in UTF-8, and 0xC3 needs a continuation byte, which "(" is not. Both
    // are shown as \x with the byte's value, and the "(" is kept.
    EXPECT_EQ(TerminalText("bad\xFF\xC3("), "bad\\xff\\xc3(");

    // Characters that turn the line around or split it are escaped too; other
    // letters of either direction, and the marks next to them, are kept.
    const std::pair<std::string, std::string> cases[] = {
        {"evil\xE2\x80\xAEtxt.exe", "evil\\u202etxt.exe"},
        {"a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c",
         "a\\u2028b\\u2029c"},
        {"\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\xAA\xE2\x80\xAD\xE2\x81\xA6\xE2\x81\xA9\xD8\x9C",
         "\\u200e\\u200f\\u202a\\u202d\\u2066\\u2069\\u061c"},
        {"\xD9\xA3\xD9\xAB\xD9\xA5 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE2\x80\x8B\xE2\x81\xA0",
         "\xD9\xA3\xD9\xAB\xD9\xA5 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE2\x80\x8B\xE2\x81\xA0"},
    };
    for (const auto &[raw, shown] : cases)
        EXPECT_EQ(TerminalText(raw), shown) << shown;
    // The same right-to-left override as in the table, now inside a value, to show that the report
    // passes its values through the escaping.
    info->SetFileDescription("x\xE2\x80\xAEy");
    EXPECT_NE(keskor::tools::TextReport(*info, true).find("FileDescription: x\\u202ey\n"), std::string::npos);
}

TEST(JsonString, EscapesWhatJsonRequiresAndReplacesBrokenUtf8)
{
    struct Case {
        std::string text;
        std::string json;
    };
    // Lengths are given where control bytes are involved, since a string built from a plain
    // literal would stop at the NUL. 0x7F stays as it is, because JSON requires escapes only below
    // 0x20. Every broken byte becomes one U+FFFD (EF BF BD): ED A0 80, a surrogate written as
    // UTF-8, gives three of them. JsonFileName differs here, as it keeps broken bytes
    // distinguishable.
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
