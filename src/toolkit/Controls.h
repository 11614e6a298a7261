#pragma once
// TControl: a component shown on a form's client area. What the window
// system shows for it (a widget, a child window) is its peer, which the
// platform part of the layer makes and owns.

#include <memory>
#include <string>

#include "classes/TComponent.h"
#include "toolkit/Events.h"
#include "toolkit/Graphics.h"

namespace vcl {

class TForm;
namespace backend {
class ControlPeer;
struct Access;
}  // namespace backend

class TControl : public TComponent {
public:
    ~TControl() override;

    TForm *Form() const { return form_; }

    void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    // The control's own visibility, whether or not its form is shown.
    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const;
    void SetEnabled(bool enabled);

    // Place in the form's tab order: the order in which controls were put
    // on the form. Controls that never take the focus have one too.
    int TabOrder() const { return tabOrder_; }

    // Whether the control can take the input focus at all.
    virtual bool TakesFocus() const { return true; }
    // Gives the control the input focus (the form's active control).
    virtual void SetFocus();
    // True when the control is its form's focused control.
    bool Focused() const;

    // The control's own font; without one it uses its form's font.
    void SetFont(const TFont &font);
    const TFont &Font() const;
    void SetFontStyle(const TFontStyles &style);
    TFontStyles FontStyle() const { return Font().style; }

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    // The underlined letter of the caption (0 when there is none).
    virtual char Accelerator() const { return 0; }
    // What Alt with the underlined letter does to this control.
    virtual void Accelerate() {}

protected:
    // The peer is made on the form's client area by the backend.
    TControl(TForm *owner, std::unique_ptr<backend::ControlPeer> peer);
    backend::ControlPeer &Peer() const { return *peer_; }

private:
    friend struct backend::Access;
    friend class TForm;

    TForm *form_;
    std::unique_ptr<backend::ControlPeer> peer_;
    int tabOrder_;
    bool ownFont_ = false;
    TFont font_;
    TCursor cursor_ = TCursor::crDefault;
};

// The letter after a single "&" in a caption, upper-cased; 0 when none.
char CaptionAccelerator(const std::string &caption);

// A caption as it reads aloud: the accelerator marks dropped ("&&" is one
// "&"), CR LF line breaks as LF.
std::string CaptionText(const std::string &caption);

}  // namespace vcl
