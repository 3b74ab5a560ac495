#pragma once

#include "portrait/plan.hpp"
#include "portrait/svg_writer.hpp"

// Where the species goes in its picture: as large as it fits, beside the scale panel or below
// it, standing on the ground line, or, airborne, in the middle of the space above the ground.
// `extent` is the plan's bounds, `ground` the canvas row of the ground line.
svg_frame frame_for(const box& extent, int ground, bool airborne);
