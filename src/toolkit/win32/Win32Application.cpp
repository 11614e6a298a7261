// The Windows side of the application object: the message loop, the help
// command, the busy cursor.

#include "toolkit/Forms.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/win32/MessageLoop.h"
#include "toolkit/win32/Peers.h"
#include "toolkit/win32/Win32HelpWindow.h"

namespace vcl {

namespace {

class Win32ApplicationPeer final : public backend::ApplicationPeer {
public:
    void Initialize() override { win32::BecomeDpiAware(); }

    // Windows ties a window to its program by the program file itself: the
    // desktop identity is left to the default.

    void RunLoop(const std::function<bool()> &terminated) override
    {
        MSG message;
        while (!terminated()) {
            const BOOL got = GetMessageW(&message, nullptr, 0, 0);
            if (got <= 0)
                break;
            win32::DispatchOne(message);
        }
    }

    void ProcessMessages(std::chrono::milliseconds wait) override
    {
        // Painting, timers and messages from the system, not the user's input.
        const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(wait.count());
        for (;;) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0,
                                PM_REMOVE | PM_QS_PAINT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE)) {
                if (message.message == WM_QUIT) {
                    PostQuitMessage(static_cast<int>(message.wParam));
                    return;
                }
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            const ULONGLONG now = GetTickCount64();
            if (now >= end)
                return;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now),
                                      QS_PAINT | QS_POSTMESSAGE | QS_SENDMESSAGE | QS_TIMER);
        }
    }

    void Quit() override { PostQuitMessage(0); }

    bool Help(const backend::HelpRequest &request) override
    {
        HWND owner = request.owner ? static_cast<win32::FormPeer *>(request.owner)->Window() : nullptr;
        return win32::RunHelpCommand(
            owner, {request.file, request.folders, request.command, request.data, request.programTitle});
    }
};

}  // namespace

std::unique_ptr<backend::ApplicationPeer> backend::MakeApplicationPeer(TApplication & /*application*/, int & /*argc*/,
                                                                       char ** /*argv*/)
{
    return std::make_unique<Win32ApplicationPeer>();
}

void backend::SetBusyCursor(bool busy)
{
    SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

}  // namespace vcl
