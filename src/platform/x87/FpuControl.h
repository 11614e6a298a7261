#pragma once
// The x87 arithmetic unit's control and status words.
//
// The program runs the unit at 64-bit precision, rounding to nearest, with
// every exception masked: faults are found by reading the status word after
// each checked operation instead of by traps, so the unit never interrupts
// a computation half way.

#include <cstdint>

namespace keskor::platform {

// 64-bit precision, round to nearest (ties to even), all exceptions masked.
inline constexpr std::uint16_t kProgramControlWord = 0x137F;

// Status word exception flags: the three that count as faults, and all six.
inline constexpr std::uint16_t kFpuInvalid = 0x0001;
inline constexpr std::uint16_t kFpuZeroDivide = 0x0004;
inline constexpr std::uint16_t kFpuOverflow = 0x0008;
inline constexpr std::uint16_t kFpuExceptionFlags = 0x003F;

inline std::uint16_t Get8087CW()
{
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

inline void Set8087CW(std::uint16_t cw)
{
    asm volatile("fldcw %0" : : "m"(cw));
}

inline std::uint16_t GetFpuStatus()
{
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=a"(sw));
    return sw;
}

inline void ClearFpuExceptions()
{
    asm volatile("fnclex");
}

// Loads the program's setting and clears any pending flags; run at start-up
// and after every arithmetic fault.
void LoadProgramFpuSetting();

}  // namespace keskor::platform
