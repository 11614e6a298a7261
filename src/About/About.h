#pragma once
// The About window: the program's name, description and version, a credit
// line, a web link and a mail link, and an Ok button.

#include <functional>

#include "Forms.h"
#include "ShellExecute.h"

namespace vcl {
class TBitBtn;
class TLabel;
class TStaticText;
}  // namespace vcl

namespace keskor {
class TProjInfo;
}

class TfrmAbout : public vcl::TForm {
public:
    explicit TfrmAbout(vcl::TComponent *owner);

    vcl::TLabel *Label1;
    vcl::TLabel *Label2;
    vcl::TBitBtn *cmdOk;
    vcl::TLabel *Label3;
    vcl::TLabel *lblWebSite;
    keskor::TProjInfo *VerInfo;
    vcl::TStaticText *lblVersion;

    void cmdOkClick(vcl::TComponent *sender);
    void Label2Click(vcl::TComponent *sender);
    void lblWebSiteClick(vcl::TComponent *sender);
    void FormCreate(vcl::TComponent *sender);

    // The shell call that opens a link; a test may put its own in its place.
    using ShellExecuteFunction =
        std::function<keskor::platform::HINSTANCE(keskor::platform::HWND, const char *verb, const char *file,
                                                  const char *parameters, const char *directory, int showCommand)>;
    ShellExecuteFunction ShellExecute;

private:
    void BuildControls();
    void OpenLink(const std::string &link);
};

extern TfrmAbout *frmAbout;
