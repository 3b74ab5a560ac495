#pragma once

#include "portrait/layout_context.hpp"

// A radial species seen from three quarters above: a central body with its walking, handling
// and extra limbs at equal angles around it.
void lay_out_radial(layout_context& context);
