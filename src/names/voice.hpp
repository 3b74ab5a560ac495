#pragma once

#include <cstdint>

#include "core/creature.hpp"

// How a species makes itself understood, which is how its names sound.

enum class voice_kind : std::uint8_t {
    none,           // no voice box
    emotions_only,  // grunts, purrs and howls
    subsonic,
    human,
    ultrasonic,
    extraordinary,  // a range far wider than a human's
};

// Its means of communication besides sound.
enum class signal_kind : std::uint8_t { none, pheromones, colour_patterns, radio };

voice_kind voice_of(const creature_data_type& creature);
signal_kind signal_of(const creature_data_type& creature);
