// The angle functions. Like the checked arithmetic, each reads its operand
// through the x87 stack, computes once, and checks for its fault before its
// result is used.

#include "numeric/checked/CheckedArithmetic.h"

namespace keskor::numeric {

using detail::CheckFaults;

namespace {

// fsin leaves operands of magnitude 2^63 and above unreduced.
constexpr Extended kSineLimit = 0x1p63L;

}  // namespace

const Extended kPi = 0xC90FDAA22168C235p-62L;

Extended Sine(Extended radians)
{
    const Extended magnitude = radians < 0 ? -radians : radians;
    if (!(magnitude < kSineLimit))
        return 0;
    asm volatile("fsin" : "+t"(radians));
    CheckFaults(radians);
    return radians;
}

Extended Cosine(Extended radians)
{
    const Extended magnitude = radians < 0 ? -radians : radians;
    if (!(magnitude < kSineLimit))
        return 1;
    asm volatile("fcos" : "+t"(radians));
    CheckFaults(radians);
    return radians;
}

Extended ArcTangent2(Extended y, Extended x)
{
    Extended angle;
    // fpatan: st(0) <- atan(st(1) / st(0)) with the quadrant of (st(0), st(1)).
    asm volatile("fpatan" : "=t"(angle) : "0"(x), "u"(y) : "st(1)");
    CheckFaults(angle);
    return angle;
}

Extended ArcCosine(Extended x)
{
    const Extended square = Mul(x, x);
    const Extended rest = Sub(1, square);
    const Extended root = Sqrt(rest);
    return ArcTangent2(root, x);
}

Extended ArcSine(Extended x)
{
    const Extended square = Mul(x, x);
    const Extended rest = Sub(1, square);
    const Extended root = Sqrt(rest);
    return ArcTangent2(x, root);
}

}  // namespace keskor::numeric
