/*
 * Lays out fins as plan entries of three points and a layer, then draws those of one layer as a
 * curved outline with three rays. add_fins reads the torso's middle and last nodes and the tail's
 * last two nodes, so those must exist.
 */
#include "portrait/fins.hpp"

#include <algorithm>

#include "portrait/marked_paths.hpp"

void add_fins(layout_context& context) {
    const portrait_traits& traits = context.traits;
    portrait_plan& plan = context.plan;
    const int size = context.size;
    const bool has_tail = plan.tail >= 0;
    if (traits.fully_aquatic || !has_tail) {
        const tube& torso = torso_of(plan);
        const int middle = torso.count / 2;
        const point base = above_torso(plan, middle, 80);
        const int half = torso.nodes[middle].half_width;
        // The back fin rises from the middle node, its tip 16 percent of the size above for a
        // fully aquatic species and 9 otherwise: 272 mm at size 1700.
        add_fin(plan,
                {base + point{percent(half, 50), 0},
                 base + point{-percent(half, 70), -percent(size, traits.fully_aquatic ? 16 : 9)},
                 base + point{-percent(half, 80), percent(half, 10)}, depth::body});
    }
    if (has_tail) {
        const tube& tail = plan.parts[plan.tail].shape;
        const point tip = tube_end(tail);
        const point before = tail.nodes[tail.count - 2].at;
        const int angle = angle_of(before, tip);
        const int reach = percent(size, traits.fully_aquatic ? 16 : 10);
        // a tail that rests on the ground spreads its fins over the ground, not into it
        const auto above_ground = [&plan](point p) {
            // y grows downwards with the ground at 0, so min keeps each spread point at or above
            // the ground; an airborne plan is left alone.
            return plan.airborne ? p : point{p.x, std::min(p.y, 0)};
        };
        // The tail fins spread 40 degrees to each side of the tail's last segment.
        add_fin(plan, {before, above_ground(polar(tip, reach, angle - 40)), tip, depth::body});
        add_fin(plan, {before, above_ground(polar(tip, reach, angle + 40)), tip, depth::body});
    }
    if (traits.fully_aquatic && traits.symmetry == symmetry_type::bilateral) {
        const tube& torso = torso_of(plan);
        const tube_node& chest = torso.nodes[torso.count - 1];
        const point base =
            chest.at + point{-percent(chest.half_width, 40), percent(chest.half_width, 60)};
        add_fin(plan, {base, base + point{-percent(size, 14), percent(size, 9)},
                       base + point{-percent(size, 8), 0}, depth::front});
    }
}

void draw_fins(portrait_drawing& drawing, depth layer) {
    const portrait_plan& plan = drawing.plan;
    svg_out& svg = drawing.svg;
    const colour fill = mixed(drawing.colours.body, drawing.colours.second, 40);
    for (int k = 0; k < plan.fin_count; ++k) {
        const fin_plan& fin = plan.fins[k];
        if (fin.layer != layer) continue;
        open_marked(drawing, "fin");
        move_to(svg, fin.front);
        // The first curve bows out by a sixth of its chord, along the direction from fin.back to
        // fin.tip; the second curve's control lies on its chord, so that edge is straight.
        quad_to(svg,
                between(fin.front, fin.tip, 1, 2) +
                    scaled(normalised(fin.tip - fin.back), distance(fin.front, fin.tip) / 6, unit),
                fin.tip);
        quad_to(svg, between(fin.tip, fin.back, 1, 2), fin.back);
        put_text(svg, "Z");
        close_painted(drawing, fill, ".95");
        put_text(svg, "<path d=\"");
        // Rays start at the quarter points of the front-to-back edge and reach four fifths of the
        // way to the tip.
        for (int ray = 1; ray <= 3; ++ray) {
            move_to(svg, between(fin.front, fin.back, ray, 4));
            line_to(svg, between(between(fin.front, fin.back, ray, 4), fin.tip, 4, 5));
        }
        close_lines(drawing, darker(fill, 30), std::max(drawing.stroke / 2, 2));
    }
}
