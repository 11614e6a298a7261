// The headless peers: each keeps what its window would show.

#include <algorithm>

#include "toolkit/Controls.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/PaintBox.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/backend/Access.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/headless/Headless.h"
#include "toolkit/headless/HeadlessRecord.h"
#include "toolkit/headless/RecordingCanvas.h"

namespace vcl {

namespace headless {

namespace {

class FormPeer;

// Holds the state shared by the peers of a form's controls. Bounds, visibility and enabling are
// plain stored values, but focus lives in the form's peer, so that giving it to one control takes
// it from the last. The members that reach into form_ are defined below FormPeer, because they
// need that class to be complete.
template <class Interface>
class RecordedPeer : public Interface {
public:
    explicit RecordedPeer(TForm &form);
    ~RecordedPeer() override;

    void SetBounds(const backend::PeerRect &bounds) override { bounds_ = bounds; }
    backend::PeerRect Bounds() const override { return bounds_; }
    bool Visible() const override { return visible_; }
    void SetVisible(bool visible) override { visible_ = visible; }
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void SetFocus() override;
    bool Focused() const override;
    void SetFont(const TFont & /*font*/) override {}

protected:
    // Must outlive this peer, whose destructor still reads its focus.
    FormPeer &form_;

private:
    backend::PeerRect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
};

// Stands in for a window. Calls that a real window would answer later through events reach the
// TForm at once, inside the call itself.
class FormPeer final : public backend::FormPeer {
public:
    explicit FormPeer(TForm &form) : form(form) {}

    // The peer's own address serves as the handle: never null, and different for each living form.
    TWindowHandle Handle() const override { return const_cast<FormPeer *>(this); }
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string &text) override { caption = text; }
    // Adds the extents at the time of the call, so SetFrameExtents also changes forms that already
    // exist. With a client width of 300 and extents of 4 on the left and right, the frame is 308
    // wide.
    backend::PeerRect Frame() const override
    {
        const Record &record = TheRecord();
        return {left, top, clientWidth + record.frameLeft + record.frameRight,
                clientHeight + record.frameTop + record.frameBottom};
    }
    void MoveTo(int x, int y) override
    {
        left = x;
        top = y;
    }
    int ClientWidth() const override { return clientWidth; }
    int ClientHeight() const override { return clientHeight; }
    void SetClientSize(int width, int height) override
    {
        clientWidth = width;
        clientHeight = height;
        // Comes after both sizes are stored, so that a handler asking for the client size sees the
        // new one. It runs on every call, even when the size has not changed.
        form.Resized();
    }
    void FrameChanged() override {}
    void SetFont(const TFont & /*font*/) override {}
    void SetMenu(backend::MainMenuPeer * /*menu*/) override {}
    bool Visible() const override { return visible; }
    void Show(const backend::ShowRequest &request) override
    {
        // Without a place the form stays where MoveTo last put it.
        if (request.place)
            MoveTo(request.place->left, request.place->top);
        visible = true;
        ++showCount;
        // A showing that does not activate leaves the earlier active form on record.
        if (request.activate)
            TheRecord().activeForm = &form;
        // The first control that takes the focus has it, unless one was chosen.
        if (!focus) {
            for (TControl *control : form.Controls()) {
                if (control->TakesFocus() && control->Visible() && control->Enabled()) {
                    control->SetFocus();
                    break;
                }
            }
        }
    }
    void Hide() override { visible = false; }
    void RequestClose() override { form.WindowClosing(); }
    void EnterModal() override { dialog = true; }
    // Makes one pass instead of waiting. A form already finished when the loop starts skips the
    // script, and one still open after the script gets a single close request. The call then
    // returns even if the form refused to close, so a test cannot hang here.
    void RunModalLoop(const std::function<bool()> &finished) override
    {
        if (!finished() && TheRecord().modalScript) {
            const auto script = TheRecord().modalScript;  // may replace itself
            script(form);
        }
        if (!finished())
            form.WindowClosing();
    }
    // Nothing waits in RunModalLoop, so there is nothing to wake.
    void QuitModalLoop() override {}
    void LeaveModal() override { visible = false; }

