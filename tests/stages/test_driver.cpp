#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "stages/driver.hpp"

namespace {

std::size_t position(stage_id stage) {
    return static_cast<std::size_t>(stage);
}

// The record as the hook sees it after each stage, by the stage it names.
std::vector<creature_data_type> record_after_each_stage(std::uint64_t seed) {
    std::vector<creature_data_type> records(stage_count);
    creature_data_type creature;
    generate_species_by_stage(creature, seed,
                              [&](stage_id stage, const creature_data_type& so_far) {
                                  records.at(position(stage)) = so_far;
                                  return true;
                              });
    return records;
}

}  // namespace

// Nothing of one species carries over into the next, whatever the caller did to the record.
// Whoever names a species names it after generating it: a reused record keeps its name.
TEST(Driver, ReusedRecordGivesTheSameSpeciesAsAFreshOneAndKeepsItsName) {
    creature_data_type reused;
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        const std::string name = "Zorg-" + std::to_string(seed);
        reused.name = name;
        generate_species(reused, seed);
        ASSERT_EQ(reused.name, name);
        creature_data_type fresh = generate_species(seed);
        fresh.name = name;
        ASSERT_TRUE(reused == fresh) << "seed " << seed;
    }
}

// A script of a seed's own faces makes that seed's species and is read exactly as far as the
// species' draws go, so the run-state form of the driver can stand in for the seeded one.
TEST(Driver, ScriptOfASeedsFacesMakesItsSpecies) {
    const std::size_t script_length = 1000;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        dice_type generator = seeded_dice(seed);
        std::vector<int> faces(script_length);
        for (int& face : faces) face = one_d(generator);
        run_state run{.dice = scripted_dice(faces)};
        creature_data_type creature;
        const bool finished = generate_species_by_stage(
            creature, run, [](stage_id, const creature_data_type&) { return true; });
        EXPECT_TRUE(finished);
        ASSERT_TRUE(creature == generate_species(seed)) << "seed " << seed;

        // One face fewer than the species took runs the script out.
        const std::size_t taken = script_length - draws_left(run.dice);
        faces.resize(taken - 1);
        run_state short_run{.dice = scripted_dice(faces)};
        EXPECT_THROW(generate_species(creature, short_run), std::logic_error);
    }
}

TEST(Driver, HookSeesEveryStageOnceInRunOrder) {
    std::vector<stage_id> seen;
    creature_data_type creature;
    const bool finished =
        generate_species_by_stage(creature, 7, [&](stage_id stage, const creature_data_type&) {
            seen.push_back(stage);
            return true;
        });
    EXPECT_TRUE(finished);
    ASSERT_EQ(seen.size(), stage_count);
    for (std::size_t k = 0; k < stage_count; ++k) EXPECT_EQ(position(seen[k]), k);
    EXPECT_TRUE(creature == generate_species(7));
}

// Stopping after a stage leaves the record exactly as that stage left it, the last one included.
TEST(Driver, FalseStopsGenerationAfterThatStage) {
    const std::uint64_t seed = 12345;
    const std::vector<creature_data_type> records = record_after_each_stage(seed);
    for (std::size_t stop = 0; stop < stage_count; ++stop) {
        SCOPED_TRACE("stop after stage " + std::to_string(stop));
        creature_data_type creature;
        std::size_t calls = 0;
        const bool finished = generate_species_by_stage(
            creature, seed, [&](stage_id stage, const creature_data_type&) {
                ++calls;
                return position(stage) != stop;
            });
        EXPECT_FALSE(finished);
        EXPECT_EQ(calls, stop + 1);
        EXPECT_TRUE(creature == records[stop]);
    }
}

// The hook names the stage that just ran: a field that stage always sets is set when the hook
// sees that stage, and not yet when it sees the one before.
TEST(Driver, HookComesRightAfterTheStageThatDecides) {
    struct case_type {
        stage_id stage;
        const char* field;
        bool (*decided)(const creature_data_type&);
    };
    const std::vector<case_type> cases = {
        {stage_id::environment, "environment",
         [](const creature_data_type& cr) { return cr.environment != environment_type::none; }},
        // the empty creature's carnivorous grazer never comes out of the diet stage
        {stage_id::diet, "diet and feeding method",
         [](const creature_data_type& cr) {
             return cr.diet != diet_type::carnivore || cr.feeding_method != feeding_type::grazer;
         }},
        {stage_id::size, "avg_weight",
         [](const creature_data_type& cr) { return cr.avg_weight != 999; }},
        {stage_id::food_chain, "lifespan",
         [](const creature_data_type& cr) { return cr.lifespan != lifespan_type::none; }},
        {stage_id::reproduction, "genders",
         [](const creature_data_type& cr) { return cr.genders.kind != sexes_kind::none; }},
        {stage_id::body_plan, "ext_limb_dx",
         [](const creature_data_type& cr) { return cr.ext_limb_dx != limb_dexterity::none; }},
        {stage_id::communication, "voice_box",
         [](const creature_data_type& cr) { return cr.voice_box != voice_box_type::none; }},
        {stage_id::vision_hearing, "hearing",
         [](const creature_data_type& cr) { return cr.hearing != hearing_type::none; }},
        {stage_id::kinesthetic_taste_smell, "taste",
         [](const creature_data_type& cr) { return cr.taste != taste_type::none; }},
        {stage_id::mental_abilities, "iq", [](const creature_data_type& cr) { return cr.iq > 0; }},
        {stage_id::galactic_standing, "social_standing",
         [](const creature_data_type& cr) { return cr.social_standing != standing_type::none; }},
    };
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        const std::vector<creature_data_type> records = record_after_each_stage(seed);
        for (const case_type& one : cases) {
            SCOPED_TRACE(std::string(one.field) + ", seed " + std::to_string(seed));
            const std::size_t k = position(one.stage);
            const creature_data_type& before = k == 0 ? null_creature : records[k - 1];
            EXPECT_FALSE(one.decided(before));
            EXPECT_TRUE(one.decided(records[k]));
        }
    }
}
