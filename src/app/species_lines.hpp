#pragma once

#include <cstdint>
#include <string>

#include "core/creature.hpp"

// What --verbose shows of a species on standard error, so that it can be told apart from the
// others and made again.

// Before the prompt: the species in one sentence and its seed.
//   "A tall, slight, hyperactive carnivore of the tundra ... in family groups. (seed 7)"
std::string species_before_prompt(const creature_data_type& creature, std::uint64_t seed);

// Any other run, a line for each species: its seed, its name where the run names it (with
// `named`), and the species in one sentence, so that a match can be chosen from the terminal.
//   "seed 5, Zorg-1: A tall, slight, hyperactive carnivore ... in family groups."
//   "seed 5: A tall, ..." for --stats and --suggest, which write no report
std::string species_in_run(const creature_data_type& creature, std::uint64_t seed, bool named);
