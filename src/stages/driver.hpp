#pragma once

#include <cstdint>

#include "core/creature.hpp"

// Generates one species from a fresh generator seeded with `seed`: every stage once, in order.
creature_data_type generate_species(std::uint64_t seed);
