/*
 * Splits the exponent into three table indexes, so a few stored powers cover a wide range.
 */
#include "numeric/PowerOfTenScaling.h"

#include <limits>

#include "numeric/PowersOfTenTable.h"

namespace keskor::numeric::detail {

long double ScaleByPowerOfTen(long double value, std::int64_t k)
{
    if (k == 0)
        return value;
    // Negating as unsigned stays defined even for the lowest int64 value. For k = -600, m = 600
    // gives low 24, mid 2 and high 1: division by 10^24, 10^64 and 10^512.
    const std::uint64_t m = k < 0 ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
    const std::uint64_t low = m % 32;
    const std::uint64_t mid = (m / 32) % 16;
    const std::uint64_t high = m / 512;
    // An infinite factor turns a zero value into NaN when multiplying.
    const long double highFactor =
        high < kPowersOfTenHigh.size() ? kPowersOfTenHigh[high] : std::numeric_limits<long double>::infinity();
    if (k > 0) {
        if (low != 0)
            value = value * kPowersOfTenLow[low];
        if (mid != 0)
            value = value * kPowersOfTenMid[mid];
        if (high != 0)
            value = value * highFactor;
    } else {
        if (low != 0)
            value = value / kPowersOfTenLow[low];
        if (mid != 0)
            value = value / kPowersOfTenMid[mid];
        if (high != 0)
            value = value / highFactor;
    }
    return value;
}

}  // namespace keskor::numeric::detail
