/*
 * Turns the arithmetic unit's status flags into one exception.
 */
#include "numeric/NumericErrors.h"
#include "numeric/checked/FpuChecks.h"

namespace keskor::numeric {

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}
EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}
EOverflow::EOverflow() : EMathError("Floating point overflow") {}

namespace detail {

void RaiseFault(std::uint16_t status)
{
    // Reloaded before any throw, so handlers already run under the program's setting.
    platform::LoadProgramFpuSetting();
    // Several flags can be set together: invalid wins, then zero divide.
    if ((status & platform::kFpuInvalid) != 0)
        throw EInvalidOp();
    if ((status & platform::kFpuZeroDivide) != 0)
        throw EZeroDivide();
    throw EOverflow();
}

}  // namespace detail
}  // namespace keskor::numeric
