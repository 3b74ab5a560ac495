#include "portrait/framing.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "portrait/scale_panel.hpp"

namespace {

// How much a model millimetre is on the canvas when the species fits `area` standing on the
// ground line: num / den with den fixed.
constexpr int scale_den = 100'000;

int fit(int room, int need) {
    return need <= 0 ? std::numeric_limits<int>::max()
                     : static_cast<int>(std::int64_t{room} * scale_den / need);
}

// The scale at which the species fits `area`: standing on the ground line, or anywhere in the
// area when it is airborne.
int fitting_scale(const box& extent, const box& area, int ground, bool airborne) {
    const int across = fit(area.right - area.left, extent.right - extent.left);
    if (airborne) return std::min(across, fit(area.bottom - area.top, extent.bottom - extent.top));
    return std::min({across, fit(ground - area.top, -extent.top),
                     fit(canvas.height - 16 - ground, extent.bottom)});
}

int scaled_length(int length, int num) {
    return static_cast<int>(std::int64_t{length} * num / scale_den);
}

}  // namespace

svg_frame frame_for(const box& extent, int ground, bool airborne) {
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
    const int down = airborne ? (area.top + area.bottom) / 2 -
                                    scaled_length((extent.top + extent.bottom) / 2, num)
                              : ground;
    return make_frame({across, down}, num, scale_den);
}
