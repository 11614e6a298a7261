#pragma once
// The About window: the program's name, description and version, a credit
// line, a web link and a mail link, and an Ok button.

#include <functional>
#include <memory>
#include <vector>

#include "Forms.h"
#include "ShellExecute.h"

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

    // The shell call that hands a link over and returns at once, its answer
    // asked for later; a test may put its own in its place.
    using ShellExecuteFunction =
        std::function<keskor::platform::PendingOpen(keskor::platform::HWND, const char *verb, const char *file,
                                                    const char *parameters, const char *directory, int showCommand)>;
    ShellExecuteFunction ShellExecute;

    // True while a link handed over has not been answered yet.
    bool LinkAnswerPending() const { return !openings_.empty(); }

private:
    void BuildControls();
    void OpenLink(const std::string &link);
    // Takes the answers that have come; each failure is reported.
    void TakeLinkAnswers();

    std::vector<keskor::platform::PendingOpen> openings_;
    // Asks for the answers while any is awaited; not one of the window's
    // components.
    std::unique_ptr<vcl::TTimer> answerWatch_;
};

extern TfrmAbout *frmAbout;
