/*
 * Holds the number conversions to three promises: a text gives a number or the conversion error,
 * display text survives being read back, and the floating point unit comes out with no fault flag
 * and its control word intact. CheckTextToNumber tries the bytes as text, once with a point and
 * once with a comma, and then takes the first eight as a raw double. A text that converts also
 * goes on to the round trip, as the double it is stored as.
 */
#include "TextToNumberFuzzBody.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "numeric/NumberText.h"
#include "numeric/checked/CheckedArithmetic.h"
#include "platform/x87/FpuControl.h"

namespace keskor::fuzz {
namespace {

using namespace keskor::numeric;

// The view has no closing NUL, so its length goes along. Printing stops at a NUL inside the text,
// and the byte count shows when that happened.
void Require(bool condition, const char *what, std::string_view text)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz property broken: %s for text of %zu bytes: '%.*s'\n", what, text.size(),
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

// The unit's status flags are sticky: a fault left behind would surface in a later, unrelated
// computation. Underflow and lost precision are not looked at.
void RequireCleanUnit(std::string_view text)
{
    constexpr std::uint16_t kFaults = platform::kFpuInvalid | platform::kFpuZeroDivide | platform::kFpuOverflow;
    Require((platform::GetFpuStatus() & kFaults) == 0, "fault flag left set", text);
    Require(platform::Get8087CW() == platform::kProgramControlWord, "control word changed", text);
}

// Display text → number → stored double → display text gives the same text,
// unless the text lies beyond the double range (only next to the largest double).
void CheckRoundTrip(double value, const NumberFormat &format)
{
    const std::string text = NumberToText(value, format);
    double back = 0;
    try {
        back = StoreDouble(TextToNumber(text, format));
    } catch (const EOverflow &) {
        // The largest double, 1.7976931348623157e308, rounds at fifteen digits to
        // 1.79769313486232e308, which no double can hold. Values up to the bound here have no such
        // excuse.
        Require(std::fabs(value) > 1.79769313486231e308, "display text overflowed", text);
        RequireCleanUnit(text);
        return;
    } catch (const EConvertError &) {
        Require(false, "display text not readable", text);
    }
    // The texts are compared, not the doubles, because display rounding drops the last bits: 1/3
    // shown as 0.333333333333333 reads back as a slightly different double with the same text.
    Require(NumberToText(back, format) == text, "display text changed on reading back", text);
}

void CheckOneFormat(std::string_view text, const NumberFormat &format)
{
    try {
        const Extended value = TextToNumber(text, format);
        RequireCleanUnit(text);
        Require(!std::isnan(value), "not-a-number accepted", text);
        double stored = 0;
        try {
            stored = StoreDouble(value);
        } catch (const EOverflow &) {
            // Extended reaches further than double, so a text such as 1e400 may convert and still
            // fail to store. That is accepted only beyond the largest double.
            Require(std::fabs(value) > 1.7976931348623157e308L, "store overflowed in range", text);
            RequireCleanUnit(text);
            return;
        }
        CheckRoundTrip(stored, format);
    } catch (const EConvertError &error) {
        RequireCleanUnit(text);
        // The message holds the whole text; what() shows it up to a NUL byte.
        const std::string expected = "'" + std::string(text) + "' is not a valid floating point value";
        // Both sides end at the first NUL, so a text with one inside is compared only up to there.
        Require(std::strcmp(expected.c_str(), error.what()) == 0, "conversion message lacks the text", text);
    }
}

}  // namespace

void CheckTextToNumber(const std::uint8_t *data, std::size_t size)
{
    // Must come before the conversions, since RequireCleanUnit compares the control word with the
    // program's own.
    platform::LoadProgramFpuSetting();
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    CheckOneFormat(text, NumberFormat{"."});
    CheckOneFormat(text, NumberFormat{","});

    if (size >= sizeof(double)) {
        double value = 0;
        // Copied, because the input need not be aligned for a double. Bit patterns for infinity
        // and not-a-number are then passed over.
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value))
            CheckRoundTrip(value, NumberFormat{"."});
    }
}

}  // namespace keskor::fuzz
