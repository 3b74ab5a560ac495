#include "stages/driver.hpp"

void generate_species(creature_data_type& creature, std::uint64_t seed) {
    generate_species_by_stage(creature, seed,
                              [](stage_id, const creature_data_type&) { return true; });
}

creature_data_type generate_species(std::uint64_t seed) {
    creature_data_type creature;
    generate_species(creature, seed);
    return creature;
}
