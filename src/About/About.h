#pragma once
// The About window: the program's name, description and version, a credit
// line, a web link and a mail link, and an Ok button.

#include <memory>
#include <string>

#include "toolkit/Forms.h"

namespace vcl {
class TBitBtn;
class TLabel;
class TStaticText;
class TTimer;
}  // namespace vcl

namespace keskor {
class TProjInfo;
}

class TfrmAbout : public vcl::TForm {
public:
    explicit TfrmAbout(vcl::TComponent *owner);
    ~TfrmAbout() override;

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

    // The shell side of the two links (AboutShell.h): the call that hands a
    // link over, which a test may replace, and the answers awaited.
    struct LinkShell;
    LinkShell &Shell() { return *shell_; }

    // True while a link handed over has not been answered yet.
    bool LinkAnswerPending() const;

private:
    void BuildControls();
    void OpenLink(const std::string &link);
    // Takes the answers that have come; each failure is reported.
    void TakeLinkAnswers();

    std::unique_ptr<LinkShell> shell_;
    // Asks for the answers while any is awaited; not one of the window's
    // components.
    std::unique_ptr<vcl::TTimer> answerWatch_;
};

extern TfrmAbout *frmAbout;
