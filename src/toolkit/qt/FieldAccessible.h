#pragma once
// What assistive technology is told about edit fields. Qt 6.4's own
// description of a line edit reports every run of text attributes as empty
// (from an offset to itself); a screen reader that builds the line it
// speaks from those runs then drops the last character: "90" is heard as
// "9", "6" as nothing. The fields' description here reports the whole text
// as one run, and otherwise says what Qt's does: the text, the selection,
// the caret, character places, read-only or editable.

namespace vcl {

// Makes the fields' description known to Qt's accessibility, ahead of Qt's
// own; call once the Qt application exists. Safe to call often.
void InstallFieldAccessibility();

}  // namespace vcl
