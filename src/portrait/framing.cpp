#include "portrait/framing.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "portrait/scale_panel.hpp"

namespace {

// How much a model millimetre is on the canvas when the species fits `area` standing on the
// ground line: num / den with den fixed.
constexpr int scale_den = 100'000;

// The room between the nearest feet and the foot of the picture.
constexpr int foot_margin = 24;
// The highest the ground line rises for a species seen from above: the ground then takes two
// fifths of the picture.
constexpr int highest_ground = 720;

int fit(int room, int need) {
    return need <= 0 ? std::numeric_limits<int>::max()
                     : static_cast<int>(std::int64_t{room} * scale_den / need);
}

int scaled_length(int length, int num) {
    return static_cast<int>(std::int64_t{length} * num / scale_den);
}

// The scale at which the species fits `area`: standing on the ground line (which may rise, for
// feet in front of it), or anywhere in the area when it is airborne.
int fitting_scale(const box& extent, const box& area, int ground, bool airborne) {
    const int across = fit(area.right - area.left, extent.right - extent.left);
    if (airborne) return std::min(across, fit(area.bottom - area.top, extent.bottom - extent.top));
    const int bottom = canvas.height - foot_margin;
    return std::min({across, fit(ground - area.top, -extent.top),
                     fit(bottom - area.top, extent.bottom - extent.top),
                     fit(bottom - highest_ground, extent.bottom)});
}

}  // namespace

species_placement place_species(const box& extent, int ground, bool airborne) {
    constexpr int margin = 56;
    const int floor = airborne ? ground - 60 : ground;
    const box beside{scale_panel.right + 24, margin, canvas.width - margin, floor};
    const box below{margin, scale_panel.bottom + 24, canvas.width - margin, floor};
    const int beside_scale = fitting_scale(extent, beside, ground, airborne);
    const int below_scale = fitting_scale(extent, below, ground, airborne);
    const box& area = beside_scale >= below_scale ? beside : below;
    const int num = std::max(beside_scale, below_scale);
    const int across =
        (area.left + area.right) / 2 - scaled_length((extent.left + extent.right) / 2, num);
    if (airborne) {
        const int down =
            (area.top + area.bottom) / 2 - scaled_length((extent.top + extent.bottom) / 2, num);
        return {make_frame({across, down}, num, scale_den), ground};
    }
    const int raised =
        std::min(ground, canvas.height - foot_margin - scaled_length(extent.bottom, num));
    return {make_frame({across, raised}, num, scale_den), raised};
}
