#include "platform/versioninfo/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace keskor::platform {
namespace {

bool IsAscii(std::u16string_view text)
{
    for (const char16_t unit : text) {
        if (unit > 0x7F)
            return false;
    }
    return true;
}

char16_t FoldAscii(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

}  // namespace

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    // Keys are nearly always ASCII, whose folding is the plain one. Leaving
    // ICU untouched then keeps its code and tables out of the memory of the
    // window, which reads its own version block at start-up. Any other
    // letter (the long s, the Kelvin sign) may fold to an ASCII one: ICU
    // decides.
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (FoldAscii(a[i]) != FoldAscii(b[i]))
                return false;
        }
        return true;
    }
    UErrorCode status = U_ZERO_ERROR;
    const int order = u_strCaseCompare(a.data(), static_cast<int32_t>(a.size()), b.data(),
                                       static_cast<int32_t>(b.size()), U_FOLD_CASE_DEFAULT, &status);
    return U_SUCCESS(status) && order == 0;
}

}  // namespace keskor::platform
