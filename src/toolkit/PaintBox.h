#pragma once
// TPaintBox: a control the program paints itself, through a canvas, when
// the window system asks (OnPaint) or after Invalidate.

#include <functional>
#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/Controls.h"

namespace vcl {

using TPaintEvent = std::function<void(TCanvas &canvas)>;

class TPaintBox final : public TControl {
public:
    explicit TPaintBox(TForm *owner);

    // A picture takes no input focus.
    bool TakesFocus() const override { return false; }

    // Asks for the box to be painted again, soon (never at once).
    void Invalidate();

    // What assistive technology says for the picture.
    const std::string &Description() const { return description_; }
    void SetDescription(const std::string &description);

    // Puts the picture, painted now at the box's size, on the clipboard as
    // an image, with `svg` beside it as SVG text where it is not empty.
    void CopyToClipboard(const std::string &svg);

    // The picture, painted now at the box's size, as the window shows it.
    TBitmap Picture();

    TPaintEvent OnPaint;

    // For the platform part: paints the box on `canvas` now.
    void Paint(TCanvas &canvas);

private:
    std::string description_;
};

}  // namespace vcl
