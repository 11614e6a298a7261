/*
 * Punctuates the end of an error message.
 */
#include "classes/ErrorReport.h"

namespace vcl {

std::string ErrorReportText(std::string_view message)
{
    std::string text(message);
    // Compared unsigned, so a last byte above 0x7F also gets the period.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

}  // namespace vcl
