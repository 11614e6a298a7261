#pragma once

#include <cstdint>

#include "numeric/PowersOfTenTable.h"

namespace keskor::numeric::detail {

// value × 10^k (k > 0) or value ÷ 10^-k (k < 0), by up to three extended
// factors in this order: 10^(m mod 32), 10^(32 × ((m div 32) mod 16)),
// 10^(512 × (m div 512)), with m = |k|; each step is rounded to extended and
// factors of 1 are skipped. No status check: callers inspect the flags.
// A last factor beyond the extended range counts as infinity.
long double ScaleByPowerOfTen(long double value, std::int64_t k);

// The same, inline for |k| < 32, where only the first factor is not 1: the
// conversions of everyday numbers need no more, and the call cost as much as
// the step.
inline long double ScaleBySmallPowerOfTen(long double value, std::int64_t k)
{
    if (k > 0 && k < 32)
        return value * kPowersOfTenLow[static_cast<std::size_t>(k)];
    if (k < 0 && k > -32)
        return value / kPowersOfTenLow[static_cast<std::size_t>(-k)];
    return k == 0 ? value : ScaleByPowerOfTen(value, k);
}

}  // namespace keskor::numeric::detail
