// What grows from the body besides its limbs: wings, gliding membranes, fins, a clubbed tail or
// a stinger, barbs or quills along the back.

#include <algorithm>
#include <array>
#include <string_view>

#include "portrait/drawing.hpp"
#include "portrait/limbs.hpp"

namespace {

// A frame along a wing: `along` and `behind` in thousandths of its span.
struct wing_frame {
    // Where the wing meets the body: at(0, 0).
    point root;
    point along;   // unit vector from root to tip
    point behind;  // unit vector towards the trailing edge
    // The wing's length, by which at() scales its thousandths.
    int span = 0;

    // Shares are in thousandths of span, truncated. With span 400, at(500, -100) lies 200 along
    // from the root and 40 ahead of the leading line, since a negative share goes away from the
    // trailing edge.
    point at(int along_share, int behind_share) const {
        return root + scaled(along, span * along_share / 1000, unit) +
               scaled(behind, span * behind_share / 1000, unit);
    }
};

// behind is the quarter turn of along, flipped when needed so that it ends with y > 0, or y == 0
// and x >= 0. The trailing edge thus points down the picture, SVG's y growing downward, whichever
// way the wing is raised.
wing_frame frame_of(const wing_plan& wing) {
    wing_frame frame;
    frame.root = wing.root;
    frame.along = direction(wing.angle);
    // the trailing edge lies towards the ground for a wing raised up
    const point turn = quarter_turn(frame.along);
    frame.behind = turn.y < 0 || (turn.y == 0 && turn.x < 0) ? point{-turn.x, -turn.y} : turn;
    frame.span = wing.span;
    return frame;
}

// Leaves the d attribute open. The caller writes path commands and then closes the element with
// close_painted, so these calls must come in that order.
void open_marked(portrait_drawing& drawing, std::string_view mark) {
    put_text(drawing.svg, "<path class=\"");
    put_text(drawing.svg, mark);
    put_text(drawing.svg, "\" d=\"");
}

// An empty opacity writes no fill-opacity, leaving the fill opaque; every shape so closed gets the
// outline colour and stroke.
void close_painted(portrait_drawing& drawing, colour fill, std::string_view opacity) {
    svg_out& svg = drawing.svg;
    put_text(svg, "\"");
    put_attribute(svg, "fill", fill);
    if (!opacity.empty()) {
        put_text(svg, " fill-opacity=\"");
        put_text(svg, opacity);
        put_text(svg, "\"");
    }
    put_attribute(svg, "stroke", drawing.colours.outline);
    put_attribute(svg, "stroke-width", drawing.stroke);
    put_text(svg, " stroke-linejoin=\"round\"/>");
}

// Ends a plain "<path d=\"" as unfilled strokes with round caps, for feather shafts, fingers,
// veins and fin rays.
void put_lines(portrait_drawing& drawing, colour ink, int width) {
    svg_out& svg = drawing.svg;
    put_text(svg, "\" fill=\"none\"");
    put_attribute(svg, "stroke", ink);
    put_attribute(svg, "stroke-width", width);
    put_text(svg, " stroke-linecap=\"round\"/>");
}

// A bird's wing: a broad leading edge and a trailing edge of long flight feathers.
void draw_feathered_wing(portrait_drawing& drawing, const wing_frame& wing, colour fill) {
    svg_out& svg = drawing.svg;
    open_marked(drawing, "wing");
    move_to(svg, wing.at(0, 0));
    // The leading edge bows forward, 140 thousandths ahead of the line, on its way to the tip.
    quad_to(svg, wing.at(420, -140), wing.at(1000, 40));
    // Feather tips run from near the wingtip back towards the root, as (along, behind)
    // thousandths. Each scallop between two tips bulges behind by span / 22, so 20 units for a
    // span of 440.
    constexpr std::array<std::array<int, 2>, 7> feathers{
        {{900, 200}, {790, 320}, {660, 390}, {520, 420}, {380, 400}, {230, 350}, {60, 260}}};
    point last = wing.at(1000, 40);
    for (const auto& tip : feathers) {
        const point next = wing.at(tip[0], tip[1]);
        quad_to(svg, between(last, next, 1, 2) + scaled(wing.behind, wing.span / 22, unit), next);
        last = next;
    }
    put_text(svg, "Z");
    close_painted(drawing, fill, {});
    put_text(svg, "<path d=\"");
    for (const auto& tip : feathers) {
        // Each shaft starts at two thirds of its tip's along share and a quarter of its behind
        // share. The tip (900, 200) gets a shaft from (600, 50).
        move_to(svg, wing.at(tip[0] * 2 / 3, tip[1] / 4));
        line_to(svg, wing.at(tip[0], tip[1]));
    }
    // Half the outline stroke, but never under 2.
    put_lines(drawing, darker(fill, 30), std::max(drawing.stroke / 2, 2));
}

// A bat's wing: skin stretched over long fingers, scalloped between their tips.
void draw_membrane_wing(portrait_drawing& drawing, const wing_frame& wing, colour fill) {
    svg_out& svg = drawing.svg;
    // The wrist sits ahead of the leading line, giving the wing its bent arm.
    const point wrist = wing.at(480, -90);
    constexpr std::array<std::array<int, 2>, 3> fingers{{{1000, 30}, {820, 400}, {540, 560}}};
    open_marked(drawing, "wing");
    move_to(svg, wing.at(0, 0));
    line_to(svg, wrist);
    point last = wing.at(fingers[0][0], fingers[0][1]);
    line_to(svg, last);
    // k runs one past the last finger, so the final scallop closes from the last fingertip to (60,
    // 380) near the root. Each scallop's control point is pulled span / 9 back towards the wrist,
    // which curves the skin inward between fingers.
    for (std::size_t k = 1; k <= fingers.size(); ++k) {
        const point next =
            k < fingers.size() ? wing.at(fingers[k][0], fingers[k][1]) : wing.at(60, 380);
        quad_to(svg,
                between(last, next, 1, 2) +
                    scaled(normalised(between(last, next, 1, 2) - wrist), -wing.span / 9, unit),
                next);
        last = next;
    }
    put_text(svg, "Z");
    close_painted(drawing, fill, ".92");
    put_text(svg, "<path d=\"");
    move_to(svg, wing.at(0, 0));
    line_to(svg, wrist);
    // Bones: the arm from root to wrist, then one finger from the wrist to each tip.
    for (const auto& tip : fingers) {
        move_to(svg, wrist);
        line_to(svg, wing.at(tip[0], tip[1]));
    }
    put_lines(drawing, drawing.colours.outline, drawing.stroke);
}

// An insect's wings: two clear blades with their veins.
void draw_insect_wings(portrait_drawing& drawing, const wing_frame& wing) {
    svg_out& svg = drawing.svg;
    open_marked(drawing, "wing");
    // Two blades, the second set 180 thousandths behind the first. Each bows forward to its tip
    // and returns by a fuller trailing side to (0, lean 40) near the root.
    for (const int lean : {0, 180}) {
        const point tip = wing.at(1000, lean);
        const point side = wing.at(500, lean + 160);
        move_to(svg, wing.at(0, 0));
        quad_to(svg, wing.at(500, lean - 120), tip);
        quad_to(svg, side, wing.at(0, 40));
        put_text(svg, "Z");
    }
    // A fixed pale fill at .6 opacity whatever the body's colours, so insect wings stay
    // see-through.
    close_painted(drawing, {214, 230, 236}, ".6");
    put_text(svg, "<path d=\"");
    for (const int lean : {0, 180}) {
        move_to(svg, wing.at(0, 0));
        quad_to(svg, wing.at(500, lean), wing.at(960, lean));
        // One cross vein per blade, from near the root's middle out towards the trailing side.
        move_to(svg, wing.at(300, lean / 2 + 20));
        line_to(svg, wing.at(700, lean + 90));
    }
    put_lines(drawing, drawing.colours.outline, std::max(drawing.stroke / 2, 2));
}

// Requires plan.tail to index a part; draw_body_weapons checks tail >= 0 before either tail
// weapon.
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
    const int size = percent(plan.girth, 42);
    const int angle = tail_angle(plan);
    // a bony mace: a ring of blunt spikes
    open_marked(drawing, "weapon tail");
    // Twelve corners, 30 degrees apart, go once round the tail tip, starting on the tail's own
    // angle. Even corners reach 8/5 of size: with girth 100, size is 42 and spikes reach 67. Six
    // spikes alternate with six notches.
    for (int k = 0; k < 12; ++k) {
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
    const int size = percent(plan.girth, 70);
    const int angle = tail_angle(plan);
    open_marked(drawing, "weapon stinger");
    // Starts 20 degrees off the tail's angle, with its length set at 70 percent of girth.
    put_tube(svg, curling_tube(tip, angle - 20, -70, size, percent(size, 30), 1, 4));
    close_painted(drawing, drawing.colours.horn, {});
}

// Spikes standing along the top of the torso: barbs or quills.
void draw_spikes(portrait_drawing& drawing, std::string_view mark, colour fill, int count) {
    const portrait_plan& plan = drawing.plan;
    svg_out& svg = drawing.svg;
    // Part 0 is taken to be the torso; its back is drawn through three points raised to nearly its
    // top edge, y shrinking upward.
    const tube& torso = plan.parts[0].shape;
    const point rear = torso.nodes[0].at - point{0, torso.nodes[0].half_width * 4 / 5};
    const point front = tube_end(torso) - point{0, torso.nodes[torso.count - 1].half_width * 4 / 5};
    const point middle = torso.nodes[torso.count / 2].at -
                         point{0, torso.nodes[torso.count / 2].half_width * 9 / 10};
    const int length = percent(plan.girth, 55);
    const int back_angle = angle_of(rear, front);
    open_marked(drawing, mark);
    for (int k = 0; k < count; ++k) {
        // Spreads spike bases from 10 to 90 percent along the back. count must be above 1, since
        // it divides by count - 1. Nine quills step by 10; six barbs sit at 10, 26, 42, 58, 74 and
        // 90.
        const int share = 10 + 80 * k / (count - 1);
        // The back is two straight stretches bent at the middle. Share 42 lies 84 percent of the
        // way from rear to middle; share 58 lies 16 percent of the way from middle to front.
        const point base = share < 50 ? between(rear, middle, share * 2, 100)
                                      : between(middle, front, share * 2 - 100, 100);
        // Each spike has a base 2 × length / 5 wide across the back line and a point length away,
        // 120 degrees off the back's direction, so spikes lean instead of standing upright.
        const point left = polar(base, length / 5, back_angle + 180);
        const point right = polar(base, length / 5, back_angle);
        move_to(svg, left);
        line_to(svg, polar(base, length, back_angle - 120));
        line_to(svg, right);
        put_text(svg, "Z");
    }
    close_painted(drawing, fill, {});
}

bool poison_barbs(const creature_data_type& creature) {
    // Either poison entry puts barbs on the back.
    return has_poison(creature, "Poison barbs") ||
           has_poison(creature, "Poison barbs (skin agent)");
}

}  // namespace

