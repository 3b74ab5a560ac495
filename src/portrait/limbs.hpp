#pragma once

#include <cstdint>

#include "portrait/layout_context.hpp"

// The main limbs of a bilateral body, seen from the side: walking legs that reach the ground
// and arms that reach forward or hang.

// How a walking leg bends: a hind leg forward at the knee and back at the hock, a fore leg back
// at the elbow, the leg of an upright body forward at the knee.
enum class leg_style : std::uint8_t { hind, fore, upright };

// A walking leg from `root` whose foot stands on the ground at `foot_x`, or trails behind when
// the species is airborne.
void add_walking_leg(layout_context& context, point root, int foot_x, leg_style style, depth layer);

// An arm from the shoulder `root` whose hand reaches `hand`.
void add_arm(layout_context& context, point root, point hand, depth layer);
