#pragma once

#include "portrait/limbs.hpp"

// The body plans: a bilateral species seen from the side, a radial one from three quarters
// above, its limbs around a central body.
void lay_out_bilateral(layout_context& context);
void lay_out_radial(layout_context& context);
