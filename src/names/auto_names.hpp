#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/creature.hpp"

// The names --auto-name gives a run's species: each species' first suggested name, and a name
// given before in the run takes -2, -3, ... in the order the species come, so that no report
// replaces another. Each name given is kept until the run ends.
struct auto_names {
    std::unordered_map<std::string, std::uint64_t> given;  // how many numbers each name has used
    std::string last;  // the name given last, without its number
};

// Writes the name of `creature`, the species of `seed`, into `out`.
void write_auto_name(std::string& out, auto_names& names, const creature_data_type& creature,
                     std::uint64_t seed);

// The name given last cannot be used after all (a report of that name is there already): writes
// the same name with the next number into `out`.
void write_next_auto_name(std::string& out, auto_names& names);
