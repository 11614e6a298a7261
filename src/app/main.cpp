// Start-up: the application object, its title and help file, the main
// window, then the event loop until the main window closes. The About
// window is made when first asked for (Help > About): building it, and
// its heading's font, would only delay the main window's first frame.

#include "About/About.h"
#include "Unit1/Unit1.h"
#include "WindowIcon.h"
#include "app/HelpFolders.h"
#include "platform/x87/FpuControl.h"
#include "toolkit/Forms.h"

int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    // The arithmetic unit's precision, rounding and fault masks, before any
    // window computes.
    keskor::platform::LoadProgramFpuSetting();
    // Ties the windows to the installed desktop entry: its app id and icon.
    vcl::Application->SetDesktopIdentity("org.keskor.Keskor", kKeskorWindowIcon);
    vcl::Application->SetTitle("Keskor");
    vcl::Application->SetHelpFile("KESKOR.HLP");
    vcl::Application->SetHelpFolders(keskor::app::HelpFolders(vcl::Application->ExeName()));
    vcl::Application->CreateForm(Form1);
    vcl::Application->Run();
    return 0;
}
