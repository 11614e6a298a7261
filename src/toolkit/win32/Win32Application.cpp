// The Windows side of the application object: the message loop, the help
// command and the default error report.

#include <exception>

#include "Forms.h"
#include "MessageBox.h"
#include "MessageLoop.h"
#include "Peers.h"
#include "Win32HelpWindow.h"

namespace vcl {

class ApplicationPeer {};

TApplication::TApplication(int & /*argc*/, char ** /*argv*/)
    : TComponent(nullptr), peer_(std::make_unique<ApplicationPeer>())
{
    Application = this;
}

TApplication::~TApplication()
{
    DestroyComponents();
    Application = nullptr;
}

void TApplication::Initialize()
{
    ReadDecimalSeparator();
}

void TApplication::SetDesktopIdentity(const std::string & /*desktopId*/, const TPixelImage & /*icon*/)
{
    // Windows ties a window to its program by the program file itself.
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    MSG message;
    while (!terminated_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0)
            break;
        win32::DispatchOne(message);
    }
}

void TApplication::ProcessMessages(std::chrono::milliseconds wait)
{
    // Painting, timers and messages from the system, not the user's input.
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(wait.count());
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE)) {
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

void TApplication::Terminate()
{
    terminated_ = true;
    PostQuitMessage(0);
}

bool TApplication::HelpCommand(unsigned command, unsigned long data)
{
    if (helpFile_.empty())
        return false;
    return win32::RunHelpCommand(mainForm_ ? mainForm_->Peer().window : nullptr,
                                 {helpFile_, helpFolders_, command, data, title_});
}

void TApplication::ShowException(const std::string &message)
{
    win32::RunMessageBox(title_, ErrorReportText(message), -1, -1);
}

TBusyCursor::TBusyCursor()
{
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

TBusyCursor::~TBusyCursor()
{
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

}  // namespace vcl
