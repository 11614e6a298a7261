// keskor-verinfo: prints the version strings of program files (Windows PE
// programs and libraries, and our own ELF programs).
//
//   keskor-verinfo [--json] FILE...

#include "GetVerInfo/GetVerInfo.h"
#include "KeskorVersion.h"
#include "platform/versioninfo/RandomAccessBytes.h"
#include "tools/text/TerminalText.h"
#include "tools/verinfo/VerInfoReport.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kUsageStatus = 2;
constexpr int kWriteFailedStatus = 3;

// Goes to standard output for --help, but to standard error after a usage error.
constexpr std::string_view kUsage = "Usage: keskor-verinfo [--json] FILE...\n"
                                    "Prints the version information of each FILE: its ten version strings and\n"
                                    "the name of their language, one \"Key: value\" per line, or with --json one\n"
                                    "JSON object per file and line.\n"
                                    "\n"
                                    "In the text form, control characters in a value or file name are shown\n"
                                    "escaped (\\n, \\r, \\t, \\xNN, \\u00NN), as are bytes that are not UTF-8\n"
                                    "and the characters that reorder or break a line (bidirectional marks,\n"
                                    "embeddings, overrides and isolates, U+2028, U+2029: \\uNNNN).\n"
                                    "--json gives the exact values; in its \"file\", a byte of the name that is\n"
                                    "not part of valid UTF-8 is written \\udcNN (NN the byte in hex), so every\n"
                                    "name can be told apart and its bytes had back.\n"
                                    "\n"
                                    "A file without version information is reported as such, and standard\n"
                                    "error says why: the file is missing, is not a regular file, cannot be\n"
                                    "read, or has no version resource.\n"
                                    "\n"
                                    "Exit status: 0 when at least one FILE had version information (others\n"
                                    "may have had none), 1 when none had, 2 for a usage error, 3 when the\n"
                                    "output could not be written.\n";

// Standard output, with the first failed write remembered.
class Output {
public:
    void Print(std::string_view text)
    {
        // A full count may only mean that the text was buffered, so success here is not final
        // until Flush.
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
            Failed();
    }
    // Flushes; true when everything written so far has arrived.
    bool Flush()
    {
        if (std::fflush(stdout) != 0)
            Failed();
        return error_ == 0;
    }
    int Error() const { return error_; }

private:
    void Failed()
    {
        // The first reason is kept, as later failures may only follow from it. EIO stands in when
        // errno is 0, because an error_ of 0 means that nothing has failed.
        if (error_ == 0)
            error_ = errno != 0 ? errno : EIO;
    }
    int error_ = 0;
};

void PrintError(std::string_view text)
{
    // The result is ignored: there is nowhere left to report a failure.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

// Every path that has printed to standard output must end here, since buffered text can still fail
// to arrive. A failed write replaces the given status: a run that would have returned 0 returns 3
// when the disk is full.
int Finish(Output &out, int status)
{
    if (out.Flush())
        return status;
    PrintError(std::string("keskor-verinfo: cannot write the output: ") + std::strerror(out.Error()) + "\n");
    return kWriteFailedStatus;
}

// Why nothing was found in the file: the reason it does not open, or that it
// has no version resource.
std::string WhyNothingFound(const std::string &path)
{
    // Opened afresh just to learn the reason, so the answer describes the file as it is now, after
    // the load.
    const keskor::platform::FileSource file(path);
    return file.IsOpen() ? "no version resource" : file.Problem();
}

}  // namespace

int main(int argc, char **argv)
{
    Output out;
#ifdef _WIN32
    // Bytes out as they are: lines end in "\n" as on every system.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const bool outputOpen = _get_osfhandle(_fileno(stdout)) != -1;
#else
    // Reading the descriptor's flags changes nothing and fails if it is closed.
    const bool outputOpen = ::fcntl(STDOUT_FILENO, F_GETFD) >= 0;
#endif
    // A closed standard output would be taken over by the first file opened.
    if (!outputOpen) {
        // errno still holds the reason from the check above.
        PrintError(std::string("keskor-verinfo: cannot write the output: ") + std::strerror(errno) + "\n");
        return kWriteFailedStatus;
    }

    bool json = false;
    bool optionsEnded = false;
    std::vector<std::string> files;
    // The whole command line is read before any file is opened, so --json counts even after the
    // file names. --help, --version and an unknown option act at once: whichever comes first
    // decides the outcome.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && arg == "--") {
            // From here on a name such as --json is taken as a file.
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--json") {
            json = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            out.Print(kUsage);
            return Finish(out, 0);
        } else if (!optionsEnded && arg == "--version") {
            out.Print(std::string("keskor-verinfo ") + keskor::version::kFileVersion + "\n");
            return Finish(out, 0);
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            // Escaped because an argument can hold control characters too.
            PrintError("keskor-verinfo: unknown option '" + keskor::tools::TerminalText(arg) + "'\n");
            PrintError(kUsage);
            return kUsageStatus;
        } else {
            // Also reached by a lone "-" and by an empty argument, neither of which counts as an
            // option.
            files.emplace_back(arg);
        }
    }
    // Also the case for --json alone or a bare "--".
    if (files.empty()) {
        PrintError(kUsage);
        return kUsageStatus;
    }

    bool anyFound = false;
    // Stops after the first failed write, since further reports would have nowhere to go.
    for (std::size_t i = 0; i < files.size() && out.Error() == 0; ++i) {
        // A new owner for each file: info belongs to it and goes with it at the end of the pass,
        // so no values carry over to the next file.
        vcl::TComponent owner(nullptr);
        auto *info = vcl::Create<keskor::TProjInfo>(&owner);
        info->SetEXEName(files[i]);
        info->LoadVersionInfo();
        // Success is judged by the items loaded, whatever the cause of an empty result.
        const bool found = info->AllItems().Count() > 0;
        anyFound = anyFound || found;
        if (!found) {
            // Flushed first, so that on a terminal the reason stands beside its file.
            out.Flush();
            // The result of the flush above can be dropped: out remembers a failure, which ends
            // the loop after this file and sets the exit status in Finish.
            PrintError("keskor-verinfo: " + keskor::tools::TerminalText(files[i]) + ": " + WhyNothingFound(files[i]) +
                       "\n");
        }
        if (json) {
            out.Print(keskor::tools::JsonReport(files[i], *info, found));
        } else {
            // The text report does not name its file, so several files get headings, with a blank
            // line before each but the first: "a:", its lines, a blank line, "b:", its lines. A
            // single file gets no heading, and JSON carries the name itself.
            if (files.size() > 1)
                out.Print((i > 0 ? "\n" : "") + keskor::tools::TerminalText(files[i]) + ":\n");
            out.Print(keskor::tools::TextReport(*info, found));
        }
    }
    return Finish(out, anyFound ? 0 : 1);
}
