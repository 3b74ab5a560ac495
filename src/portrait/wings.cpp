/*
 * Lays out and draws a pair of wings. add_wings records two wing plans, one far and one front.
 * They are rooted above the torso or, for a radially symmetric body, above the dome. draw_wings is
 * then called once per depth layer and draws only that layer's wings. Each plan becomes a
 * wing_frame, and every shape is placed in thousandths of the span, so one set of shares fits any
 * size and angle.
 */
#include "portrait/wings.hpp"

#include <algorithm>
#include <array>

#include "portrait/marked_paths.hpp"
#include "portrait/skin_patterns.hpp"

namespace {

// A frame along a wing: `along` and `behind` in thousandths of its span.
struct wing_frame {
    point root;
    point along;   // unit vector from root to tip
    point behind;  // unit vector towards the trailing edge
    int span = 0;

    // Example: with span 400, at(500, -120) lies 200 along the wing and 48 towards its leading
    // side. Integer division truncates, so with span 400 a share of 2 moves nothing.
    point at(int along_share, int behind_share) const {
        return root + scaled(along, span * along_share / 1000, unit) +
               scaled(behind, span * behind_share / 1000, unit);
    }
};

wing_frame frame_of(const wing_plan& wing) {
    wing_frame frame;
    frame.root = wing.root;
    frame.along = direction(wing.angle);
    // the trailing edge lies towards the ground for a wing raised up
    const point turn = quarter_turn(frame.along);
    // Of the two perpendiculars, this keeps the one with positive y, which points down the
    // drawing. For a level wing, where y is 0, it keeps the one with positive x.
    frame.behind = turn.y < 0 || (turn.y == 0 && turn.x < 0) ? point{-turn.x, -turn.y} : turn;
    frame.span = wing.span;
    return frame;
}

// A bird's wing: a broad leading edge and a trailing edge of long flight feathers.
void draw_feathered_wing(portrait_drawing& drawing, const wing_frame& wing, colour fill) {
    svg_out& svg = drawing.svg;
    open_marked(drawing, "wing");
    move_to(svg, wing.at(0, 0));
    quad_to(svg, wing.at(420, -140), wing.at(1000, 40));
    constexpr std::array<std::array<int, 2>, 7> feathers{
        {{900, 200}, {790, 320}, {660, 390}, {520, 420}, {380, 400}, {230, 350}, {60, 260}}};
    point last = wing.at(1000, 40);
    for (const auto& tip : feathers) {
        const point next = wing.at(tip[0], tip[1]);
        // Each feather edge runs from the previous tip to the next, bending through its midpoint
        // pushed span/22 behind, so the trailing edge is a row of rounded bulges. The Z then
        // closes from the last tip back to the root.
        quad_to(svg, between(last, next, 1, 2) + scaled(wing.behind, wing.span / 22, unit), next);
        last = next;
    }
    put_text(svg, "Z");
    close_painted(drawing, fill, {});
    put_text(svg, "<path d=\"");
    for (const auto& tip : feathers) {
        // Each shaft starts two thirds of the way out and a quarter as far behind as its tip: tip
        // {900, 200} starts from {600, 50}.
        move_to(svg, wing.at(tip[0] * 2 / 3, tip[1] / 4));
        line_to(svg, wing.at(tip[0], tip[1]));
    }
    close_lines(drawing, darker(fill, 30), std::max(drawing.stroke / 2, 2));
}

// A bat's wing: skin stretched over long fingers, scalloped between their tips.
void draw_membrane_wing(portrait_drawing& drawing, const wing_frame& wing, colour fill) {
    svg_out& svg = drawing.svg;
    const point wrist = wing.at(480, -90);
    constexpr std::array<std::array<int, 2>, 3> fingers{{{1000, 30}, {820, 400}, {540, 560}}};
    open_marked(drawing, "wing");
    move_to(svg, wing.at(0, 0));
    line_to(svg, wrist);
    point last = wing.at(fingers[0][0], fingers[0][1]);
    line_to(svg, last);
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
    for (const auto& tip : fingers) {
        move_to(svg, wrist);
        line_to(svg, wing.at(tip[0], tip[1]));
    }
    close_lines(drawing, drawing.colours.outline, drawing.stroke);
}

// An insect's wings: two clear blades with their veins.
void draw_insect_wings(portrait_drawing& drawing, const wing_frame& wing) {
    svg_out& svg = drawing.svg;
    open_marked(drawing, "wing");
    // The second blade sits 180 thousandths further behind. Each blade bows ahead of its line on
    // the way out and behind it on the way back.
    for (const int lean : {0, 180}) {
        const point tip = wing.at(1000, lean);
        const point side = wing.at(500, lean + 160);
        move_to(svg, wing.at(0, 0));
        quad_to(svg, wing.at(500, lean - 120), tip);
        quad_to(svg, side, wing.at(0, 40));
        put_text(svg, "Z");
    }
    close_painted(drawing, {214, 230, 236}, ".6");
    put_text(svg, "<path d=\"");
    for (const int lean : {0, 180}) {
        move_to(svg, wing.at(0, 0));
        quad_to(svg, wing.at(500, lean), wing.at(960, lean));
        move_to(svg, wing.at(300, lean / 2 + 20));
        line_to(svg, wing.at(700, lean + 90));
    }
    close_lines(drawing, drawing.colours.outline, std::max(drawing.stroke / 2, 2));
}

}  // namespace

void add_wings(layout_context& context) {
    portrait_plan& plan = context.plan;
    const int span = percent(context.size, 80);
    if (context.traits.symmetry == symmetry_type::radial) {
        // A radial body has no torso, so both wings rise from half the dome's radius above its
        // centre. Their angles are 70 degrees either side of 270.
        const point root = plan.dome_centre - point{0, percent(plan.dome_radius, 50)};
        add_wing(plan, {root, span, 200, depth::far});
        add_wing(plan, {root, span, 340, depth::front});
        return;
    }
    const tube& torso = torso_of(plan);
    // With 7 nodes, middle is 3, so the root lies halfway between the points above nodes 3 and 6.
    const int middle = torso.count / 2;
    const point root =
        between(above_torso(plan, middle, 60), above_torso(plan, torso.count - 1, 60), 1, 2);
    // raised behind the body, the near one spread towards the viewer
    add_wing(plan, {root, span, 240, depth::far});
    add_wing(plan, {root, span, 200, depth::front});
}

void draw_wings(portrait_drawing& drawing, depth layer) {
    const portrait_plan& plan = drawing.plan;
    const colour fill =
        layer == depth::far ? drawing.colours.far_body : lighter(drawing.colours.body, 8);
    const covering kind = drawing.traits.covering.first;
    for (int k = 0; k < plan.wing_count; ++k) {
        const wing_plan& wing = plan.wings[k];
        if (wing.layer != layer) continue;
        const wing_frame frame = frame_of(wing);
        if (is_feathered(kind)) {
            draw_feathered_wing(drawing, frame, fill);
        } else if (is_shelled(kind)) {
            draw_insect_wings(drawing, frame);
        } else {
            // The membrane takes the fill 10 darker. Insect wings ignore the fill and use their
            // own pale colour.
            draw_membrane_wing(drawing, frame, darker(fill, 10));
        }
    }
}
