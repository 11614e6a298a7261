/*
 * Opens a link by starting xdg-open as a child process and turning its exit into a
 * ShellExecute-style result. ShellExecuteStart refuses unsuitable requests or starts the opener,
 * and the PendingOpen it returns is polled through Answer until a result is there. ShellExecuteA
 * does that polling itself. A PendingOpen owns its child while process_ is not negative, and each
 * child must be waited for once.
 */
#include "platform/shell/ShellExecute.h"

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

// Links the opener must never see: it would take a leading '-' as an option.
bool Refused(const char *verb, const char *file, const char *parameters, const char *directory, HINSTANCE &why)
{
    // Only a plain "open" is supported. Even an empty parameters or directory string is refused,
    // as just null passes.
    if (verb == nullptr || std::strcmp(verb, "open") != 0 || parameters != nullptr || directory != nullptr) {
        why = SE_ERR_NOASSOC;
        return true;
    }
    if (file == nullptr || file[0] == '\0' || file[0] == '-') {
        why = SE_ERR_FNF;
        return true;
    }
    return false;
}

}  // namespace

PendingOpen StartOpener(const char *file, std::chrono::milliseconds answerTimeout);

PendingOpen PendingOpen::Answered(HINSTANCE result)
{
    PendingOpen open;
    open.answer_ = result;
    return open;
}

// The source gives up the child, so that its destructor does not wait for the same process as
// well.
PendingOpen::PendingOpen(PendingOpen &&other) noexcept
    : process_(other.process_), deadline_(other.deadline_), answer_(other.answer_)
{
    other.process_ = -1;
}

PendingOpen &PendingOpen::operator=(PendingOpen &&other) noexcept
{
    if (this != &other) {
        // A child still held here is handed to the background before its number is overwritten.
        Release();
        process_ = other.process_;
        deadline_ = other.deadline_;
        answer_ = other.answer_;
        other.process_ = -1;
    }
    return *this;
}

PendingOpen::~PendingOpen()
{
    Release();
}

void PendingOpen::Release() noexcept
{
    if (process_ < 0)
        return;
    // Reaped in the background, so that no zombie is left behind.
    const auto opener = static_cast<pid_t>(process_);
    process_ = -1;
    try {
        std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    } catch (...) {
        // No thread to spare: the opener stays a zombie until the program ends.
    }
}

// Never blocks. Empty means still undecided; once there is an answer, later calls return the same
// one.
std::optional<HINSTANCE> PendingOpen::Answer()
{
    if (answer_ || process_ < 0)
        return answer_;
    const auto opener = static_cast<pid_t>(process_);
    int status = 0;
    pid_t done = 0;
    do {
        // Gives 0 while the opener runs and its process number once it has ended; an interrupted
        // call is repeated.
        done = waitpid(opener, &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == opener) {
        process_ = -1;
        answer_ = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kShellExecuteOk : SE_ERR_NOASSOC;
    } else if (done < 0) {
        // The child can no longer be waited for, so its exit status is unknown and the open counts
        // as failed.
        process_ = -1;
        answer_ = SE_ERR_NOASSOC;
    } else if (std::chrono::steady_clock::now() >= deadline_) {
        // Still busy after the limit: it took the link on.
        Release();
        answer_ = kShellExecuteOk;
    }
    return answer_;
}

PendingOpen StartOpener(const char *file, std::chrono::milliseconds answerTimeout)
{
    char *const argv[] = {const_cast<char *>(kOpener), const_cast<char *>(file), nullptr};
    pid_t opener = 0;
    const int failure = posix_spawnp(&opener, kOpener, nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself and does not report it through errno. These two
    // mean that the opener is not installed or may not be run.
    if (failure == ENOENT || failure == EACCES)
        return PendingOpen::Answered(SE_ERR_FNF);
    if (failure != 0)
        return PendingOpen::Answered(SE_ERR_NOASSOC);
    PendingOpen open;
    open.process_ = opener;
    // A steady clock keeps the limit unaffected by changes to the system time.
    open.deadline_ = std::chrono::steady_clock::now() + answerTimeout;
    return open;
}

PendingOpen ShellExecuteStart(HWND, const char *verb, const char *file, const char *parameters, const char *directory,
                              int, std::chrono::milliseconds answerTimeout)
{
    HINSTANCE refusal = 0;
    if (Refused(verb, file, parameters, directory, refusal))
        return PendingOpen::Answered(refusal);
    return StartOpener(file, answerTimeout);
}

HINSTANCE ShellExecuteA(HWND window, const char *verb, const char *file, const char *parameters, const char *directory,
                        int showCommand, std::chrono::milliseconds answerTimeout, const WaitStep &waitStep)
{
    PendingOpen open = ShellExecuteStart(window, verb, file, parameters, directory, showCommand, answerTimeout);
    // The loop ends by the deadline at the latest, since Answer then reports success. A given
    // waitStep takes the place of the sleep, so the caller can do its own work between polls.
    for (;;) {
        if (const std::optional<HINSTANCE> answer = open.Answer())
            return *answer;
        constexpr std::chrono::milliseconds kPoll(10);
        if (waitStep)
            waitStep(kPoll);
        else
            std::this_thread::sleep_for(kPoll);
    }
}

}  // namespace keskor::platform
