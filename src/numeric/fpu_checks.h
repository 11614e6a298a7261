#pragma once
// Internal helpers of the numeric library: operand barriers and the status
// check that turns the arithmetic unit's flags into faults.

#include <cstdint>

#include "fpu_control.h"

namespace keskor::numeric::detail {

// Passes a value through an empty volatile asm in an x87 register. The
// compiler can neither fold the value nor move the operation that produced
// it across another volatile asm (such as a status read), so each checked
// operation is done exactly once, in the order written.
inline long double Launder(long double x) {
    asm volatile("" : "+t"(x));
    return x;
}

// Clears the flags, reloads the program's setting and throws the fault that
// `status` names (invalid operation before division by zero before overflow).
[[noreturn]] void RaiseFault(std::uint16_t status);

inline constexpr std::uint16_t kFaultFlags =
    platform::kFpuInvalid | platform::kFpuZeroDivide | platform::kFpuOverflow;

inline void CheckFaults() {
    const std::uint16_t status = platform::GetFpuStatus();
    if ((status & kFaultFlags) != 0) RaiseFault(status);
}

}  // namespace keskor::numeric::detail
