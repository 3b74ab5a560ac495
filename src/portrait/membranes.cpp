/*
 * Plans the skin membranes of a body as corner points in the plan, and later draws each one as a
 * filled path in its layer. add_membranes needs the limbs already in the plan, because the corners
 * are taken from their roots and ends.
 */
#include "portrait/membranes.hpp"

#include "portrait/marked_paths.hpp"

namespace {

void add_limb_membrane(portrait_plan& plan, const limb_part& front, const limb_part& rear,
                       depth layer) {
    // The corners run from the front limb's tip to its root, then along the body to the rear root
    // and out to the rear tip. The free edge closes from the rear tip back to the front tip.
    membrane_plan& membrane = add_membrane(plan, layer);
    membrane.corners[0] = tube_end(front.shape);
    membrane.corners[1] = front.shape.nodes[0].at;
    membrane.corners[2] = rear.shape.nodes[0].at;
    membrane.corners[3] = tube_end(rear.shape);
    membrane.count = 4;
}

// Flaps along the flanks of a body with too few limbs to stretch a membrane between.
void add_flank_flaps(portrait_plan& plan) {
    const tube& torso = torso_of(plan);
    const tube_node& front = torso.nodes[torso.count - 1];
    const tube_node& rear = torso.nodes[0];
    membrane_plan& membrane = add_membrane(plan, depth::front);
    membrane.corners[0] = front.at;
    // Each lower corner hangs two half widths below the torso's centre line, one below its
    // underside, and sits a half width in from the end node.
    membrane.corners[1] = front.at + point{-front.half_width, front.half_width * 2};
    membrane.corners[2] = rear.at + point{rear.half_width, rear.half_width * 2};
    membrane.corners[3] = rear.at;
    membrane.count = 4;
}

// A web between the ends of a radial body's limbs, all round it: at most as many limbs as it
// has corners.
void add_web(portrait_plan& plan) {
    membrane_plan& membrane = add_membrane(plan, depth::far);
    membrane.web = true;
    membrane.middle = plan.dome_centre;
    const int corners = static_cast<int>(membrane.corners.size());
    // Extra limbs get no corner, and limbs beyond the corners' capacity are left out.
    for (int k = 0; k < plan.limb_count && membrane.count < corners; ++k) {
        if (plan.limbs[k].role == limb_role::extra) continue;
        membrane.corners[membrane.count++] = tube_end(plan.limbs[k].shape);
    }
}

}  // namespace

void add_membranes(layout_context& context) {
    portrait_plan& plan = context.plan;
    if (context.traits.symmetry == symmetry_type::radial && context.traits.limbs >= 3) {
        add_web(plan);
        return;
    }
    for (const depth layer : {depth::far, depth::body}) {
        // In the body pass the handling limb is looked for in the front layer, and the membrane
        // goes there as well.
        const limb_part* front = end_limb(plan, limb_role::handling,
                                          layer == depth::body ? depth::front : depth::far, true);
        if (front == nullptr) front = end_limb(plan, limb_role::walking, layer, true);
        const limb_part* rear = end_limb(plan, limb_role::walking, layer, false);
        // A limb found as both front and rear would give a membrane with no width, so none is
        // added.
        if (front != nullptr && rear != nullptr && front != rear) {
            add_limb_membrane(plan, *front, *rear,
                              layer == depth::body ? depth::front : depth::far);
        }
    }
    if (plan.membrane_count == 0) add_flank_flaps(plan);
}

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
                // The control point lies 35 percent of the way from the edge's midpoint to the
                // middle, so each edge bows inward. c % count brings the last edge back to the
                // first corner.
                quad_to(svg, between(between(from, to, 1, 2), membrane.middle, 35, 100), to);
            }
        } else {
            for (int c = 1; c < membrane.count; ++c) line_to(svg, membrane.corners[c]);
            // the free edge sags a little between the last corner and the first
            const point first = membrane.corners[0];
            const point last = membrane.corners[membrane.count - 1];
            // The free edge's control point is pulled towards the middle of the edge from corner 1
            // to corner 2, which is the body's side.
            const point middle = between(membrane.corners[1], membrane.corners[2], 1, 2);
            quad_to(svg, between(between(last, first, 1, 2), middle, 30, 100), first);
        }
        put_text(svg, "Z");
        const colour fill =
            layer == depth::far ? drawing.colours.far_body : lighter(drawing.colours.body, 12);
        close_painted(drawing, fill, ".85");
    }
}
