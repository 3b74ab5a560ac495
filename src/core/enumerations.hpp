#pragma once

#include <cstdint>

// The categorical fields of a creature. Each literal's position (first = 0) indexes the
// display-name tables, so the order of the literals is part of the data.

enum class environment_type : std::uint8_t {
    desert,
    tundra_steppe,
    grassland,
    forest,
    seashore,
    unusual,
    none
};

enum class unusual_env_type : std::uint8_t {
    ice_desert,
    mountains_cliff,
    burrower,
    swamp_bog,
    aquatic,
    exotic,
    none
};

enum class diet_type : std::uint8_t { carnivore, omnivore, herbivore, ergivore };

enum class feeding_type : std::uint8_t {
    // carnivore methods
    stalker,
    chaser,
    scavenger,
    pouncer,
    herder,
    trapper,
    // omnivore methods
    gatherer_hunter,
    opportunist_browser,
    hunter_browser,
    // herbivore methods
    grazer,
    browser,
    saprophytic,
    gatherer,
    // ergivore (energy-feeding) methods
    pure,
    mixed,
    rooted,
    tapper
};

enum class metabolism_type : std::uint8_t { cold_blooded, warm_blooded, hyperactive };

enum class society_type : std::uint8_t {
    solitary,
    pair_bonding,
    family_group,
    pack_troop,
    herd,
    hive
};

enum class size_type : std::uint8_t { tiny, small, short_, average, tall, big, huge, giant };

enum class bulk_type : std::uint8_t { slight, light, average, heavy, bulky };

enum class chain_posn_type : std::uint8_t { low, middle, near_top, top_shared, top_solitary };

enum class offspring_type : std::uint8_t {
    hordes_very_little,
    many_low,
    several_moderate,
    few_much,
    very_few_very_much
};

enum class symmetry_type : std::uint8_t { bilateral, radial };

enum class posture_type : std::uint8_t {
    horizontal,
    centauroid,
    semi_upright,
    upright,
    invertebrate
};

enum class kinesthetic_type : std::uint8_t { none, poor, average, good, excellent };
