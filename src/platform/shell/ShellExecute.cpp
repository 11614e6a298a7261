#include "ShellExecute.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace keskor::platform {
namespace {

constexpr char kOpener[] = "xdg-open";

enum class Answer {
    Opened,
    Failed,
    NotFound,
    StillRunning
};

// Waits for the opener's exit status at most `timeout`. An opener still
// running then is left to finish on its own and reaped in the background,
// so the window never waits for a browser or leaves a zombie behind.
Answer AwaitOpener(pid_t opener, std::chrono::milliseconds timeout, const WaitStep &waitStep)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(opener, &status, WNOHANG);
        if (done == opener)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Answer::Opened : Answer::Failed;
        if (done < 0 && errno != EINTR)
            return Answer::Failed;
        if (std::chrono::steady_clock::now() >= deadline) {
            std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
            return Answer::StillRunning;
        }
        constexpr std::chrono::milliseconds kPoll(10);
        if (waitStep)
            waitStep(kPoll);
        else
            std::this_thread::sleep_for(kPoll);
    }
}

Answer RunOpener(const char *file, std::chrono::milliseconds timeout, const WaitStep &waitStep)
{
    char *const argv[] = {const_cast<char *>(kOpener), const_cast<char *>(file), nullptr};
    pid_t opener = 0;
    const int failure = posix_spawnp(&opener, kOpener, nullptr, nullptr, argv, environ);
    if (failure == ENOENT || failure == EACCES)
        return Answer::NotFound;
    if (failure != 0)
        return Answer::Failed;
    return AwaitOpener(opener, timeout, waitStep);
}

}  // namespace

HINSTANCE ShellExecuteA(HWND, const char *verb, const char *file, const char *parameters, const char *directory, int,
                        std::chrono::milliseconds answerTimeout, const WaitStep &waitStep)
{
    if (verb == nullptr || std::strcmp(verb, "open") != 0 || parameters != nullptr || directory != nullptr)
        return SE_ERR_NOASSOC;
    // A link that starts with '-' would be taken by the opener as an option.
    if (file == nullptr || file[0] == '\0' || file[0] == '-')
        return SE_ERR_FNF;

    switch (RunOpener(file, answerTimeout, waitStep)) {
    case Answer::Opened:
    case Answer::StillRunning:
        return kShellExecuteOk;
    case Answer::NotFound:
        return SE_ERR_FNF;
    case Answer::Failed:
        break;
    }
    return SE_ERR_NOASSOC;
}

}  // namespace keskor::platform
