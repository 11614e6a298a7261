#pragma once
// Internal helpers of the numeric library: operand barriers and the status
// check that turns the arithmetic unit's flags into faults.

#include <cstdint>

#include "platform/x87/FpuControl.h"

namespace keskor::numeric::detail {

// Passes a value through an empty volatile asm in an x87 register. The
// compiler can neither fold the value nor move the operation that produced
// it across another volatile asm (such as a status read), so each checked
// operation is done exactly once, in the order written.
inline long double Launder(long double x)
{
    asm volatile("" : "+t"(x));
    return x;
}

// Clears the flags, reloads the program's setting and throws the fault that
// `status` names (invalid operation before division by zero before overflow).
[[noreturn]] void RaiseFault(std::uint16_t status);

inline constexpr std::uint16_t kFaultFlags = platform::kFpuInvalid | platform::kFpuZeroDivide | platform::kFpuOverflow;

inline void CheckFaults()
{
    const std::uint16_t status = platform::GetFpuStatus();
    if ((status & kFaultFlags) != 0)
        RaiseFault(status);
}

// The check after one operation that gave `result`. With the exceptions
// masked and rounding to nearest, an invalid operation answers with a NaN
// and a division by zero or an overflow with an infinity, so a finite result
// means the operation raised none of the three; only otherwise is the status
// word, which is slow to read, consulted. Since every fault is raised (and
// its flag cleared) at the operation that caused it, the flags then hold
// that operation's own fault, just as a read after every operation finds it.
inline void CheckFaults(long double result)
{
    if (!__builtin_isfinite(result))
        CheckFaults();
}

inline void CheckFaults(double result)
{
    if (!__builtin_isfinite(result))
        CheckFaults();
}

}  // namespace keskor::numeric::detail
