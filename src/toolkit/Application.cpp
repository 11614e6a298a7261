#include "Forms.h"

#include "DecimalSeparator.h"
#include "Process.h"

namespace vcl {

TApplication *Application = nullptr;

void TApplication::SetTitle(const std::string &title)
{
    // Only the report's caption: set as the application's display name, the
    // title would be added to every dialog's caption on X11 ("Error — Keskor").
    title_ = title;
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

std::string TApplication::ExeName() const
{
    return keskor::platform::ProgramPath();
}

void TApplication::ReadDecimalSeparator()
{
    std::string separator = keskor::platform::ReadDecimalSeparator();
    if (separator == decimalSeparator_)
        return;
    decimalSeparator_ = std::move(separator);
    InvokeHandler(OnDecimalSeparatorChange, this);
}

}  // namespace vcl
