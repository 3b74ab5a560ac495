#pragma once

#include "portrait/layout_context.hpp"

// What the species' way of moving adds to its body, once the body and its limbs are laid out:
// wings for winged flight, membranes for a glider, fins for swimmers and aquatic species,
// digging claws for a tunneller.
void add_movement_parts(layout_context& context);
