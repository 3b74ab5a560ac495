#include "stages/communication.hpp"

#include <string_view>

#include "core/communication.hpp"
#include "core/dice.hpp"

namespace {

// The frequency range of an ordinary voice box. A total of 2 counts as subsonic, like 1.
std::string_view frequency_range(int total) {
    if (total <= 2) return subsonic_range;
    if (total <= 5) return human_range;
    if (total <= 7) return ultrasonic_range;
    return extraordinary_range;
}

void choose_voice_box(creature_data_type& creature, run_state& run) {
    run.total = voice_box_total(creature, run);
    if (run.total <= 2) {
        creature.voice_box = no_voice_box;
    } else if (run.total <= 5) {
        creature.voice_box = emotions_only_voice_box;
    } else {
        run.total = voice_box_total(creature, run);
        creature.voice_box = ordinary_voice_box;
        creature.voice_box += frequency_range(run.total);
    }
}

void choose_special_communication(creature_data_type& creature, run_state& run) {
    run.total = two_d(run.dice);
    if (creature.diet == diet_type::ergivore) run.total += 2;
    if (creature.gregariousness > 0) run.total += 1;

    if (run.total <= 9) {
        // no special communication
    } else if (run.total <= 11) {
        creature.special_comms = pheromone_signals;
    } else if (run.total == 12) {
        creature.special_comms = colour_signals;
    } else {
        creature.special_comms = radio_signals;
    }
}

}  // namespace

int voice_box_total(const creature_data_type& creature, run_state& run) {
    int sum = one_d(run.dice);
    if (creature.fully_aquatic) sum += 1;
    if (creature.society == society_type::pack_troop || creature.society == society_type::herd ||
        creature.society == society_type::hive) {
        sum += 1;
    }
    if (creature.dominant_sex) sum += 1;
    if (creature.feeding_method == feeding_type::herder ||
        creature.feeding_method == feeding_type::gatherer_hunter) {
        sum += 1;
    }
    return sum;
}

void generate_communication(creature_data_type& creature, run_state& run) {
    choose_voice_box(creature, run);
    choose_special_communication(creature, run);
}
