#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "numeric/PowersOfTenTable.h"

namespace keskor::numeric::detail {

// value × 10^k (k > 0) or value ÷ 10^-k (k < 0), by up to three extended
// factors in this order: 10^(m mod 32), 10^(32 × ((m div 32) mod 16)),
// 10^(512 × (m div 512)), with m = |k|; each step is rounded to extended and
// factors of 1 are skipped. No status check: callers inspect the flags.
// A last factor beyond the extended range counts as infinity.
long double ScaleByPowerOfTen(long double value, std::int64_t k);

// 10^0 .. 10^22, the powers of ten that are doubles: the same factors as
// kPowersOfTenLow, which the unit loads from eight bytes in one step where
// an extended operand takes several.
inline constexpr int kLastDoublePowerOfTen = 22;
inline constexpr std::array<double, kLastDoublePowerOfTen + 1> kDoublePowersOfTen = [] {
    std::array<double, kLastDoublePowerOfTen + 1> powers{};
    for (std::size_t i = 0; i < powers.size(); ++i)
        powers[i] = static_cast<double>(kPowersOfTenLow[i]);
    return powers;
}();
static_assert(
    [] {
        for (std::size_t i = 0; i < kDoublePowersOfTen.size(); ++i) {
            if (static_cast<long double>(kDoublePowersOfTen[i]) != kPowersOfTenLow[i])
                return false;
        }
        return true;
    }(),
    "every double power of ten is exactly its extended one");

// The same, inline for |k| < 32, where only the first factor is not 1: the
// conversions of everyday numbers need no more, and the call cost as much as
// the step.
inline long double ScaleBySmallPowerOfTen(long double value, std::int64_t k)
{
    if (k > 0 && k <= kLastDoublePowerOfTen)
        return value * kDoublePowersOfTen[static_cast<std::size_t>(k)];
    if (k < 0 && k >= -kLastDoublePowerOfTen)
        return value / kDoublePowersOfTen[static_cast<std::size_t>(-k)];
    if (k > 0 && k < 32)
        return value * kPowersOfTenLow[static_cast<std::size_t>(k)];
    if (k < 0 && k > -32)
        return value / kPowersOfTenLow[static_cast<std::size_t>(-k)];
    return k == 0 ? value : ScaleByPowerOfTen(value, k);
}

}  // namespace keskor::numeric::detail
