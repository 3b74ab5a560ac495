#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// How a species makes itself understood: its voice box, and any means besides sound.

// An ordinary voice box is shown with its frequency range.
enum class voice_box_type : std::uint8_t {
    no_voice_box,
    emotions_only,
    ordinary_subsonic,
    ordinary_human,
    ordinary_ultrasonic,
    ordinary_extraordinary,
    none
};
inline constexpr std::array<std::string_view, 7> voice_boxes{
    "No Voice Box",
    "Grunts, Purrs and Howls only (emotions only)",
    "Ordinary Voice Box; Very Low Frequency Range (subsonic)",
    "Ordinary Voice Box; Normal Frequency Range (human-like)",
    "Ordinary Voice Box; Very High Frequency Range (ultrasonic)",
    "Ordinary Voice Box; Extraordinary Frequency Range",
    ""};
static_assert(voice_boxes.size() == static_cast<std::size_t>(voice_box_type::none) + 1);

enum class special_comms_type : std::uint8_t { pheromones, colour_patterns, radio, none };
inline constexpr std::array<std::string_view, 4> special_comms_kinds{
    "Pheromones or other chemical methods", "Colour patterns or cillia flickers",
    "Radio frequency communications", ""};
static_assert(special_comms_kinds.size() == static_cast<std::size_t>(special_comms_type::none) + 1);
