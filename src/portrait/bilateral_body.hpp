#pragma once

#include "portrait/layout_context.hpp"

// A bilateral species seen from the side, by its posture: horizontal (a serpent when it has no
// legs), centauroid, semi-upright or upright. Each lays out a torso, the walking limbs in pairs
// along its underside (the near leg of a pair on the body, the far one behind it), the handling
// limbs at the shoulders, a neck and a head, a tail, and the extra limbs.
void lay_out_bilateral(layout_context& context);
