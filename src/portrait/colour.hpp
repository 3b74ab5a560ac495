#pragma once

#include <cstdint>

struct colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// `from` mixed with `to`, `percent` of the way.
colour mixed(colour from, colour to, int percent);
colour darker(colour from, int percent);
colour lighter(colour from, int percent);
