/*
 * Builds a whole cast from the slots a choice filled. Each member is generated from its own seed,
 * named and placed; then the home systems and the relations are drawn from dice made from the
 * request's seed. Members must come first, since the map's size and the relations' parties are
 * taken from them, and systems and members share indices.
 */
#include "cast/cast.hpp"

#include "cast/sector_name.hpp"
#include "names/auto_names.hpp"
#include "stages/driver.hpp"

namespace {

std::vector<cast_member> make_members(const cast_choice& choice) {
    std::vector<cast_member> members(choice.slots.size());
    // One auto_names shared by every slot, so a repeated name is numbered in slot order.
    auto_names named;
    for (std::size_t k = 0; k < members.size(); ++k) {
        cast_member& member = members[k];
        member.seed = choice.slots[k].seed;
        member.role = choice.slots[k].role;
        generate_species(member.creature, member.seed);
        write_auto_name(member.creature.name, named, member.creature, member.seed);
        member.place = place_of(member.creature);
    }
    return members;
}

std::vector<relation_party> parties_of(const species_cast& cast) {
    std::vector<relation_party> parties;
    for (std::size_t k = 0; k < cast.members.size(); ++k) {
        const cast_member& member = cast.members[k];
        parties.push_back(
            {member.creature.name, member.place, cast.systems[k], neighbours_of(cast.systems, k)});
    }
    return parties;
}

}  // namespace

species_cast make_cast(const cast_request& request, const cast_choice& choice, std::string sector) {
    species_cast cast;
    cast.sector = std::move(sector);
    cast.seed = request.seed;
    for (const cast_role& role : request.roles) cast.roles.push_back(role.expression);
    cast.members = make_members(choice);
    // The map and the relations each take dice named for them, made from the cast's seed.
    dice_type map_dice = feature_dice(request.seed, "sector map");
    cast.systems = place_systems(cast.members.size(), map_dice);
    dice_type relation_dice = feature_dice(request.seed, "relations");
    cast.relations = find_relations(parties_of(cast), relation_dice);
    return cast;
}

std::string suggested_sector(std::uint64_t seed) {
    sector_names names = sector_names_for(seed);
    return next_sector_name(names);
}
