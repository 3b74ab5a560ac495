#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cast/choice.hpp"
#include "cast/relations.hpp"
#include "cast/sector_layout.hpp"
#include "cast/standing.hpp"
#include "core/creature.hpp"

// A campaign's cast: a neighbourhood of species from one seed, each exactly the species its own
// seed makes and named with its first suggested name (a name that comes again takes -2, -3, ...
// in slot order, as --auto-name names a batch), the home systems of their sector on a hex grid,
// and their relations. The map and the relations come from the cast's own dice, seeded from the
// cast's seed, so the species stay what their seeds make.

struct cast_member {
    std::uint64_t seed = 0;
    std::optional<std::size_t> role;  // the role it fills, if any
    creature_data_type creature;      // named
    galactic_place place;
};

struct species_cast {
    std::string sector;  // the sector's name
    std::uint64_t seed = 0;
    std::vector<std::string> roles;    // as given
    std::vector<cast_member> members;  // in slot order
    std::vector<hex> systems;          // each member's home system
    std::vector<relation> relations;
};

// The cast that `choice` chose for `request` (every slot filled), in the sector named `sector`.
species_cast make_cast(const cast_request& request, const cast_choice& choice, std::string sector);

// The name a sector has when none is given: the first of sector_names_for(seed).
std::string suggested_sector(std::uint64_t seed);
