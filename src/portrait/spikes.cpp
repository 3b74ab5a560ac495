/*
 * Draws a row of triangular spikes along the top of the torso as one marked, painted path.
 * draw_back_spikes picks the rows that apply from the traits and gives each its mark, fill and
 * count.
 */
#include "portrait/spikes.hpp"

#include "portrait/marked_paths.hpp"

namespace {

void draw_spikes(portrait_drawing& drawing, std::string_view mark, colour fill, int count) {
    const portrait_plan& plan = drawing.plan;
    svg_out& svg = drawing.svg;
    const tube& torso = torso_of(plan);
    // Subtracting from y moves up. The bases run along a bent line above the rear and front nodes
    // at four fifths of their half width, and above the middle node at nine tenths.
    const point rear = torso.nodes[0].at - point{0, torso.nodes[0].half_width * 4 / 5};
    const point front = tube_end(torso) - point{0, torso.nodes[torso.count - 1].half_width * 4 / 5};
    const point middle = torso.nodes[torso.count / 2].at -
                         point{0, torso.nodes[torso.count / 2].half_width * 9 / 10};
    const int length = plan.spike_length;
    const int back_angle = angle_of(rear, front);
    open_marked(drawing, mark);
    for (int k = 0; k < count; ++k) {
        // Bases spread from 10 to 90 percent of the back. With count 9, k = 4 gives 10 + 320 / 8 =
        // 50, the middle point. count must be at least 2 here, and both callers pass more.
        const int share = 10 + 80 * k / (count - 1);
        const point base = share < 50 ? between(rear, middle, share * 2, 100)
                                      : between(middle, front, share * 2 - 100, 100);
        // Each spike's base corners sit a fifth of its length to either side along the back line.
        // Its tip is a full length out, turned 120 degrees off the back direction.
        const point left = polar(base, length / 5, back_angle + 180);
        const point right = polar(base, length / 5, back_angle);
        move_to(svg, left);
        line_to(svg, polar(base, length, back_angle - 120));
        line_to(svg, right);
        put_text(svg, "Z");
    }
    close_painted(drawing, fill, {});
}

}  // namespace

void draw_back_spikes(portrait_drawing& drawing) {
    if (drawing.traits.covering.first == covering::quills) {
        draw_spikes(drawing, "quills", lighter(drawing.colours.body, 30), 9);
    }
    if (drawing.traits.weapons.poison_barbs) {
        draw_spikes(drawing, "weapon barbs", drawing.colours.horn, 6);
    }
}
