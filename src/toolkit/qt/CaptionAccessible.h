#pragma once
// What assistive technology such as a screen reader is told about static
// texts and labels. A caption reads as its text without the accelerator
// mark; one that names a field is that field's label; one with a click
// handler is a link that can be pressed; one that stands alone and that the
// program shows and hides is a notice, announced when it appears.

namespace vcl {

// Makes the captions known to Qt's accessibility; safe to call often.
void InstallCaptionAccessibility();

}  // namespace vcl
