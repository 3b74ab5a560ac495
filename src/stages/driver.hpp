#pragma once

#include <cstdint>

#include "core/creature.hpp"

// Generates one species from a fresh generator seeded with `seed`: every stage once, in order.
creature_data_type generate_species(std::uint64_t seed);

// The same into a record the caller keeps, for generating many species: the record is reset to
// the empty creature first, and its composed texts keep their buffers from one species to the next.
void generate_species(creature_data_type& creature, std::uint64_t seed);
