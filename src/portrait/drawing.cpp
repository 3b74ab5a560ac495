/*
 * Writes each depth layer's body parts and limbs as one SVG group; draw_species then paints the
 * species back to front, referring to those groups and drawing wings, membranes, fins, limb ends,
 * weapons, face and fringe between them. put_part_groups has to run before draw_species, since
 * draw_group only emits <use> references to the group ids. The lookups near the end report whether
 * a layer holds anything and whether a creature lists a given natural weapon or poison.
 */
#include "portrait/drawing.hpp"

// Any depth other than far or body maps to the front group's id.
std::string_view group_of(depth layer) {
    switch (layer) {
        case depth::far:
            return portrait_ids::far_side;
        case depth::body:
            return portrait_ids::body;
        case depth::front:
            break;
    }
    return portrait_ids::front;
}

namespace {

std::string_view mark_of(limb_role role) {
    switch (role) {
        case limb_role::walking:
            return "limb walking";
        case limb_role::handling:
            return "limb handling";
        case limb_role::extra:
            break;
    }
    return "limb extra";
}

// An empty mark leaves out the class attribute; body parts are written that way.
void put_tube_element(portrait_drawing& drawing, const tube& shape, std::string_view mark) {
    svg_out& svg = drawing.svg;
    put_text(svg, "<path");
    if (!mark.empty()) {
        put_text(svg, " class=\"");
        put_text(svg, mark);
        put_text(svg, "\"");
    }
    put_text(svg, " d=\"");
    put_tube(svg, shape);
    put_text(svg, "\"/>");
}

void put_group(portrait_drawing& drawing, depth layer) {
    svg_out& svg = drawing.svg;
    const portrait_plan& plan = drawing.plan;
    put_text(svg, "<g");
    put_id(svg, group_of(layer));
    put_text(svg, ">");
    // Parts are written before limbs, so in each use of the group a limb paints over any part it
    // crosses.
    for (int k = 0; k < plan.part_count; ++k) {
        if (plan.parts[k].layer == layer) put_tube_element(drawing, plan.parts[k].shape, {});
    }
    for (int k = 0; k < plan.limb_count; ++k) {
        const limb_part& limb = plan.limbs[k];
        if (limb.layer == layer) put_tube_element(drawing, limb.shape, mark_of(limb.role));
    }
    put_text(svg, "</g>");
}

void use_filled(portrait_drawing& drawing, std::string_view group, colour fill) {
    open_use(drawing.svg, group);
    put_attribute(drawing.svg, "fill", fill);
    put_text(drawing.svg, "/>");
}

void use_patterned(portrait_drawing& drawing, std::string_view group, std::string_view pattern) {
    open_use(drawing.svg, group);
    put_text(drawing.svg, " fill=\"");
    put_url(drawing.svg, pattern);
    put_text(drawing.svg, "\"/>");
}

// The outline of a group: a stroke twice the outline's width, whose inner half the fill covers.
void use_outlined(portrait_drawing& drawing, std::string_view group) {
    open_use(drawing.svg, group);
    put_text(drawing.svg, " fill=\"none\"");
    put_attribute(drawing.svg, "stroke", drawing.colours.outline);
    put_attribute(drawing.svg, "stroke-width", 2 * drawing.stroke);
    put_text(drawing.svg, " stroke-linejoin=\"round\"/>");
}

// The covering over a group: its texture, a second covering over the front half, blotches.
void use_covering(portrait_drawing& drawing, std::string_view group) {
    const skin& covering = drawing.covering;
    if (has_pattern(covering.first)) use_patterned(drawing, group, portrait_ids::texture);
    if (covering.combined) {
        svg_out& svg = drawing.svg;
        open_use(svg, group);
        put_attribute(svg, "fill", drawing.colours.second);
        put_text(svg, " mask=\"");
        put_url(svg, portrait_ids::front_half);
        put_text(svg, "\"/>");
        // The second texture is drawn only when the second covering has a pattern, and it shares
        // the front-half mask.
        if (has_pattern(covering.second)) {
            open_use(svg, group);
            put_text(svg, " fill=\"");
            put_url(svg, portrait_ids::second_texture);
            put_text(svg, "\" mask=\"");
            put_url(svg, portrait_ids::front_half);
            put_text(svg, "\"/>");
        }
    }
    if (covering.chameleon) use_patterned(drawing, group, portrait_ids::blotches);
}

void draw_group(portrait_drawing& drawing, depth layer) {
    // No group was written for an empty layer, so there is nothing to refer to.
    if (!has_layer(drawing.plan, layer)) return;
    const std::string_view group = group_of(layer);
    // The outline goes first so that the fill covers its inner half; the far layer is filled in
    // far_body and gets no covering or shade.
    use_outlined(drawing, group);
    if (layer == depth::far) {
        use_filled(drawing, group, drawing.colours.far_body);
        return;
    }
    use_filled(drawing, group, drawing.colours.body);
    use_covering(drawing, group);
    use_patterned(drawing, group, portrait_ids::shade);
}

// "Many" extra limbs: a fringe of fine strands.
void draw_fringe(portrait_drawing& drawing) {
    const portrait_plan& plan = drawing.plan;
    if (plan.fringe_count == 0) return;
    svg_out& svg = drawing.svg;
    put_text(svg, "<path class=\"fringe\" d=\"");
    const int length = plan.fringe_length;
    for (int k = 0; k < plan.fringe_count; ++k) {
        const point root = plan.fringe[k];
        // Sway cycles with k % 3 through -length/4, 0 and +length/4; with length 40, strands 0, 1
        // and 2 sway -10, 0 and 10.
        const int sway = (k % 3 - 1) * length / 4;
        move_to(svg, root);
        // The control point sits halfway down, pushed sideways by sway; the tip swings back by
        // half the sway the other way, and odd strands end a fifth shorter. With length 40 the tip
        // of strand 0 lands at root + (5, 40) and that of strand 1 at root + (0, 32).
        quad_to(svg, root + point{sway, length / 2},
                root + point{-sway / 2, length - (k % 2) * length / 5});
    }
    // Every strand is a subpath of one path, which is stroked in the outline colour and never
    // filled.
    put_text(svg, "\" fill=\"none\"");
    put_attribute(svg, "stroke", drawing.colours.outline);
    put_attribute(svg, "stroke-width", drawing.stroke);
    put_text(svg, " stroke-linecap=\"round\"/>");
}

}  // namespace

