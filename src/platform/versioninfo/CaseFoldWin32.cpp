/*
 * Compares two UTF-16 texts for equality, ignoring case, by Windows' ordinal rules, which no
 * locale changes; a failed comparison counts as unequal.
 */
#include "platform/versioninfo/UnicodeText.h"

#include <windows.h>

namespace keskor::platform {

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    return CompareStringOrdinal(reinterpret_cast<const wchar_t *>(a.data()), static_cast<int>(a.size()),
                                reinterpret_cast<const wchar_t *>(b.data()), static_cast<int>(b.size()),
                                TRUE) == CSTR_EQUAL;
}

}  // namespace keskor::platform
