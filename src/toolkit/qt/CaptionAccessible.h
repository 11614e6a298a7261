#pragma once
// What assistive technology such as a screen reader is told about static
// texts and labels. A caption reads as its text without the accelerator
// mark; one that names a field is that field's label; one with a click
// handler is a link that can be pressed; one that stands alone and that the
// program shows and hides is a notice, announced when it appears.

namespace vcl {

// Makes the captions known to Qt's accessibility; safe to call often.
void InstallCaptionAccessibility();

class CaptionWidget;

// Lets a screen reader hear the new text of a caption that the program
// rewrote while the user was making a choice, when the caption names no
// control and is neither a link nor a notice (a guidance text following a
// solving mode). A screen reader speaks only what has the focus, so the text
// becomes the description of the chosen radio button, read with it as it
// takes the focus; it stays true of that choice.
void AnnounceRewrite(CaptionWidget *caption);

}  // namespace vcl
