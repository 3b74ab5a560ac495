#pragma once

#include "portrait/drawing.hpp"

// The species beside a human, to scale: a small panel in the corner of the picture with the
// silhouette of a human 1.8 m tall and the species' own silhouette on one ground line, so that
// the species itself can fill the picture whatever its size.

// The corner the panel takes, which the species is kept out of.
inline constexpr box scale_panel{24, 24, 344, 264};

void draw_scale(portrait_drawing& drawing, const box& extent);
