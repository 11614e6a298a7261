// The shell's own ShellExecuteA. This header first: windows.h defines some
// of its names as macros with the same values.
#include "platform/shell/ShellExecute.h"

// shellapi.h builds on what windows.h declares.
#include <windows.h>

#include <shellapi.h>

#include <cstring>

#include "platform/system/SystemLibrary.h"

namespace keskor::platform {

HINSTANCE ShellExecuteA(HWND window, const char *verb, const char *file, const char *parameters, const char *directory,
                        int showCommand, std::chrono::milliseconds, const WaitStep &)
{
    // The same rules as elsewhere: only "open", and a link is one argument.
    if (verb == nullptr || std::strcmp(verb, "open") != 0 || parameters != nullptr || directory != nullptr)
        return SE_ERR_NOASSOC;
    if (file == nullptr || file[0] == '\0' || file[0] == '-')
        return SE_ERR_FNF;
    // The shell's library is big and only a link needs it: loaded on the first click.
    const auto shellExecute = SystemFunction<decltype(::ShellExecuteA)>(L"shell32.dll", "ShellExecuteA");
    if (shellExecute == nullptr)
        return SE_ERR_NOASSOC;
    const ::HINSTANCE result = shellExecute(static_cast<::HWND>(window), verb, file, nullptr, nullptr, showCommand);
    return reinterpret_cast<HINSTANCE>(result);
}

PendingOpen PendingOpen::Answered(HINSTANCE result)
{
    PendingOpen open;
    open.answer_ = result;
    return open;
}

PendingOpen::PendingOpen(PendingOpen &&other) noexcept = default;
PendingOpen &PendingOpen::operator=(PendingOpen &&other) noexcept = default;
PendingOpen::~PendingOpen() = default;

void PendingOpen::Release() noexcept {}

std::optional<HINSTANCE> PendingOpen::Answer()
{
    return answer_;
}

// The shell answers before it returns: the answer is there at once.
PendingOpen ShellExecuteStart(HWND window, const char *verb, const char *file, const char *parameters,
                              const char *directory, int showCommand, std::chrono::milliseconds answerTimeout)
{
    return PendingOpen::Answered(
        ShellExecuteA(window, verb, file, parameters, directory, showCommand, answerTimeout, WaitStep{}));
}

}  // namespace keskor::platform
