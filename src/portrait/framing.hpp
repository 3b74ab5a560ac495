#pragma once

#include "portrait/plan.hpp"
#include "portrait/svg_writer.hpp"

// Where the species goes in its picture: as large as it fits, beside the scale panel or below
// it, standing on the ground line, or, airborne, in the middle of the space above the ground.
// `extent` is the plan's bounds, `ground` the canvas row of the habitat's ground line. A species
// seen from above, whose near feet stand in front of the ground line (its plan reaches below
// y = 0), raises the ground line so that the ground holds all its feet.
struct species_placement {
    svg_frame frame;
    int ground = 0;  // the canvas row of the ground line the picture is drawn with
};

species_placement place_species(const box& extent, int ground, bool airborne);
