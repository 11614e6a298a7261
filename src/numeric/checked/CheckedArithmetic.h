#pragma once
// Checked extended arithmetic, internal to the numeric and solving code.
// Everything between two stores is evaluated in the x87 80-bit format;
// StoreDouble marks each place where a value is rounded to a double.
//
// Inline: a call per operation cost more than the operation itself in the
// batch. Every operation reads its operands through a barrier, computes
// once, and checks for its fault before its result is used, so the digits
// are the same whether or not it is inlined.

#include "numeric/Extended.h"
#include "numeric/NumericErrors.h"
#include "numeric/checked/FpuChecks.h"

namespace keskor::numeric {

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

Extended Sine(Extended radians);
// cos x at extended precision; 1 when the magnitude of x is 2^63 or more
// (fcos, like fsin, leaves such operands unreduced).
Extended Cosine(Extended radians);
Extended ArcTangent2(Extended y, Extended x);
Extended ArcSine(Extended x);
Extended ArcCosine(Extended x);

extern const Extended kPi;  // 0xC90FDAA22168C235 * 2^-62

}  // namespace keskor::numeric
