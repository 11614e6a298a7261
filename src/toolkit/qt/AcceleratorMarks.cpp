/*
 * Strips the marks in one left-to-right pass; a lone trailing ampersand stays as text.
 */
#include "toolkit/qt/AcceleratorMarks.h"

namespace vcl {

QString WithoutMarks(const QString &text, qsizetype &accelerator)
{
    QString shown;
    accelerator = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            // The first mark wins, indexed in the stripped text: "A&&B&C" gives "A&BC" and 3.
            if (text[i] != QLatin1Char('&') && accelerator < 0)
                accelerator = shown.size();
        }
        shown += text[i];
    }
    return shown;
}

}  // namespace vcl
