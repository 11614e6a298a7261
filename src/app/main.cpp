// Start-up: the application object, its title and help file, the main
// window, the hidden About window, then the event loop until the main
// window closes.

#include <QGuiApplication>

#include "About.h"
#include "Forms.h"
#include "Unit1.h"

int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    // Names the installed desktop entry, so that desktops show its icon and app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.keskor.Keskor"));
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Keskor");
    vcl::Application->SetHelpFile("KESKOR.HLP");
    vcl::Application->CreateForm(Form1);
    vcl::Application->CreateForm(frmAbout);
    vcl::Application->Run();
    return 0;
}
