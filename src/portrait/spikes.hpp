#pragma once

#include "portrait/drawing.hpp"

// Spikes standing along the top of the torso: quills for a quilled covering, poison barbs.
void draw_back_spikes(portrait_drawing& drawing);
