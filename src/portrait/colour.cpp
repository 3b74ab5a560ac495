/*
 * Blends colours channel by channel in integer steps; darker and lighter blend toward black, the
 * default colour, and toward white.
 */
#include "portrait/colour.hpp"

namespace {

std::uint8_t channel_between(std::uint8_t from, std::uint8_t to, int percent) {
    // The division truncates: 200 toward 100 at 25 percent gives 200 + (-2500 / 100) = 175.
    return static_cast<std::uint8_t>(from + (to - from) * percent / 100);
}

}  // namespace

colour mixed(colour from, colour to, int percent) {
    return {channel_between(from.red, to.red, percent),
            channel_between(from.green, to.green, percent),
            channel_between(from.blue, to.blue, percent)};
}

colour darker(colour from, int percent) {
    return mixed(from, {}, percent);
}

colour lighter(colour from, int percent) {
    return mixed(from, {255, 255, 255}, percent);
}
