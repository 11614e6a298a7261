/*
 * Holds the one application object, which stands between the program and the window system's peer.
 * The constructor makes the peer and publishes the global pointer, Initialize readies the look and
 * the decimal separator, the first form created becomes the main form, and Run shows it and loops
 * until the terminated flag is set.
 */
#include "toolkit/Forms.h"

#include "platform/locale/DecimalSeparator.h"
#include "platform/process/Process.h"
#include "toolkit/backend/Access.h"
#include "toolkit/backend/Factory.h"

namespace vcl {

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv)
    : TComponent(nullptr), peer_(backend::MakeApplicationPeer(*this, argc, argv))
{
    Application = this;
}

TApplication::~TApplication()
{
    // Components go while the global pointer and the peer are still there, because a form's
    // destructor calls FormDestroyed through that pointer.
    DestroyComponents();
    Application = nullptr;
    peer_.reset();
}

void TApplication::Initialize()
{
    peer_->Initialize();
    ReadDecimalSeparator();
}

void TApplication::SetTitle(const std::string &title)
{
    // Only the report's caption: set as the application's display name, the
    // title would be added to every dialog's caption on X11 ("Error — Keskor").
    title_ = title;
}

void TApplication::SetDesktopIdentity(const std::string &desktopId, const TPixelImage &icon)
{
    peer_->SetDesktopIdentity(desktopId, icon);
}

void TApplication::FormCreated(TForm *form)
{
    if (!mainForm_) {
        mainForm_ = form;
        terminated_ = false;
    }
}

void TApplication::FormDestroyed(TForm *form)
{
    if (mainForm_ == form)
        mainForm_ = nullptr;
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    peer_->WillRun(backend::PeerOf(*mainForm_));
    mainForm_->Show();
    // The main form's creation event, or a handler that runs during Show, may already have called
    // Terminate; the loop is then not entered.
    if (!terminated_)
        peer_->RunLoop([this] { return terminated_; });
}

void TApplication::ProcessMessages(std::chrono::milliseconds wait)
{
    peer_->ProcessMessages(wait);
}

void TApplication::Terminate()
{
    terminated_ = true;
    peer_->Quit();
}

bool TApplication::HelpCommand(unsigned command, unsigned long data)
{
    if (helpFile_.empty())
        return false;
    return peer_->Help(
        {mainForm_ ? &backend::PeerOf(*mainForm_) : nullptr, helpFile_, command, data, helpFolders_, title_});
}

std::string TApplication::ExeName() const
{
    return keskor::platform::ProgramPath();
}

void TApplication::ShowException(const std::string &message)
{
    backend::ShowErrorBox(title_, ErrorReportText(message), -1, -1);
}

void TApplication::ReadDecimalSeparator()
{
    std::string separator = keskor::platform::ReadDecimalSeparator();
    if (separator == decimalSeparator_)
        return;
    // Stored before the handler runs, so that it reads the new value; the same reading again fires
    // nothing.
    decimalSeparator_ = std::move(separator);
    InvokeHandler(OnDecimalSeparatorChange, this);
}

TBusyCursor::TBusyCursor()
{
    backend::SetBusyCursor(true);
}

TBusyCursor::~TBusyCursor()
{
    backend::SetBusyCursor(false);
}

}  // namespace vcl
