/*
 * Clears pending x87 exceptions before loading the control word, since fldcw would trap on an
 * unmasked one.
 */
#include "platform/x87/FpuControl.h"

namespace keskor::platform {

void LoadProgramFpuSetting()
{
    ClearFpuExceptions();
    Set8087CW(kProgramControlWord);
}

}  // namespace keskor::platform
