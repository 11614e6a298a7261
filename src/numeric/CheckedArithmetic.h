#pragma once
// Checked extended arithmetic, inline: a call per operation cost more than
// the operation itself in the batch. Every operation reads its operands
// through a barrier, computes once, and checks for its fault before its
// result is used, so the digits are the same whether or not it is inlined.

#include "FpuChecks.h"

namespace keskor::numeric {

using Extended = long double;  // x87 80-bit extended with g++ on x86-64

// Rounds to a double as a store does: EOverflow beyond the double range.
inline double StoreDouble(Extended value)
{
    double stored = static_cast<double>(detail::Launder(value));
    asm volatile("" : "+m"(stored));  // the rounding store happens here
    detail::CheckFaults(stored);
    return stored;
}

// Each operation is performed exactly once, in the order written, and
// raises its fault (EInvalidOp, EZeroDivide, EOverflow).
inline Extended Add(Extended a, Extended b)
{
    const Extended r = detail::Launder(detail::Launder(a) + detail::Launder(b));
    detail::CheckFaults(r);
    return r;
}

inline Extended Sub(Extended a, Extended b)
{
    const Extended r = detail::Launder(detail::Launder(a) - detail::Launder(b));
    detail::CheckFaults(r);
    return r;
}

inline Extended Mul(Extended a, Extended b)
{
    const Extended r = detail::Launder(detail::Launder(a) * detail::Launder(b));
    detail::CheckFaults(r);
    return r;
}

inline Extended Div(Extended a, Extended b)
{
    const Extended r = detail::Launder(detail::Launder(a) / detail::Launder(b));
    detail::CheckFaults(r);
    return r;
}

inline Extended Sqrt(Extended a)
{
    asm volatile("fsqrt" : "+t"(a));
    detail::CheckFaults(a);
    return a;
}

inline constexpr Extended kPiOver180 = 0x8EFA351294E9C8AEp-69L;
inline constexpr Extended k180OverPi = 0xE52EE0D31E0FBDC3p-58L;

inline Extended DegreesToRadians(Extended degrees)
{
    return Mul(degrees, kPiOver180);
}

inline Extended RadiansToDegrees(Extended radians)
{
    return Mul(radians, k180OverPi);
}

}  // namespace keskor::numeric
