#include "portrait/scale_panel.hpp"

#include <algorithm>
#include <string_view>

#include "portrait/body_layers.hpp"

namespace {

// A human 1.8 m tall standing at x = 0, in centimetres: the outline of body, arms and legs, and
// the head.
constexpr std::string_view human_outline =
    "M-6 -153L-23 -144L-27.5 -83L-20.5 -81.5L-17.5 -124L-15 -100L-17.5 -90L-13.5 0L-2.5 0L0 -82"
    "L2.5 0L13.5 0L17.5 -90L15 -100L17.5 -124L20.5 -81.5L27.5 -83L23 -144L6 -153L0 -154Z"
    "M-11.5 -166a11.5 11.5 0 1 0 23 0a11.5 11.5 0 1 0 -23 0";
constexpr int human_width = 600;
constexpr int human_height = 1800;
constexpr int gap = 250;  // between the human and the species

// The panel's inside, on the canvas.
constexpr int inner_left = scale_panel.left + 24;
constexpr int inner_width = scale_panel.right - scale_panel.left - 48;
constexpr int baseline = scale_panel.bottom - 26;
constexpr int inner_height = baseline - scale_panel.top - 22;

void draw_panel(svg_out& svg) {
    put_text(svg, "<rect class=\"panel\"");
    put_attribute(svg, "x", scale_panel.left);
    put_attribute(svg, "y", scale_panel.top);
    put_attribute(svg, "width", scale_panel.right - scale_panel.left);
    put_attribute(svg, "height", scale_panel.bottom - scale_panel.top);
    put_text(svg,
             " rx=\"18\" fill=\"#fff\" fill-opacity=\".62\" stroke=\"#fff\" stroke-width=\"3\"/>");
    put_text(svg, "<path class=\"baseline\" d=\"M");
    put_number(svg, inner_left - 10);
    put_text(svg, " ");
    put_number(svg, baseline);
    put_text(svg, "h");
    put_number(svg, inner_width + 20);
    put_text(svg, "\" stroke=\"#6f6a62\" stroke-width=\"3\"/>");
}

// The human, standing on the panel's ground line at `feet`, `thousandths` of a canvas unit a
// centimetre.
void draw_human(svg_out& svg, point feet, int thousandths) {
    put_text(svg, "<path class=\"human\"");
    put_transform(svg, feet, thousandths);
    put_text(svg, " d=\"");
    put_text(svg, human_outline);
    put_text(svg, "\" fill=\"#7d7870\"/>");
}

// The species' own parts again, moved from the picture into the panel: a model point m is at
// (`left`, the panel's ground line) + m * num / den in the panel, and at the picture's origin +
// m * its scale in the picture, so the panel shows the picture's parts scaled by the ratio of
// the two scales; the model row `lowest` stands on the panel's ground line, exactly, whatever
// the rounding of the ratio.
void draw_silhouette(portrait_drawing& drawing, int left, int lowest, int num, int den) {
    svg_out& svg = drawing.svg;
    const svg_frame& picture = svg.frame;
    const auto thousandths = static_cast<int>(std::int64_t{num} * picture.den * 1000 /
                                              (std::int64_t{den} * picture.num));
    const std::int64_t feet = std::int64_t{canvas_point(svg, {0, lowest}).y} * thousandths;
    const point shift{left - picture.origin.x * thousandths / 1000,
                      baseline - static_cast<int>((feet + 999) / 1000)};
    put_text(svg, "<g class=\"silhouette\"");
    put_transform(svg, shift, thousandths);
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
    // a species seen from above stands its nearest feet on the panel's ground line
    const int lowest = std::max(extent.bottom, 0);
    const int wide = human_width + gap + (extent.right - extent.left);
    const int high = std::max(human_height, lowest - extent.top);
    // canvas units per millimetre in the panel: num / den
    constexpr int den = 1'000'000;
    const int num = static_cast<int>(
        std::min(std::int64_t{inner_width} * den / wide, std::int64_t{inner_height} * den / high));
    put_text(svg, "<g class=\"scale\">");
    draw_panel(svg);
    const auto per_centimetre = static_cast<int>(std::int64_t{num} * 10'000 / den);
    draw_human(svg, {inner_left + human_width / 2 * num / den, baseline}, per_centimetre);
    const auto left = static_cast<int>(std::int64_t{human_width + gap - extent.left} * num / den);
    draw_silhouette(drawing, inner_left + left, lowest, num, den);
    put_text(svg, "</g>");
}
