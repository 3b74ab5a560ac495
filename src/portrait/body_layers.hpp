#pragma once

#include <string_view>

#include "portrait/drawing.hpp"

// The species' body parts and limbs in three layers, the far side, the body and the front: each
// layer's tubes are one group in the <defs>, each limb marked for what it is (class="limb
// walking", "limb handling", "limb extra"), and the group is drawn outlined, then filled, then
// covered and shaded, so that its parts read as one body.

// The id of the group of one layer.
std::string_view group_of(depth layer);

// The groups of the layers that hold any part, into the <defs>.
void put_part_groups(portrait_drawing& drawing);

// One layer drawn from its group: the far side only outlined and filled in shadow.
void draw_body_layer(portrait_drawing& drawing, depth layer);
