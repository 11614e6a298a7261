#pragma once
// What a screen reader says for a drawing: the triangle in one sentence, or
// the sentence saying why there is none.

#include <string>

#include "drawing/Figure.h"

namespace keskor::drawing {

// "Triangle with side A 3, side B 4, side C 5; angle a 36.8698976458440
// degrees, angle b 53.1301023541560 degrees, angle c 90 degrees; right angle
// at c; base B, height 3, area 6."
std::string TextAlternative(const Drawing &drawing);

}  // namespace keskor::drawing