// Called once per depth layer, and each wing is drawn in its own layer alone. The first covering
// picks the wing: feathered makes a bird's, shelled an insect's, which ignores fill, and anything
// else a bat's, 10 darker.
void draw_wings(portrait_drawing& drawing, depth layer) {
    const portrait_plan& plan = drawing.plan;
    const colour fill =
        layer == depth::far ? drawing.colours.far_body : lighter(drawing.colours.body, 8);
    for (int k = 0; k < plan.wing_count; ++k) {
        const wing_plan& wing = plan.wings[k];
        if (wing.layer != layer) continue;
        const wing_frame frame = frame_of(wing);
        if (is_feathered(drawing.covering.first)) {
            draw_feathered_wing(drawing, frame, fill);
        } else if (is_shelled(drawing.covering.first)) {
            draw_insect_wings(drawing, frame);
        } else {
            draw_membrane_wing(drawing, frame, darker(fill, 10));
        }
    }
}

// Called per layer like draw_wings. A web is bowed between each pair of corners, the last wrapping
// round to corner 0. Each edge is pulled 35 percent of the way towards the middle.
void draw_membranes(portrait_drawing& drawing, depth layer) {
    const portrait_plan& plan = drawing.plan;
    svg_out& svg = drawing.svg;
    for (int k = 0; k < plan.membrane_count; ++k) {
        const membrane_plan& membrane = plan.membranes[k];
        if (membrane.layer != layer) continue;
        open_marked(drawing, "membrane");
        move_to(svg, membrane.corners[0]);
        if (membrane.web) {
            for (int c = 1; c <= membrane.count; ++c) {
                const point from = membrane.corners[c - 1];
                const point to = membrane.corners[c % membrane.count];
                quad_to(svg, between(between(from, to, 1, 2), membrane.middle, 35, 100), to);
            }
        } else {
            // A membrane that is not a web needs at least three corners, since its sag uses
            // corners 1 and 2.
            for (int c = 1; c < membrane.count; ++c) line_to(svg, membrane.corners[c]);
            // the free edge sags a little between the last corner and the first
            const point first = membrane.corners[0];
            const point last = membrane.corners[membrane.count - 1];
            const point middle = between(membrane.corners[1], membrane.corners[2], 1, 2);
            // The control point is pulled 30 percent of the way from the free edge's midpoint
            // towards the midpoint of corners 1 and 2.
            quad_to(svg, between(between(last, first, 1, 2), middle, 30, 100), first);
        }
        put_text(svg, "Z");
        const colour fill =
            layer == depth::far ? drawing.colours.far_body : lighter(drawing.colours.body, 12);
        close_painted(drawing, fill, ".85");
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
        // The leading edge bulges a sixth of the front-to-tip distance in the direction from back
        // to tip. The trailing edge's control sits at its midpoint, so that edge is drawn
        // straight.
        quad_to(svg,
                between(fin.front, fin.tip, 1, 2) +
                    scaled(normalised(fin.tip - fin.back), distance(fin.front, fin.tip) / 6, unit),
                fin.tip);
        quad_to(svg, between(fin.tip, fin.back, 1, 2), fin.back);
        put_text(svg, "Z");
        close_painted(drawing, fill, ".95");
        put_text(svg, "<path d=\"");
        // Three rays start at the quarter points between front and back and run four fifths of the
        // way to the tip.
        for (int ray = 1; ray <= 3; ++ray) {
            move_to(svg, between(fin.front, fin.back, ray, 4));
            line_to(svg, between(between(fin.front, fin.back, ray, 4), fin.tip, 4, 5));
        }
        put_lines(drawing, darker(fill, 30), std::max(drawing.stroke / 2, 2));
    }
}

// Tail weapons need a tail, and a club and a stinger can both be drawn. Quills follow the first
// covering and barbs follow poison, independently: nine quills and six barbs.
void draw_body_weapons(portrait_drawing& drawing) {
    const creature_data_type& creature = drawing.creature;
    const portrait_plan& plan = drawing.plan;
    if (plan.tail >= 0) {
        if (has_weapon(creature, "Smashing Tail")) draw_club(drawing);
        if (has_poison(creature, "Stinger")) draw_stinger(drawing);
    }
    if (drawing.covering.first == covering::quills) {
        draw_spikes(drawing, "quills", lighter(drawing.colours.body, 30), 9);
    }
    if (poison_barbs(creature)) draw_spikes(drawing, "weapon barbs", drawing.colours.horn, 6);
}
