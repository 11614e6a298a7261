#pragma once
// A caption's accelerator marks: "&x" shows x underlined, "&&" one "&".

#include <QString>

namespace vcl {

// The caption as shown, without its marks, and the place of the
// accelerator letter in it (-1 for none).
QString WithoutMarks(const QString &text, qsizetype &accelerator);

}  // namespace vcl
