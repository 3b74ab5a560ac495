/*
 * Decides the voice box and special communication from traits that earlier stages set: aquatic
 * life, society, breeding, feeding method, diet and gregariousness. The voice box takes one or two
 * voice_box_total draws, the second only after the first reaches 6; special communication always
 * follows with one two-dice roll.
 */
#include "stages/communication.hpp"

#include "core/dice.hpp"

namespace {

// An ordinary voice box by its frequency range. A total of 2 counts as subsonic, like 1.
voice_box_type ordinary_voice_box(int total) {
    if (total <= 2) return voice_box_type::ordinary_subsonic;
    if (total <= 5) return voice_box_type::ordinary_human;
    if (total <= 7) return voice_box_type::ordinary_ultrasonic;
    return voice_box_type::ordinary_extraordinary;
}

void choose_voice_box(creature_data_type& creature, run_state& run) {
    // A first total of 6 or more is needed before any ordinary voice box can come up.
    run.total = voice_box_total(creature, run);
    if (run.total <= 2) {
        creature.voice_box = voice_box_type::no_voice_box;
    } else if (run.total <= 5) {
        creature.voice_box = voice_box_type::emotions_only;
    } else {
        // A second, independent total picks the frequency range; for example, 7 then 3 gives
        // ordinary_human.
        run.total = voice_box_total(creature, run);
        creature.voice_box = ordinary_voice_box(run.total);
    }
}

void choose_special_communication(creature_data_type& creature, run_state& run) {
    run.total = two_d(run.dice);
    if (creature.diet == diet_type::ergivore) run.total += 2;
    if (creature.gregariousness > 0) run.total += 1;

    // A bare roll of 2 to 12 reaches radio only through a bonus, as with 11 plus 2 for an
    // ergivore.
    if (run.total <= 9) {
        // no special communication
    } else if (run.total <= 11) {
        creature.special_comms = special_comms_type::pheromones;
    } else if (run.total == 12) {
        creature.special_comms = special_comms_type::colour_patterns;
    } else {
        creature.special_comms = special_comms_type::radio;
    }
}

}  // namespace

// Leaves run.total untouched; callers store the sum themselves.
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
