/*
 * Draws the mouth as an outlined SVG curve from its corner to its front, then fills in the teeth
 * and fangs the species bears, and a drop of venom under a venomous fang. Each tooth is written as
 * path data by put_tooth between open_marked and close_finely, so a whole row of teeth becomes one
 * path with one ivory fill. All sizes are percentages of the face's height, so they scale with the
 * head.
 */
#include "portrait/mouth.hpp"

#include "portrait/marked_paths.hpp"

namespace {

// A pointed tooth hanging from `at`, `length` long along `down`.
void put_tooth(svg_out& svg, point at, point along, point down, int width, int length, bool blunt) {
    // `width` is half the tooth's base, laid off on both sides of `at` along the mouth line. A
    // blunt tooth is a flat-ended quadrilateral, and a pointed one is a triangle.
    const point left = at - scaled(along, width, unit);
    const point right = at + scaled(along, width, unit);
    move_to(svg, left);
    if (blunt) {
        line_to(svg, left + scaled(down, length, unit));
        line_to(svg, right + scaled(down, length, unit));
    } else {
        line_to(svg, at + scaled(down, length, unit));
    }
    line_to(svg, right);
    put_text(svg, "Z");
}

}  // namespace

// Any diet other than feeding on energy always shows a mouth.
bool shows_mouth(const portrait_traits& traits) {
    const armament& weapons = traits.weapons;
    return traits.diet != diet_type::ergivore || weapons.sharp_teeth || weapons.blunt_teeth ||
           weapons.fangs || weapons.venomous_fangs;
}

void draw_mouth(portrait_drawing& drawing, const face& where, point corner, point front) {
    const armament& weapons = drawing.traits.weapons;
    svg_out& svg = drawing.svg;
    // Down is the reverse of the face's up, so teeth hang away from the top of the head whatever
    // the face's tilt.
    const point down{-where.up.x, -where.up.y};
    const point along = normalised(front - corner);
    put_text(svg, "<path d=\"");
    move_to(svg, corner);
    // The control point is the mouth's midpoint pushed down by 6% of the face's height, so the
    // line sags below the straight line from corner to front.
    quad_to(svg, between(corner, front, 1, 2) + scaled(down, percent(where.height, 6), unit),
            front);
    close_lines(drawing, drawing.colours.outline, drawing.stroke);
    const bool blunt = weapons.blunt_teeth;
    if (weapons.sharp_teeth || blunt) {
        open_marked(drawing, "weapon teeth");
        // With five teeth, tooth k sits at k/6 of the way from corner to front, so the row runs
        // from 1/6 to 5/6. Each tooth is set 4% of the face's height below the line.
        const int teeth = 5;
        for (int k = 1; k <= teeth; ++k) {
            const point at =
                between(corner, front, k, teeth + 1) + scaled(down, percent(where.height, 4), unit);
            put_tooth(svg, at, along, down, percent(where.height, 4),
                      percent(where.height, blunt ? 7 : 11), blunt);
        }
        close_finely(drawing, drawing.colours.ivory);
    }
    if (weapons.fangs || weapons.venomous_fangs) {
        open_marked(drawing, "weapon fangs");
        // The two fangs stand at 62% and 84% of the way from corner to front, hanging from the
        // line itself. Each is 30% of the face's height long.
        for (const int share : {62, 84}) {
            const point at = between(corner, front, share, 100);
            put_tooth(svg, at, along, down, percent(where.height, 6), percent(where.height, 30),
                      false);
        }
        close_finely(drawing, drawing.colours.ivory);
        if (weapons.venomous_fangs) {
            // The drop sits under the front fang, 40% of the face's height down, which is 10% past
            // that fang's 30% tip.
            const point drop =
                between(corner, front, 84, 100) + scaled(down, percent(where.height, 40), unit);
            // The circle's attributes are written in canvas units, so the point and the radius are
            // converted first. The radius gets two more canvas units on top.
            const point at = canvas_point(svg, drop);
            put_text(svg, "<circle");
            put_attribute(svg, "cx", at.x);
            put_attribute(svg, "cy", at.y);
            put_attribute(svg, "r", canvas_length(svg, percent(where.height, 5)) + 2);
            put_text(svg, " fill=\"#9bd14a\"/>");
        }
    }
}