    TForm &form;
    std::string caption;
    int left = 0;
    int top = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    bool visible = false;
    bool dialog = false;
    int showCount = 0;
    // Holds the address as RecordedPeer sees itself, and Focused compares that same address.
    // Untyped, because each control interface gives a different RecordedPeer class.
    const void *focus = nullptr;  // the focused control's peer
};

template <class Interface>
RecordedPeer<Interface>::RecordedPeer(TForm &form) : form_(static_cast<FormPeer &>(backend::PeerOf(form)))
{}

template <class Interface>
RecordedPeer<Interface>::~RecordedPeer()
{
    // Otherwise the form would keep the address of a destroyed peer: Show would not look for a new
    // first control, and a later peer at the same address would seem focused.
    if (form_.focus == this)
        form_.focus = nullptr;
}

template <class Interface>
void RecordedPeer<Interface>::SetFocus()
{
    form_.focus = this;
}

template <class Interface>
bool RecordedPeer<Interface>::Focused() const
{
    return form_.focus == this;
}

class LabelPeer final : public RecordedPeer<backend::LabelPeer> {
public:
    using RecordedPeer::RecordedPeer;

    void SetVisible(bool visible) override
    {
        // Set once and never cleared. A label hidden and then shown again is visible, yet
        // HiddenByProgram still answers true, where the interface's default would answer false.
        if (!visible)
            hiddenByProgram_ = true;
        RecordedPeer::SetVisible(visible);
    }
    void SetCaption(const std::string & /*caption*/) override {}
    void SetTextFlags(TAlignment /*alignment*/, bool /*wordWrap*/) override {}
    bool HiddenByProgram() const override { return hiddenByProgram_; }

private:
    bool hiddenByProgram_ = false;
};

class EditPeer final : public RecordedPeer<backend::EditPeer> {
public:
    using RecordedPeer::RecordedPeer;

    std::string Text() const override { return text_; }
    void SetText(const std::string &text) override { text_ = text; }
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
    // The limit is not kept, so SetText and Text pass strings of any length through unchanged.
    void SetMaxLength(int /*length*/) override {}

private:
    std::string text_;
    bool readOnly_ = false;
};

class ButtonPeer final : public RecordedPeer<backend::ButtonPeer> {
public:
    using RecordedPeer::RecordedPeer;

    void SetCaption(const std::string & /*caption*/) override {}
};

// Keeps neither the items nor the selection. Its one working part is the callback through which a
// user's choice reaches the group.
class RadioGroupPeer final : public RecordedPeer<backend::RadioGroupPeer> {
public:
    RadioGroupPeer(TForm &form, std::function<void(int)> userSelected)
        : RecordedPeer(form), userSelected(std::move(userSelected))
    {}

    void SetCaption(const std::string & /*caption*/) override {}
    void SetItems(const std::vector<std::string> & /*items*/) override {}
    void ShowSelected(int /*index*/) override {}

    std::function<void(int)> userSelected;
};

class PaintBoxPeer final : public RecordedPeer<backend::PaintBoxPeer> {
public:
    PaintBoxPeer(TForm &form, TPaintBox &box) : RecordedPeer(form), box(box) {}

    // Only counts the request, as no event loop will paint the box later. A test that wants the
    // drawing calls Paint itself.
    void Invalidate() override { ++invalidations; }
    void SetDescription(const std::string &text) override { description = text; }
    // Paints afresh at the peer's bounds, then replaces the whole clipboard record, so that only
    // the last copy can be read back.
    void CopyToClipboard(const std::string &svg) override
    {
        RecordingCanvas canvas(Bounds().width, Bounds().height);
        box.Paint(canvas);
        TheRecord().clipboard = {std::move(canvas.calls), svg};
    }
    TBitmap Picture() override
    {
        // A negative size becomes 0, as it would turn into a huge pixel count once converted to an
        // unsigned type.
        const int width = std::max(Bounds().width, 0);
        const int height = std::max(Bounds().height, 0);
        RecordingCanvas canvas(width, height);
        // The recorded calls are dropped; painting still runs the box's own drawing code, as a
        // real picture would.
        box.Paint(canvas);
        // Every pixel has all its bits set. A box of 3 by 2 gives 6 of them, multiplied as
        // std::size_t so that a large box does not overflow int.
        return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xFFFFFFFFu)};
    }

