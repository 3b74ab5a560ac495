#pragma once

#include <cstdint>

#include "core/creature.hpp"
#include "core/stage_id.hpp"
#include "stages/attributes.hpp"
#include "stages/body_plan.hpp"
#include "stages/communication.hpp"
#include "stages/diet.hpp"
#include "stages/environment.hpp"
#include "stages/food_chain.hpp"
#include "stages/galactic_standing.hpp"
#include "stages/integument.hpp"
#include "stages/kinesthetic_taste_smell.hpp"
#include "stages/mental_abilities.hpp"
#include "stages/metabolism_society.hpp"
#include "stages/personality.hpp"
#include "stages/reproduction.hpp"
#include "stages/run_state.hpp"
#include "stages/size.hpp"
#include "stages/vision_hearing.hpp"
#include "stages/weapons.hpp"

// Generates one species from a fresh generator seeded with `seed`: every stage once, in order.
creature_data_type generate_species(std::uint64_t seed);

// The same into a record the caller keeps, for generating many species: what the generator
// decides is reset to the empty creature first (reset_creature); the record's name is kept.
void generate_species(creature_data_type& creature, std::uint64_t seed);

// Stage by stage into a record the caller keeps, drawing from the dice of `run`, which may hold a
// script: after each stage, `after_stage(stage, creature)` is called with the stage just finished.
// When it returns false, generation stops there, leaving the species as far as it got. Returns
// true when `after_stage` returned true after every stage.
template <typename AfterStage>
bool generate_species_by_stage(creature_data_type& creature, run_state& run,
                               AfterStage&& after_stage) {
    reset_creature(creature);
    const creature_data_type& so_far = creature;

    // The order matters: later stages read what earlier ones decided, all draw from the one
    // generator in turn, and the order of appends is the order of the other characteristics.
    generate_environment(creature, run);
    if (!after_stage(stage_id::environment, so_far)) return false;
    generate_diet(creature, run);
    if (!after_stage(stage_id::diet, so_far)) return false;
    generate_metabolism_and_society(creature, run);
    if (!after_stage(stage_id::metabolism_society, so_far)) return false;
    generate_size(creature, run);
    if (!after_stage(stage_id::size, so_far)) return false;
    generate_food_chain(creature, run);
    if (!after_stage(stage_id::food_chain, so_far)) return false;
    generate_reproduction(creature, run);
    if (!after_stage(stage_id::reproduction, so_far)) return false;
    generate_body_plan(creature, run);
    if (!after_stage(stage_id::body_plan, so_far)) return false;
    generate_weapons(creature, run);
    if (!after_stage(stage_id::weapons, so_far)) return false;
    generate_integument(creature, run);
    if (!after_stage(stage_id::integument, so_far)) return false;
    generate_communication(creature, run);
    if (!after_stage(stage_id::communication, so_far)) return false;
    generate_vision_and_hearing(creature, run);
    if (!after_stage(stage_id::vision_hearing, so_far)) return false;
    generate_kinesthetic_taste_smell(creature, run);
    if (!after_stage(stage_id::kinesthetic_taste_smell, so_far)) return false;
    generate_mental_abilities(creature, run);
    if (!after_stage(stage_id::mental_abilities, so_far)) return false;
    generate_attributes(creature, run);
    if (!after_stage(stage_id::attributes, so_far)) return false;
    generate_personality(creature, run);
    if (!after_stage(stage_id::personality, so_far)) return false;
    generate_galactic_standing(creature, run);
    return after_stage(stage_id::galactic_standing, so_far);
}

// The same from a fresh generator seeded with `seed`. Every species has its own seed, so stopping
// early loses nothing another species needs.
template <typename AfterStage>
bool generate_species_by_stage(creature_data_type& creature, std::uint64_t seed,
                               AfterStage&& after_stage) {
    run_state run{.dice = seeded_dice(seed)};
    return generate_species_by_stage(creature, run, after_stage);
}

// Generates one whole species into a record the caller keeps, drawing from the dice of `run`,
// which may hold a script; afterwards `run` tells how far the dice went.
inline void generate_species(creature_data_type& creature, run_state& run) {
    generate_species_by_stage(creature, run,
                              [](stage_id, const creature_data_type&) { return true; });
}
