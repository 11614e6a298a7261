// keskor-solve: the calculator from the command line.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/DecimalSeparator.h"
#include "platform/x87/FpuControl.h"
#include "tools/solve/Batch.h"
#include "tools/solve/BatchParallel.h"
#include "tools/solve/ByteIo.h"
#include "tools/solve/CommandLine.h"
#include "tools/solve/OneTriangle.h"
#include "tools/solve/PrintableText.h"
#include "tools/solve/Usage.h"
#include "tools/text/TerminalStream.h"

namespace {

using keskor::solve_cli::CommandLine;

#ifdef _WIN32
// Windows has no descriptors to keep from child programs (none are started),
// and its files are read and written as bytes: lines end in "\n" on every
// system, and a CSV file's "\r\n" is the reader's to handle.
constexpr int kOpenFlags = O_RDONLY | O_BINARY;
#else
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC;
#endif

constexpr int kUsageStatus = 2;
constexpr std::size_t kMaxPathShown = 4096;

// Opens the batch file for reading; -1 (with a message on stderr) when it
// cannot be read as a file.
int OpenBatchFile(const std::string &path)
{
#ifdef _WIN32
    // Windows does not open a folder at all, so ask first for the same message.
    struct stat kind {};
    if (::stat(path.c_str(), &kind) == 0 && S_ISDIR(kind.st_mode)) {
        std::cerr << "keskor-solve: '" << keskor::solve_cli::Printable(path, kMaxPathShown) << "' is a directory\n";
        return -1;
    }
#endif
    const int fd = ::open(path.c_str(), kOpenFlags);
    if (fd < 0) {
        std::cerr << "keskor-solve: cannot open '" << keskor::solve_cli::Printable(path, kMaxPathShown)
                  << "': " << std::strerror(errno) << '\n';
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        std::cerr << "keskor-solve: '" << keskor::solve_cli::Printable(path, kMaxPathShown) << "' is a directory\n";
        ::close(fd);
        return -1;
    }
    return fd;
}

int RunBatchCommand(const CommandLine &line)
{
    const bool standardInput = line.batchFile == "-";
    const int fd = standardInput ? STDIN_FILENO : OpenBatchFile(line.batchFile);
    if (fd < 0)
        return 1;
    keskor::solve_cli::FdSource source(fd);
    keskor::solve_cli::BatchOptions options;
    options.output = line.output;
    options.jobs = line.jobs > 0 ? line.jobs : keskor::solve_cli::AvailableCores();
    const int status = keskor::solve_cli::RunBatch(source, std::cout, std::cerr, line.format, options);
    if (!standardInput)
        ::close(fd);
    return status;
}

bool IsTerminal(int fd)
{
#ifdef _WIN32
    return _isatty(fd) != 0;
#else
    return ::isatty(fd) != 0;
#endif
}

}  // namespace

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
#ifdef _WIN32
    _setmode(STDIN_FILENO, _O_BINARY);
    _setmode(STDOUT_FILENO, _O_BINARY);
    _setmode(STDERR_FILENO, _O_BINARY);
#endif
    // Text from the input is echoed: a terminal gets its control characters
    // escaped, a file or pipe gets its bytes as they were read.
    const keskor::tools::TerminalStreamGuard terminalOut(std::cout, IsTerminal(STDOUT_FILENO));
    const keskor::tools::TerminalStreamGuard terminalErr(std::cerr, IsTerminal(STDERR_FILENO));
    keskor::platform::LoadProgramFpuSetting();

    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const keskor::platform::LocaleDecimalSeparator locale = keskor::platform::ReadLocaleDecimalSeparator();
    const CommandLine line = keskor::solve_cli::ParseCommandLine(args, locale.separator);
    if (!locale.problem.empty() && !line.separatorGiven &&
        (line.action == CommandLine::Action::OneTriangle || line.action == CommandLine::Action::Batch))
        std::cerr << "keskor-solve: warning: " << locale.problem << '\n';

    int status = 0;
    switch (line.action) {
    case CommandLine::Action::Help:
        std::cout << keskor::solve_cli::HelpText();
        break;
    case CommandLine::Action::UsageError:
        std::cerr << "keskor-solve: " << line.error << '\n' << keskor::solve_cli::UsageText();
        return kUsageStatus;
    case CommandLine::Action::OneTriangle:
        status =
            keskor::solve_cli::SolveOneTriangle(line.one, line.format, line.output, line.svgFile, std::cout, std::cerr);
        break;
    case CommandLine::Action::Batch:
        return RunBatchCommand(line);  // it reports a failed write itself, once
    }
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "keskor-solve: " << keskor::solve_cli::kCannotWrite << '\n';
        return 1;
    }
    return status;
}
