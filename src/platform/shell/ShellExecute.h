#pragma once
// Hands a document or link to the desktop's opener (xdg-open), the way the
// program's links expect a shell to: the result is above 32 when the opener
// took the link on and 32 or less when it failed.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace keskor::platform {

using HWND = void *;
using HINSTANCE = std::intptr_t;

inline constexpr int SW_SHOWNORMAL = 1;

// Results of 32 or less, as the program's callers know them.
inline constexpr HINSTANCE SE_ERR_FNF = 2;  // the opener is not installed
inline constexpr HINSTANCE SE_ERR_ACCESSDENIED = 5;
inline constexpr HINSTANCE SE_ERR_NOASSOC = 31;   // the opener found nothing to handle it
inline constexpr HINSTANCE kShellExecuteOk = 42;  // any value above 32 means success

// A link handed to the opener without waiting for its answer.
class PendingOpen {
public:
    // Already answered: a link refused, or an opener that could not start.
    static PendingOpen Answered(HINSTANCE result);
    PendingOpen(PendingOpen &&other) noexcept;
    PendingOpen &operator=(PendingOpen &&other) noexcept;
    PendingOpen(const PendingOpen &) = delete;
    PendingOpen &operator=(const PendingOpen &) = delete;
    // An opener still unanswered is left to finish on its own (and reaped).
    ~PendingOpen();

    // The shell's result once it is known: the opener's own answer (above 32
    // when it took the link on), or success once it has run longer than its
    // limit (it may be running the browser itself); nothing before that.
    std::optional<HINSTANCE> Answer();

private:
    friend PendingOpen StartOpener(const char *file, std::chrono::milliseconds answerTimeout);
    PendingOpen() = default;
    void Release() noexcept;

    std::intptr_t process_ = -1;  // the opener, while it has not answered
    std::chrono::steady_clock::time_point deadline_{};
    std::optional<HINSTANCE> answer_;
};

// As ShellExecuteA below, but returns at once: the answer is asked for later.
PendingOpen ShellExecuteStart(HWND window, const char *verb, const char *file, const char *parameters,
                              const char *directory, int showCommand,
                              std::chrono::milliseconds answerTimeout = std::chrono::seconds(5));

// Passes (at most) the given time while the opener's answer is awaited; a
// window program handles its events there, so its windows keep painting.
using WaitStep = std::function<void(std::chrono::milliseconds)>;

// Only the verb "open" is known; parameters and directory must be null.
// Waits for the opener's own answer at most `answerTimeout`, in steps of
// `waitStep` (plain sleeps without one); an opener that is still busy then
// (it may be running the browser itself) counts as having taken the link on.
// Never runs a shell: the link is one argument.
HINSTANCE ShellExecuteA(HWND window, const char *verb, const char *file, const char *parameters, const char *directory,
                        int showCommand, std::chrono::milliseconds answerTimeout = std::chrono::seconds(5),
                        const WaitStep &waitStep = {});

}  // namespace keskor::platform
