/*
 * Seeded entry points: each seed starts a fresh generator, then both forms run every stage.
 */
#include "stages/driver.hpp"

void generate_species(creature_data_type& creature, std::uint64_t seed) {
    run_state run{.dice = seeded_dice(seed)};
    generate_species(creature, run);
}

creature_data_type generate_species(std::uint64_t seed) {
    creature_data_type creature;
    generate_species(creature, seed);
    return creature;
}
