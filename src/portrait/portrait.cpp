/*
 * Writes one species' portrait as an SVG image. The steps run in a set order. The traits are read
 * from the record. One dice stream seeded from the seed lays out the plan, then picks the palette,
 * then the backdrop's details. Reordering these calls changes the picture a seed gives. The plan's
 * bounds decide where the species is placed over the habitat's ground line. The definitions go out
 * before anything that refers to them by id. Every id carries a prefix made from the seed, so
 * portraits with different seeds use different ids.
 */
#include "portrait/portrait.hpp"

#include <charconv>
#include <limits>

#include "core/markup_escaping.hpp"
#include "portrait/backdrop.hpp"
#include "portrait/body_layers.hpp"
#include "portrait/eyes.hpp"
#include "portrait/framing.hpp"
#include "portrait/ids.hpp"
#include "portrait/layout.hpp"
#include "portrait/limb_ends.hpp"
#include "portrait/markings.hpp"
#include "portrait/scale_panel.hpp"
#include "portrait/skin_patterns.hpp"
#include "portrait/species.hpp"
#include "portrait/traits.hpp"

namespace {

// The outlines' width on the canvas: about 2 pixels at 512 pixels wide.
constexpr int outline_width = 7;

// A body's slant, which the covering's bands and plates follow.
int slant_of(const portrait_traits& traits) {
    // Radial bodies and upright postures slant 90 degrees, semi-upright ones 45, and every other
    // posture 0.
    if (traits.symmetry == symmetry_type::radial) return 90;
    switch (traits.posture) {
        case posture_type::semi_upright:
            return 45;
        case posture_type::upright:
            return 90;
        default:
            return 0;
    }
}

// `<svg ...>` with the canvas as its viewBox, shown at half the canvas's size unless the page
// around it sizes it.
void open_svg(svg_out& svg) {
    // The viewBox is the whole canvas, while the default width and height are half of it.
    put_text(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"portrait\" viewBox=\"0 0 ");
    put_number(svg, canvas.width);
    put_text(svg, " ");
    put_number(svg, canvas.height);
    put_text(svg, "\"");
    put_attribute(svg, "width", canvas.width / 2);
    put_attribute(svg, "height", canvas.height / 2);
    put_text(svg, " role=\"img\">");
}

// Light from above over the whole species: lighter on its back, darker towards its feet.
void put_shade_gradient(svg_out& svg, const box& extent) {
    put_text(svg, "<linearGradient");
    put_id(svg, portrait_ids::shade);
    put_text(svg, " gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"0\"");
    // The gradient runs in canvas units down the species' extent: faint white at the top, clear
    // from 45%, and 30% black at the bottom.
    put_attribute(svg, "y1", canvas_point(svg, {0, extent.top}).y);
    put_attribute(svg, "y2", canvas_point(svg, {0, extent.bottom}).y);
    put_text(svg,
             "><stop offset=\"0\" stop-color=\"#fff\" "
             "stop-opacity=\".2\"/><stop offset=\".45\" stop-color=\"#fff\" stop-opacity=\"0\"/>"
             "<stop offset=\"1\" stop-color=\"#000\" stop-opacity=\".3\"/></linearGradient>");
}

// The mask that shows a combined covering's second half over the front of the body.
void put_front_half_mask(svg_out& svg, int middle) {
    put_text(svg, "<linearGradient");
    put_id(svg, portrait_ids::front_half_fade);
    put_text(svg, " gradientUnits=\"userSpaceOnUse\" y1=\"0\" y2=\"0\"");
    // The fade spans 100 canvas units centred on `middle`. In a mask black hides and white shows,
    // so the second covering shows only towards the front, on the right.
    put_attribute(svg, "x1", middle - 50);
    put_attribute(svg, "x2", middle + 50);
    put_text(svg,
             "><stop offset=\"0\" stop-color=\"#000\"/><stop offset=\"1\" stop-color=\"#fff\"/>"
             "</linearGradient><mask");
    put_id(svg, portrait_ids::front_half);
    put_text(svg, " maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\"");
    put_attribute(svg, "width", canvas.width);
    put_attribute(svg, "height", canvas.height);
    put_text(svg, "><rect");
    put_attribute(svg, "width", canvas.width);
    put_attribute(svg, "height", canvas.height);
    put_text(svg, " fill=\"");
    put_url(svg, portrait_ids::front_half_fade);
    put_text(svg, "\"/></mask>");
}

// The shared pieces the picture uses: gradients, the covering's patterns, the eyes, the feet and
// the groups of the species' parts.
void put_definitions(portrait_drawing& drawing, const box& extent) {
    svg_out& svg = drawing.svg;
    const palette& colours = drawing.colours;
    const skin& covering = drawing.traits.covering;
    // One slant feeds the patterns and the markings, so both run the same way.
    const int slant = slant_of(drawing.traits);
    put_text(svg, "<defs>");
    put_sky_gradient(svg, colours);
    put_shade_gradient(svg, extent);
    put_skin_pattern(svg, covering.first, portrait_ids::texture, colours.ink, slant);
    if (covering.combined) {
        // The second covering's texture is inked in its own colour darkened by 45.
        put_skin_pattern(svg, covering.second, portrait_ids::second_texture,
                         darker(colours.second, 45), slant);
        // The mask's middle is the horizontal centre of the species' extent on the canvas.
        put_front_half_mask(svg, canvas_point(svg, {(extent.left + extent.right) / 2, 0}).x);
    }
    if (covering.chameleon) put_blotch_pattern(svg, portrait_ids::blotches, colours.second);
    put_markings(drawing, slant);
    put_eye_symbols(drawing);
    put_feet(drawing);
    put_part_groups(drawing);
    put_text(svg, "</defs>");
}

}  // namespace

