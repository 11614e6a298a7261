#include "Controls.h"

#include <cctype>

#include "Forms.h"

namespace vcl {

const TFont &TControl::Font() const
{
    return ownFont_ ? font_ : form_->Font();
}

void TControl::SetFontStyle(const TFontStyles &style)
{
    TFont font = Font();
    font.style = style;
    SetFont(font);
}

char CaptionAccelerator(const std::string &caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {  // "&&" is a plain ampersand
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

std::string CaptionText(const std::string &caption)
{
    std::string text;
    text.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;  // the marked letter, or the second "&" of "&&"
        else if (caption[i] == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n')
            continue;
        text += caption[i];
    }
    return text;
}

}  // namespace vcl
