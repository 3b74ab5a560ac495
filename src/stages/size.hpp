#pragma once

#include <array>

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Size class, build, average weight and their strength and health adjustments.
void generate_size(creature_data_type& creature, run_state& run);

// Base weight in pounds and strength and health shifts, by size class, tiny to giant. The size
// roll stops at huge, so the giant row is part of the tables but never read.
inline constexpr std::array<int, 8> base_weight{45, 80, 135, 150, 180, 210, 400, 900};
inline constexpr std::array<int, 8> size_st_mod{-6, -3, -1, 0, +1, +2, +4, +6};
inline constexpr std::array<int, 8> size_ht_mod{-2, -1, 0, 0, +1, +2, +4, +6};

// Weight factor and health shift, by build (slight .. bulky). The factors are 32-bit floats on
// purpose: the weights depend on their stored values.
inline constexpr std::array<float, 5> bulk_multiplier{0.6f, 0.8f, 1.0f, 1.2f, 1.5f};
inline constexpr std::array<int, 5> bulk_ht_mod{-2, -1, 0, +1, +2};

// The steps of the stage. Used by tests.

// The size class with its base weight, its notes and its strength and health shifts.
void select_size(creature_data_type& creature, run_state& run);

// The build, which scales the weight and shifts health once more.
void select_bulk(creature_data_type& creature, run_state& run);

// A weight scaled by a build: the exact product, to the nearest pound, halves going up.
int weight_of_build(int weight, bulk_type bulk);