    TPaintBox &box;
    int invalidations = 0;
    std::string description;
};

class MenuItemPeer final : public backend::MenuItemPeer {
public:
    void SetCaption(const std::string & /*caption*/) override {}
    void SetShortCut(const std::string & /*shortcut*/) override {}
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void Add(backend::MenuItemPeer & /*item*/) override {}

private:
    bool enabled_ = true;
};

class MainMenuPeer final : public backend::MainMenuPeer {
public:
    void Add(backend::MenuItemPeer & /*item*/) override {}
};

class TimerPeer final : public backend::TimerPeer {
public:
    explicit TimerPeer(TTimer &timer) : timer_(timer) {}
    // FireTimers calls through the recorded pointers, so a timer's entry must not outlast its
    // peer.
    ~TimerPeer() override { Stop(); }

    void Start(unsigned /*milliseconds*/) override
    {
        // Keeps one entry per timer: starting twice must not make FireTimers tick it twice. The
        // restarted timer moves to the end of the order.
        Stop();
        TheRecord().runningTimers.push_back(&timer_);
    }
    // Does nothing when the timer is not running, so it may be called at any time.
    void Stop() override { std::erase(TheRecord().runningTimers, &timer_); }

private:
    TTimer &timer_;
};

class ApplicationPeer final : public backend::ApplicationPeer {
public:
    // Returns at once without asking whether the program has terminated; the test then drives the
    // forms itself.
    void RunLoop(const std::function<bool()> & /*terminated*/) override {}
    void ProcessMessages(std::chrono::milliseconds /*wait*/) override {}
    void Quit() override { TheRecord().quitRequested = true; }
    bool Help(const backend::HelpRequest &request) override
    {
        // The request holds references that need last only for this call, so the record takes its
        // own copies. Of the owner it keeps just whether there was one.
        TheRecord().help.push_back({request.file, request.command, request.data, request.programTitle,
                                    request.owner != nullptr, request.folders});
        return true;
    }
};

// Gives the functions below the recorded fields that the backend interface does not offer.
FormPeer &PeerOf(const TForm &form)
{
    return static_cast<FormPeer &>(backend::PeerOf(form));
}

PaintBoxPeer &PeerOf(const TPaintBox &box)
{
    return static_cast<PaintBoxPeer &>(backend::PeerOf(box));
}

}  // namespace

// Works on the box directly and leaves the clipboard record and the invalidation count as they
// were.
std::vector<std::string> Paint(TPaintBox &box)
{
    RecordingCanvas canvas(box.Width(), box.Height());
    box.Paint(canvas);
    return canvas.calls;
}

int Invalidations(const TPaintBox &box)
{
    return PeerOf(box).invalidations;
}

std::string AccessibleDescription(const TPaintBox &box)
{
    return PeerOf(box).description;
}

const ClipboardRecord &Clipboard()
{
    return TheRecord().clipboard;
}

TForm *ActiveForm()
{
    return TheRecord().activeForm;
}

void ChooseItem(TRadioGroup &group, int index)
{
    // Takes the same path as a real click on an item. The index is handed on as given, and the
    // group's visibility and enabling are not consulted.
    static_cast<RadioGroupPeer &>(backend::PeerOf(group)).userSelected(index);
}

void ClickButton(TButton &button)
{
    if (button.Visible() && button.Enabled())
        button.Click();
}

void CloseBox(TForm &form)
{
    // The same call that RequestClose makes, so the form's own closing rules decide what happens.
    form.WindowClosing();
}

