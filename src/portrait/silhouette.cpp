#include <algorithm>

#include "core/markup_escaping.hpp"
#include "portrait/layout.hpp"
#include "portrait/plan.hpp"
#include "portrait/portrait.hpp"
#include "portrait/smooth_paths.hpp"
#include "portrait/traits.hpp"

namespace {

// The silhouette's square canvas, and how much of it the species' longer side takes.
constexpr int silhouette_canvas = 200;
constexpr int silhouette_reach = 180;

void put_tube_path(svg_out& svg, const tube& shape) {
    put_text(svg, "<path d=\"");
    put_tube(svg, shape);
    put_text(svg, "\"/>");
}

}  // namespace

void write_silhouette(const creature_data_type& creature, std::uint64_t seed, std::string_view id,
                      text_buffer& out) {
    // The portrait's dice, drawn as the portrait draws them, lay the species out the same way.
    dice_type dice = feature_dice(seed, "portrait");
    const portrait_plan plan = lay_out(traits_of(creature), dice);
    const box extent = bounds(plan);
    const int longest = std::max({extent.right - extent.left, extent.bottom - extent.top, 1});
    svg_out svg{out, make_frame({0, 0}, silhouette_reach, longest), ""};
    const point middle{(extent.left + extent.right) / 2, (extent.top + extent.bottom) / 2};
    const point centred = canvas_point(svg, middle);
    svg.frame.origin = {silhouette_canvas / 2 - centred.x, silhouette_canvas / 2 - centred.y};

    put_text(svg, "<symbol id=\"");
    put_xml(out, id);
    put_text(svg, "\" viewBox=\"0 0 200 200\">");
    for (int k = 0; k < plan.part_count; ++k) put_tube_path(svg, plan.parts[k].shape);
    for (int k = 0; k < plan.limb_count; ++k) put_tube_path(svg, plan.limbs[k].shape);
    put_text(svg, "</symbol>");
}
