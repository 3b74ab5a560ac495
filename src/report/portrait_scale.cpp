#include "report/portrait_scale.hpp"

#include <algorithm>
#include <array>

namespace {

// A human 1.8 m tall standing at x = 0, in millimetres: the outline of body, arms and legs.
constexpr std::array<point, 20> human_outline{{
    {-60, -1530},  {-230, -1440}, {-275, -830}, {-205, -815}, {-175, -1240},
    {-150, -1000}, {-175, -900},  {-135, 0},    {-25, 0},     {0, -820},
    {25, 0},       {135, 0},      {175, -900},  {150, -1000}, {175, -1240},
    {205, -815},   {275, -830},   {230, -1440}, {60, -1530},  {0, -1540},
}};
constexpr point human_head{0, -1660};
constexpr int human_head_radius = 115;
constexpr int human_width = 600;
constexpr int human_height = 1800;
constexpr int gap = 250;  // between the human and the species

// The panel's inside, on the canvas.
constexpr int inner_left = scale_panel.left + 24;
constexpr int inner_width = scale_panel.right - scale_panel.left - 48;
constexpr int baseline = scale_panel.bottom - 26;
constexpr int inner_height = baseline - scale_panel.top - 22;

void draw_panel(svg_out& svg) {
    put_text(svg, "<rect");
    put_attribute(svg, "x", scale_panel.left);
    put_attribute(svg, "y", scale_panel.top);
    put_attribute(svg, "width", scale_panel.right - scale_panel.left);
    put_attribute(svg, "height", scale_panel.bottom - scale_panel.top);
    put_text(svg,
             " rx=\"18\" fill=\"#fff\" fill-opacity=\".62\" stroke=\"#fff\" stroke-width=\"3\"/>");
    put_text(svg, "<path d=\"M");
    put_number(svg, inner_left - 10);
    put_text(svg, " ");
    put_number(svg, baseline);
    put_text(svg, "h");
    put_number(svg, inner_width + 20);
    put_text(svg, "\" stroke=\"#6f6a62\" stroke-width=\"3\"/>");
}

// A circle as path data: two half arcs round `centre`.
void put_circle_path(svg_out& svg, point centre, int radius) {
    put_text(svg, "M");
    put_number(svg, centre.x - radius);
    put_text(svg, " ");
    put_number(svg, centre.y);
    for (const int across : {2 * radius, -2 * radius}) {
        put_text(svg, "a");
        put_number(svg, radius);
        put_text(svg, " ");
        put_number(svg, radius);
        put_text(svg, " 0 1 0 ");
        put_number(svg, across);
        put_text(svg, " 0");
    }
}

// The human, standing on the panel's ground line at its left, drawn through `human`'s frame.
void draw_human(svg_out& human) {
    put_text(human, "<path class=\"human\" d=\"");
    move_to(human, human_outline[0]);
    for (std::size_t k = 1; k < human_outline.size(); ++k) line_to(human, human_outline[k]);
    put_text(human, "Z");
    put_circle_path(human, canvas_point(human, human_head),
                    canvas_length(human, human_head_radius));
    put_text(human, "\" fill=\"#7d7870\"/>");
}

// The species' own parts again, moved from the picture into the panel: a model point m is at
// `panel_origin` + m * num / den in the panel, and at the picture's origin + m * its scale in the
// picture, so the panel shows the picture's parts scaled by the ratio of the two scales.
void draw_silhouette(portrait_drawing& drawing, point panel_origin, int num, int den) {
    svg_out& svg = drawing.svg;
    const svg_frame& picture = svg.frame;
    const auto thousandths = static_cast<int>(std::int64_t{num} * picture.den * 1000 /
                                              (std::int64_t{den} * picture.num));
    const point shift = panel_origin - scaled(picture.origin, thousandths, 1000);
    put_text(svg, "<g transform=\"translate(");
    put_number(svg, shift.x);
    put_text(svg, " ");
    put_number(svg, shift.y);
    put_text(svg, ") scale(");
    put_thousandths(svg, thousandths);
    put_text(svg, ")\"");
    put_attribute(svg, "fill", darker(drawing.colours.body, 45));
    put_text(svg, ">");
    for (const depth layer : {depth::far, depth::body, depth::front}) {
        if (!has_layer(drawing.plan, layer)) continue;
        open_use(svg, group_of(layer));
        put_text(svg, "/>");
    }
    put_text(svg, "</g>");
}

}  // namespace

void draw_scale(portrait_drawing& drawing, const box& extent) {
    svg_out& svg = drawing.svg;
    const int wide = human_width + gap + (extent.right - extent.left);
    const int high = std::max(human_height, -extent.top);
    // canvas units per millimetre in the panel: num / den
    constexpr int den = 1'000'000;
    const int num = static_cast<int>(
        std::min(std::int64_t{inner_width} * den / wide, std::int64_t{inner_height} * den / high));
    put_text(svg, "<g class=\"scale\">");
    draw_panel(svg);
    svg_out human{
        svg.out, {{inner_left + human_width / 2 * num / den, baseline}, num, den}, svg.id_prefix};
    draw_human(human);
    const auto left = static_cast<int>(std::int64_t{human_width + gap - extent.left} * num / den);
    draw_silhouette(drawing, {inner_left + left, baseline}, num, den);
    put_text(svg, "</g>");
}