bool has_layer(const portrait_plan& plan, depth layer) {
    // Parts are scanned before limbs; a plan with no parts and no limbs has no layer.
    for (int k = 0; k < plan.part_count; ++k) {
        if (plan.parts[k].layer == layer) return true;
    }
    for (int k = 0; k < plan.limb_count; ++k) {
        if (plan.limbs[k].layer == layer) return true;
    }
    return false;
}

bool has_weapon(const creature_data_type& creature, std::string_view weapon) {
    // Entries are compared as whole strings, so a weapon name must match exactly.
    for (const std::string_view entry : creature.natural_weapons) {
        if (entry == weapon) return true;
    }
    return false;
}

bool has_poison(const creature_data_type& creature, std::string_view poison) {
    for (const std::string_view entry : creature.natural_poisons) {
        if (entry == poison) return true;
    }
    return false;
}

void put_part_groups(portrait_drawing& drawing) {
    for (const depth layer : {depth::far, depth::body, depth::front}) {
        if (has_layer(drawing.plan, layer)) put_group(drawing, layer);
    }
}

void draw_species(portrait_drawing& drawing) {
    // Far-side wings, membranes and fins come before the far body, so the body paints over them
    // where they meet.
    draw_wings(drawing, depth::far);
    draw_membranes(drawing, depth::far);
    draw_fins(drawing, depth::far);
    draw_group(drawing, depth::far);
    draw_limb_ends(drawing, depth::far);
    draw_fins(drawing, depth::body);
    draw_group(drawing, depth::body);
    draw_limb_ends(drawing, depth::body);
    // Body weapons are drawn over the body layer but under the front layer.
    draw_body_weapons(drawing);
    // a radial species' face is on its crown, which the limbs in front of it may cross
    const bool crowned = !drawing.plan.head.present;
    if (!crowned) draw_face(drawing);
    // The fringe is drawn before the front layer, so front-side limbs cover it where they cross.
    draw_fringe(drawing);
    draw_group(drawing, depth::front);
    draw_limb_ends(drawing, depth::front);
    if (crowned) draw_face(drawing);
    // Front membranes, fins and wings come last, over everything else.
    draw_membranes(drawing, depth::front);
    draw_fins(drawing, depth::front);
    draw_wings(drawing, depth::front);
}
