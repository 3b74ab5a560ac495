#include "stages/communication.hpp"

#include <string_view>

#include "core/dice.hpp"

namespace {

// The frequency range of an ordinary voice box. A total of 2 counts as subsonic, like 1.
std::string_view frequency_range(int total) {
    if (total <= 2) return "Very Low Frequency Range (subsonic)";
    if (total <= 5) return "Normal Frequency Range (human-like)";
    if (total <= 7) return "Very High Frequency Range (ultrasonic)";
    return "Extraordinary Frequency Range";
}

void choose_voice_box(creature_data_type& creature, run_state& run) {
    run.total = voice_box_total(creature, run);
    if (run.total <= 2) {
        creature.voice_box = "No Voice Box";
    } else if (run.total <= 5) {
        creature.voice_box = "Grunts, Purrs and Howls only (emotions only)";
    } else {
        run.total = voice_box_total(creature, run);
        creature.voice_box = "Ordinary Voice Box; ";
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
        creature.special_comms = "Pheromones or other chemical methods";
    } else if (run.total == 12) {
        creature.special_comms = "Colour patterns or cillia flickers";
    } else {
        creature.special_comms = "Radio frequency communications";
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
