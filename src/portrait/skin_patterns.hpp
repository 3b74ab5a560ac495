#pragma once

#include <string_view>

#include "portrait/svg_writer.hpp"
#include "portrait/traits.hpp"

// The species' covering drawn: a texture laid over the body, clipped to it.

bool is_feathered(covering kind);
bool is_shelled(covering kind);  // carapace or armour plates

// A <pattern> element of the covering's marks, `ink` on nothing, named `name`; `turn` is the
// body's slant in degrees, which bands and plates follow. Nothing for a covering with no marks.
void put_skin_pattern(svg_out& svg, covering kind, std::string_view name, colour ink, int turn);

// The chameleon's blotches in `shade`.
void put_blotch_pattern(svg_out& svg, std::string_view name, colour shade);

bool has_pattern(covering kind);

// How a covering shows at the body's edge, in canvas units: fur as a fringe of round tufts along
// it, hide and shells as a heavier outline.
struct covering_edge {
    int tuft = 0;       // the radius of the tufts, none when 0
    int spacing = 0;    // from one tuft to the next
    int outline = 100;  // the outline's width, in percent of the usual
};

covering_edge edge_of(covering kind);