void write_portrait(const creature_data_type& creature, std::uint64_t seed, text_buffer& out) {
    const portrait_traits traits = traits_of(creature);
    // The portrait's dice are derived from the seed under their own name.
    dice_type dice = feature_dice(seed, "portrait");
    const portrait_plan plan = lay_out(traits, dice);
    // Runs after lay_out on the same dice, so the colours depend on how many numbers the layout
    // drew.
    const palette colours = palette_of(traits, dice);
    const box extent = bounds(plan);
    const species_placement placed = place_species(extent, ground_line(traits.home), plan.airborne);

    // Holds 'x', the seed in decimal and a trailing '-'; for example, seed 42 gives "x42-". The
    // last byte is kept back for the '-'.
    char prefix[2 + std::numeric_limits<std::uint64_t>::digits10 + 1] = {'x'};
    char* const end = std::to_chars(prefix + 1, prefix + sizeof prefix - 1, seed).ptr;
    *end = '-';
    svg_out svg{out, placed.frame, {prefix, static_cast<std::size_t>(end + 1 - prefix)}};
    portrait_drawing drawing{svg, traits, plan, colours, outline_width};

    open_svg(svg);
    put_text(svg, "<title>");
    // The name is escaped for markup, straight into the output buffer.
    put_xml(out, traits.name);
    put_text(svg, "</title>");
    put_definitions(drawing, extent);
    // Draws its details from the dice after the palette.
    draw_backdrop(svg, traits.home, placed.ground, colours, dice);
    put_text(svg, "<g class=\"species\">");
    // Wrapped in a group of class "species", drawn over the backdrop.
    draw_species(drawing);
    put_text(svg, "</g>");
    // The scale goes last, so it is drawn over the species.
    draw_scale(drawing, extent);
    put_text(svg, "</svg>\n");
}

// Builds the portrait in a text buffer and returns it as a string.
std::string portrait(const creature_data_type& creature, std::uint64_t seed) {
    text_buffer out;
    write_portrait(creature, seed, out);
    return std::string(view(out));
}
