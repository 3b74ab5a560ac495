/*
 * Writes each depth layer's body parts and limbs as one SVG group with an id, then paints that
 * group several times through <use> references so that its tubes read as one shape.
 * put_part_groups must write the groups before draw_body_layer refers to them, and both take the
 * id from group_of, so the two agree. A layer with no part or limb gets neither a group nor a
 * drawing, because both calls check has_layer. Each <use> paints over the ones before it, so the
 * order of calls in draw_body_layer decides what covers what.
 */
#include "portrait/body_layers.hpp"

#include "portrait/ids.hpp"
#include "portrait/markings.hpp"
#include "portrait/skin_patterns.hpp"
#include "portrait/smooth_paths.hpp"

// Any depth other than far or body, front included, maps to the front group's id.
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

// The class strings tell the limb roles apart in the output; extra is also the fallback for any
// other role.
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

// An empty mark leaves out the class attribute, which is how body parts, passed {}, stay
// unclassed.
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
    // Parts are written before limbs, so in every use of the group a limb paints over any part it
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

// The outline of a group: a stroke twice the outline's width, whose inner half the fill covers;
// heavier for a thick hide or a shell.
void use_outlined(portrait_drawing& drawing, std::string_view group) {
    const covering_edge edge = edge_of(drawing.traits.covering.first);
    open_use(drawing.svg, group);
    put_text(drawing.svg, " fill=\"none\"");
    put_attribute(drawing.svg, "stroke", drawing.colours.outline);
    put_attribute(drawing.svg, "stroke-width", percent(2 * drawing.stroke, edge.outline));
    put_text(drawing.svg, " stroke-linejoin=\"round\"/>");
}

// A row of round dots along the edge of a group, `radius` wide, `spacing` apart.
void use_dotted(portrait_drawing& drawing, std::string_view group, colour ink, int radius,
                int spacing) {
    svg_out& svg = drawing.svg;
    open_use(svg, group);
    put_text(svg, " fill=\"none\"");
    put_attribute(svg, "stroke", ink);
    put_attribute(svg, "stroke-width", 2 * radius);
    // Zero-length dashes with round caps become dots as wide as the stroke: each dot is 2 * radius
    // across and one falls every spacing units; radius 5 and spacing 20 give dots 10 across, 20
    // apart.
    put_text(svg, " stroke-linecap=\"round\" stroke-dasharray=\"0 ");
    put_number(svg, spacing);
    put_text(svg, "\"/>");
}

// A furry edge: round tufts along the outline, each outlined, which the fill then covers inside.
void use_tufted(portrait_drawing& drawing, std::string_view group, colour fill) {
    const covering_edge edge = edge_of(drawing.traits.covering.first);
    // A covering edge with no tuft size draws neither pass.
    if (edge.tuft == 0) return;
    // The outline-coloured dots are stroke wider in radius than the fill-coloured dots laid over
    // them, leaving a ring; with tuft 6 and stroke 8 that is radius 14 under radius 6.
    use_dotted(drawing, group, drawing.colours.outline, edge.tuft + drawing.stroke, edge.spacing);
    use_dotted(drawing, group, fill, edge.tuft, edge.spacing);
}

// The covering over a group: the coat's markings, its texture, a second covering over the front
// half, blotches.
void use_covering(portrait_drawing& drawing, std::string_view group) {
    const skin& covering = drawing.traits.covering;
    if (has_markings(drawing)) use_patterned(drawing, group, portrait_ids::markings);
    if (has_pattern(covering.first)) use_patterned(drawing, group, portrait_ids::texture);
    // The second colour, and the second texture when the second covering has a pattern, are
    // painted only where the front-half mask lets them through.
    if (covering.combined) {
        svg_out& svg = drawing.svg;
        open_use(svg, group);
        put_attribute(svg, "fill", drawing.colours.second);
        put_text(svg, " mask=\"");
        put_url(svg, portrait_ids::front_half);
        put_text(svg, "\"/>");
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

}  // namespace

void put_part_groups(portrait_drawing& drawing) {
    for (const depth layer : {depth::far, depth::body, depth::front}) {
        if (has_layer(drawing.plan, layer)) put_group(drawing, layer);
    }
}

void draw_body_layer(portrait_drawing& drawing, depth layer) {
    // This is the same check as put_part_groups, so no <use> points at a group that was never
    // written.
    if (!has_layer(drawing.plan, layer)) return;
    const std::string_view group = group_of(layer);
    const colour fill = layer == depth::far ? drawing.colours.far_body : drawing.colours.body;
    // The order is outline, tufts, then fill, so the fill covers the inner half of the doubled
    // stroke and the middle of each tuft. The far layer stops after its fill in the far_body
    // colour, with no covering or shade.
    use_outlined(drawing, group);
    use_tufted(drawing, group, fill);
    use_filled(drawing, group, fill);
    if (layer == depth::far) return;
    use_covering(drawing, group);
    use_patterned(drawing, group, portrait_ids::shade);
}
