/*
 * Writes the <defs> entry the body's markings are filled from: a rotated tiling pattern for
 * stripes, spots and bands, or a vertical gradient across the torso for a pale belly or dark
 * saddle. Both kinds take the same id, and put_markings writes at most one of them per drawing.
 */
#include "portrait/markings.hpp"

#include <algorithm>
#include <string_view>

#include "portrait/ids.hpp"

namespace {

// One tile of a pattern of markings: its size and its shapes' path data.
struct marking_tile {
    int width;
    int height;
    std::string_view shapes;
};

// Tile sizes and path data are canvas user units, since the pattern uses userSpaceOnUse. The
// gradient kinds get an empty tile, but put_markings never asks for one for them.
marking_tile marking_tile_of(markings pattern) {
    switch (pattern) {
        case markings::stripes:
            // wavy stripes across the body, each narrowing and widening
            return {120, 240, "M14 0q22 60 2 120t2 120h30q-16 -60 4 -120t-8 -120Z"};
        case markings::spots:
            return {150, 130,
                    "M26 30a17 14 0 1 0 1 0ZM98 22a11 10 0 1 0 1 0ZM70 78a20 16 0 1 0 1 0ZM132 "
                    "96a10 9 0 1 0 1 0ZM20 104a9 8 0 1 0 1 0Z"};
        case markings::bands:
            return {210, 40, "M0 0h74v40h-74Z"};
        case markings::none:
        case markings::pale_belly:
        case markings::dark_saddle:
            break;
    }
    return {0, 0, {}};
}

void put_marking_pattern(portrait_drawing& drawing, int turn) {
    svg_out& svg = drawing.svg;
    const marking_tile tile = marking_tile_of(drawing.colours.pattern);
    put_text(svg, "<pattern");
    put_id(svg, portrait_ids::markings);
    put_attribute(svg, "width", tile.width);
    put_attribute(svg, "height", tile.height);
    // Turning the tile by the body's slant keeps stripes and bands across its axis as it leans.
    put_text(svg, " patternUnits=\"userSpaceOnUse\" patternTransform=\"rotate(");
    put_number(svg, turn);
    put_text(svg, ")\"><path d=\"");
    put_text(svg, tile.shapes);
    put_text(svg, "\"");
    put_attribute(svg, "fill", drawing.colours.marking);
    put_text(svg, " opacity=\".62\"/></pattern>");
}

// A gradient from the top of the torso to the bottom: the back towards the sky, the belly (or
// the lower body of one that stands up) towards the ground.
void put_marking_gradient(portrait_drawing& drawing) {
    svg_out& svg = drawing.svg;
    const tube& torso = torso_of(drawing.plan);
    // The bounds start at node 0's centre and widen to each node's upper and lower edge. Nodes at
    // y -400 with half width 100 and at y -300 with half width 120 give a top of -500 and a bottom
    // of -180.
    int top = torso.nodes[0].at.y;
    int bottom = top;
    for (int k = 0; k < torso.count; ++k) {
        top = std::min(top, torso.nodes[k].at.y - torso.nodes[k].half_width);
        bottom = std::max(bottom, torso.nodes[k].at.y + torso.nodes[k].half_width);
    }
    // Only y is used, because the gradient runs straight down with x1 and x2 both 0.
    const point back = canvas_point(svg, {0, top});
    const point belly = canvas_point(svg, {0, bottom});
    const bool pale_belly = drawing.colours.pattern == markings::pale_belly;
    put_text(svg, "<linearGradient");
    put_id(svg, portrait_ids::markings);
    put_text(svg, " gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"0\"");
    put_attribute(svg, "y1", back.y);
    put_attribute(svg, "y2", belly.y);
    put_text(svg, "><stop");
    // A pale belly is clear down to 35 percent and reaches 90 percent opacity at 85 percent, which
    // colours the lower body. A saddle is 85 percent opaque near the back and fades out by 60
    // percent.
    put_text(svg, pale_belly ? " offset=\".35\"" : " offset=\".2\"");
    put_attribute(svg, "stop-color", drawing.colours.marking);
    put_text(svg, pale_belly ? " stop-opacity=\"0\"/><stop offset=\".85\""
                             : " stop-opacity=\".85\"/><stop offset=\".6\"");
    put_attribute(svg, "stop-color", drawing.colours.marking);
    put_text(svg, pale_belly ? " stop-opacity=\".9\"/>" : " stop-opacity=\"0\"/>");
    put_text(svg, "</linearGradient>");
}

}  // namespace

bool has_markings(const portrait_drawing& drawing) {
    return drawing.colours.pattern != markings::none;
}

void put_markings(portrait_drawing& drawing, int turn) {
    switch (drawing.colours.pattern) {
        case markings::none:
            return;
        case markings::pale_belly:
        case markings::dark_saddle:
            put_marking_gradient(drawing);
            return;
        case markings::stripes:
        case markings::spots:
        case markings::bands:
            put_marking_pattern(drawing, turn);
            return;
    }
}
