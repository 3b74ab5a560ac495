#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// Where a species stands among the hunters and the hunted of its world.

enum class chain_posn_type : std::uint8_t { low, middle, near_top, top_shared, top_solitary };
inline constexpr std::array<std::string_view, 5> chain_positions{"Low", "Middle", "Near Top",
                                                                 "Top, Shared", "Top, Solitary"};
static_assert(chain_positions.size() ==
              static_cast<std::size_t>(chain_posn_type::top_solitary) + 1);
