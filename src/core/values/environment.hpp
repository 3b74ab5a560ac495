#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// Where a species lives: its home environment, an unusual one in place of the ordinary ones,
// and the environment around a seashore or an unusual home.

enum class environment_type : std::uint8_t {
    desert,
    tundra_steppe,
    grassland,
    forest,
    seashore,
    unusual,
    none
};
inline constexpr std::array<std::string_view, 7> environments{
    "Desert", "Tundra or Steppe", "Grassland or other Open Country", "Forest", "Seashore", "", ""};
static_assert(environments.size() == static_cast<std::size_t>(environment_type::none) + 1);

enum class unusual_env_type : std::uint8_t {
    ice_desert,
    mountains_cliff,
    burrower,
    swamp_bog,
    aquatic,
    exotic,
    none
};
inline constexpr std::array<std::string_view, 7> unusual_environments{
    "Ice Desert",    "Mountains or Cliffside", "Burrower", "Swamp or Bog",
    "Fully Aquatic", "Exotic Environment",     ""};
static_assert(unusual_environments.size() == static_cast<std::size_t>(unusual_env_type::none) + 1);