int ShowCount(const TForm &form)
{
    return PeerOf(form).showCount;
}

bool ShownAsDialog(const TForm &form)
{
    return PeerOf(form).dialog;
}

}  // namespace headless

std::unique_ptr<backend::ApplicationPeer> backend::MakeApplicationPeer(TApplication & /*application*/, int & /*argc*/,
                                                                       char ** /*argv*/)
{
    return std::make_unique<headless::ApplicationPeer>();
}

std::unique_ptr<backend::FormPeer> backend::MakeFormPeer(TForm &form)
{
    return std::make_unique<headless::FormPeer>(form);
}

// The control's peer finds its form's peer while being built, so the form must have one by now.
// The same goes for the edit, button, radio group and paint box below.
std::unique_ptr<backend::LabelPeer> backend::MakeLabelPeer(TForm &form, TCustomLabel & /*label*/)
{
    return std::make_unique<headless::LabelPeer>(form);
}

std::unique_ptr<backend::EditPeer> backend::MakeEditPeer(TForm &form, TEdit & /*edit*/)
{
    return std::make_unique<headless::EditPeer>(form);
}

std::unique_ptr<backend::ButtonPeer> backend::MakeButtonPeer(TForm &form, TButton & /*button*/)
{
    return std::make_unique<headless::ButtonPeer>(form);
}

std::unique_ptr<backend::RadioGroupPeer> backend::MakeRadioGroupPeer(TForm &form, TRadioGroup & /*group*/,
                                                                     std::function<void(int)> userSelected)
{
    return std::make_unique<headless::RadioGroupPeer>(form, std::move(userSelected));
}

std::unique_ptr<backend::PaintBoxPeer> backend::MakePaintBoxPeer(TForm &form, TPaintBox &box)
{
    return std::make_unique<headless::PaintBoxPeer>(form, box);
}

std::unique_ptr<backend::MenuItemPeer> backend::MakeMenuItemPeer(TForm & /*form*/, TMenuItem & /*item*/)
{
    return std::make_unique<headless::MenuItemPeer>();
}

std::unique_ptr<backend::MainMenuPeer> backend::MakeMainMenuPeer(TForm & /*form*/, TMainMenu & /*menu*/)
{
    return std::make_unique<headless::MainMenuPeer>();
}

std::unique_ptr<backend::TimerPeer> backend::MakeTimerPeer(TTimer &timer)
{
    return std::make_unique<headless::TimerPeer>(timer);
}

void backend::ShowErrorBox(const std::string &caption, const std::string &text, int x, int y)
{
    headless::Record &record = headless::TheRecord();
    // Recorded before the script runs, so that MessageBoxes already includes this box when the
    // script looks.
    record.boxes.push_back({caption, text, x, y});
    if (record.boxScript) {
        const auto script = record.boxScript;  // may replace itself
        script(record.boxes.back());
    }
}

// Here FormPeer means the backend interface, because names after the qualified function name are
// looked up in that namespace. The cast gets back to this backend's class, and so to the TForm to
// record.
std::optional<TSaveChoice> backend::AskSaveFileName(FormPeer &owner, const TSaveRequest &request)
{
    headless::Record &record = headless::TheRecord();
    record.saveDialogs.push_back({&static_cast<headless::FormPeer &>(owner).form, request});
    // No value stands for a cancelled dialog.
    if (!record.saveScript)
        return std::nullopt;
    const auto script = record.saveScript;  // may replace itself
    return script(record.saveDialogs.back());
}

std::optional<backend::PeerRect> backend::ScreenWorkArea(const FormPeer & /*form*/)
{
    const std::optional<headless::ScreenArea> &screen = headless::TheRecord().screen;
    if (!screen)
        return std::nullopt;
    return PeerRect{screen->left, screen->top, screen->width, screen->height};
}

void backend::SetBusyCursor(bool busy)
{
    // A count rather than a flag, so that busy stretches can nest: on, on, off leaves 1.
    headless::TheRecord().busyCursors += busy ? 1 : -1;
}

}  // namespace vcl
