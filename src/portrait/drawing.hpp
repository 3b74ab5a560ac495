#pragma once

#include "portrait/palette.hpp"
#include "portrait/plan.hpp"
#include "portrait/svg_writer.hpp"
#include "portrait/traits.hpp"

// Drawing a laid-out species: what every drawing step needs.
struct portrait_drawing {
    svg_out& svg;
    const portrait_traits& traits;
    const portrait_plan& plan;
    const palette& colours;
    int stroke = 8;  // the width of the outlines, in canvas units
    int pieces = 0;  // the pieces given an id so far, each drawn twice (its outline, itself)
};
