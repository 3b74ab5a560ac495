/*
 * Lays out a tail as a curling tube part of the plan, and later draws the weapons at its tip.
 * draw_tail_weapons reads plan.tail, so layout must have run first, and it draws nothing while
 * plan.tail is negative. add_tail sets that index. add_weapon_tail only calls it when there is a
 * club or stinger and the plan has no tail yet.
 */
#include "portrait/tail.hpp"

#include <algorithm>

#include "portrait/marked_paths.hpp"
#include "portrait/smooth_paths.hpp"

namespace {

point tail_tip(const portrait_plan& plan) {
    return tube_end(plan.parts[plan.tail].shape);
}

int tail_angle(const portrait_plan& plan) {
    return end_angle(plan.parts[plan.tail].shape);
}

void draw_club(portrait_drawing& drawing) {
    const portrait_plan& plan = drawing.plan;
    svg_out& svg = drawing.svg;
    const point tip = tail_tip(plan);
    const int size = percent(plan.tail_weapon, 60);
    const int angle = tail_angle(plan);
    // a bony mace: a ring of blunt spikes
    open_marked(drawing, "weapon tail");
    for (int k = 0; k < 12; ++k) {
        // Twelve corners 30 degrees apart make six blunt points around the tip: even corners reach
        // 8/5 of size, odd ones reach size.
        const point corner = polar(tip, k % 2 == 0 ? size * 8 / 5 : size, angle + 30 * k);
        if (k == 0) {
            move_to(svg, corner);
        } else {
            line_to(svg, corner);
        }
    }
    put_text(svg, "Z");
    close_painted(drawing, darker(drawing.colours.ivory, 25), {});
}

void draw_stinger(portrait_drawing& drawing) {
    const portrait_plan& plan = drawing.plan;
    svg_out& svg = drawing.svg;
    const point tip = tail_tip(plan);
    const int size = plan.tail_weapon;
    const int angle = tail_angle(plan);
    open_marked(drawing, "weapon stinger");
    // The sting is a four-node tube the weapon's size in length. It leaves 20 degrees off the
    // tail's end direction, bends 70 degrees back, and tapers from 30 percent of its size in width
    // to 1.
    put_tube(svg, curling_tube(tip, angle - 20, -70, size, percent(size, 30), 1, 4));
    close_painted(drawing, drawing.colours.horn, {});
}

}  // namespace

void add_tail(layout_context& context, point root, int length, int width, int angle, int curl) {
    tube shape = curling_tube(root, angle, curl, length, width, percent(width, 18), 4);
    // a tail rests on the ground rather than through it, and so does the club or stinger at its
    // tip
    for (int k = 0; k < shape.count; ++k) {
        tube_node& node = shape.nodes[k];
        // The last node must clear the larger of its half width and plan.tail_weapon, which leaves
        // room for the club or stinger drawn there. An airborne body's tail is left as laid out.
        const int above = k + 1 == shape.count ? std::max(node.half_width, context.plan.tail_weapon)
                                               : node.half_width;
        if (!context.plan.airborne && node.at.y > -above) node.at.y = -above;
    }
    context.plan.tail = add_part(context.plan, shape, depth::body);
}

void add_weapon_tail(layout_context& context) {
    const armament& weapons = context.traits.weapons;
    const bool armed = weapons.smashing_tail || weapons.stinger;
    // An existing tail is kept, so a body plan that already grew one is not given a second.
    if (!armed || context.plan.tail >= 0) return;
    const tube& torso = torso_of(context.plan);
    if (context.traits.symmetry == symmetry_type::radial) {
        // arched over the crown, as a scorpion carries its sting
        const tube_node& crown = torso.nodes[torso.count - 1];
        // A radial body's tail starts a little back from its crown node, at 40 percent of the size
        // and 30 percent of the girth, leaving at 250 degrees and curling 130.
        add_tail(context, crown.at - point{percent(crown.half_width, 40), 0},
                 percent(context.size, 40), percent(context.girth, 30), 250, 130);
        return;
    }
    const tube_node& rear = torso.nodes[0];
    // A bilateral tail starts behind the rear node by 60 percent of its half width, leaving at 160
    // degrees and curling a gentler 40.
    add_tail(context, rear.at + point{-percent(rear.half_width, 60), 0}, percent(context.size, 40),
             percent(context.girth, 40), 160, 40);
}

void draw_tail_weapons(portrait_drawing& drawing) {
    if (drawing.plan.tail < 0) return;
    if (drawing.traits.weapons.smashing_tail) draw_club(drawing);
    if (drawing.traits.weapons.stinger) draw_stinger(drawing);
}
