#pragma once

#include "portrait/limbs.hpp"

// What the species' way of moving adds to its body: wings for winged flight, membranes for a
// glider, fins for swimmers and aquatic species, digging claws for a tunneller.
void add_movement_parts(layout_context& context);
