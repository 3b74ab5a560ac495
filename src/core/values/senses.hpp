#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// How well a species sees, hears, feels its own body, tastes and smells.

enum class kinesthetic_type : std::uint8_t { none, poor, average, good, excellent };
