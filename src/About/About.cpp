#include "About/About.h"

#include <chrono>
#include <cstdint>
#include <optional>

#include "About/AboutLinks.h"
#include "About/AboutShell.h"
#include "GetVerInfo/GetVerInfo.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/StdCtrls.h"

TfrmAbout *frmAbout = nullptr;

namespace {

using vcl::Create;

// "MS Sans Serif" with a character height of `height` pixels (and the point
// size that goes with it at 96 dpi, rounded).
vcl::TFont SansSerif(int height, vcl::TColor color = vcl::clWindowText, vcl::TFontStyles style = vcl::fsPlain)
{
    return {.name = "MS Sans Serif", .size = (height * 72 + 48) / 96, .color = color, .style = style, .height = height};
}

// Every label of the window spans its width and centres its text.
vcl::TLabel *CentredLabel(TfrmAbout *form, const char *name, int top, int height, const std::string &caption)
{
    auto *label = Create<vcl::TLabel>(form);
    label->SetName(name);
    label->SetBounds(0, top, 201, height);
    label->SetCaption(caption);
    label->SetAlignment(vcl::TAlignment::taCenter);
    return label;
}

// The links are blue, not underlined, and show a hand over them.
void MakeLink(vcl::TLabel *label, int characterHeight)
{
    label->SetFont(SansSerif(characterHeight, vcl::clBlue));
    label->SetCursor(vcl::TCursor::crHandPoint);
}

// The opener gets this long to answer; one still running then took the
// link on.
constexpr std::chrono::seconds kOpenerAnswerLimit(5);
// How often an awaited answer is asked for.
constexpr unsigned kAnswerPollMs = 50;

keskor::platform::PendingOpen OpenWithDesktop(keskor::platform::HWND window, const char *verb, const char *file,
                                              const char *parameters, const char *directory, int showCommand)
{
    return keskor::platform::ShellExecuteStart(window, verb, file, parameters, directory, showCommand,
                                               kOpenerAnswerLimit);
}

}  // namespace

TfrmAbout::TfrmAbout(vcl::TComponent *owner)
    : vcl::TForm(owner),
      shell_(std::make_unique<LinkShell>(LinkShell{.ShellExecute = OpenWithDesktop, .openings = {}})),
      answerWatch_(std::make_unique<vcl::TTimer>(nullptr))
{
    answerWatch_->SetEnabled(false);
    answerWatch_->SetInterval(kAnswerPollMs);
    answerWatch_->OnTimer = [this](vcl::TComponent *) { TakeLinkAnswers(); };
    SetName("frmAbout");
    SetCaption("About...");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    SetBorderIcons({.systemMenu = true, .minimize = false, .maximize = false});
    SetFont(SansSerif(10));
    SetPosition(vcl::TPosition::poOwnerFormCenter);
    BuildControls();
    SetClientSize(202, 161);
    OnCreate = [this](vcl::TComponent *sender) { FormCreate(sender); };
}

void TfrmAbout::BuildControls()
{
    // The button and the static text come first: the form's tab order is
    // the order in which controls are put on it.
    cmdOk = Create<vcl::TBitBtn>(this);
    cmdOk->SetName("cmdOk");
    cmdOk->SetBounds(55, 128, 85, 27);
    cmdOk->SetKind(vcl::TBitBtnKind::bkOK);
    cmdOk->SetCaption("&Ok");
    cmdOk->OnClick = [this](vcl::TComponent *sender) { cmdOkClick(sender); };

    lblVersion = Create<vcl::TStaticText>(this);
    lblVersion->SetName("lblVersion");
    lblVersion->SetBounds(0, 40, 201, 17);
    lblVersion->SetCaption("Version");
    lblVersion->SetAlignment(vcl::TAlignment::taCenter);

    vcl::TLabel *heading = CentredLabel(this, "", 0, 20, "Keskor");
    heading->SetFont(SansSerif(15, vcl::clWindowText, vcl::fsBold));

    Label1 = CentredLabel(this, "Label1", 20, 17, "Calculates triangle information.");
    Label1->SetWordWrap(true);

    Label2 = CentredLabel(this, "Label2", 101, 13, keskor::about::ContactAddress());
    MakeLink(Label2, 12);
    Label2->OnClick = [this](vcl::TComponent *sender) { Label2Click(sender); };

    Label3 = CentredLabel(this, "Label3", 60, 21, "Written by the Keskor team.");
    Label3->SetWordWrap(true);

    lblWebSite = CentredLabel(this, "lblWebSite", 80, 17, keskor::about::WebLink());
    MakeLink(lblWebSite, 11);
    lblWebSite->OnClick = [this](vcl::TComponent *sender) { lblWebSiteClick(sender); };

    VerInfo = Create<keskor::TProjInfo>(this);
    VerInfo->SetName("VerInfo");

    cmdOk->SetFocus();
}

TfrmAbout::~TfrmAbout() = default;

bool TfrmAbout::LinkAnswerPending() const
{
    return !shell_->openings.empty();
}

void TfrmAbout::FormCreate(vcl::TComponent * /*sender*/)
{
    VerInfo->SetEXEName(vcl::Application->ExeName());
    VerInfo->LoadVersionInfo();
    lblVersion->SetCaption("Version " + VerInfo->FileVersion());
}

void TfrmAbout::cmdOkClick(vcl::TComponent * /*sender*/)
{
    Close();
}

void TfrmAbout::Label2Click(vcl::TComponent * /*sender*/)
{
    OpenLink(keskor::about::MailLink());
}

void TfrmAbout::lblWebSiteClick(vcl::TComponent * /*sender*/)
{
    OpenLink(keskor::about::WebLink());
}

// The link is handed over and the window takes input again at once; the
// opener's answer is asked for until it comes.
void TfrmAbout::OpenLink(const std::string &link)
{
    shell_->openings.push_back(
        shell_->ShellExecute(Handle(), "open", link.c_str(), nullptr, nullptr, keskor::platform::SW_SHOWNORMAL));
    TakeLinkAnswers();
}

void TfrmAbout::TakeLinkAnswers()
{
    int failures = 0;
    std::erase_if(shell_->openings, [&failures](keskor::platform::PendingOpen &opening) {
        const std::optional<keskor::platform::HINSTANCE> answer = opening.Answer();
        // The shell's answer is a number; 32 or less, read unsigned, is a failure.
        if (answer && static_cast<std::uintptr_t>(*answer) <= 32)
            ++failures;
        return answer.has_value();
    });
    answerWatch_->SetEnabled(LinkAnswerPending());
    // The list is settled before a report shows: the watch may ask again
    // while it is open.
    for (; failures > 0; --failures)
        vcl::MessageDlg("Failed to execute!", vcl::TMsgDlgType::mtError, vcl::TMsgDlgButtons::mbOK, 0);
}
