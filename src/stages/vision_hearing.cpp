/*
 * Rolls a creature's sight and hearing in a fixed order set by generate_vision_and_hearing. Each
 * step draws dice from run.dice and leaves its last total in run.total. The steps read traits set
 * before this stage (environment, movement, diet, food-chain position) and the results of earlier
 * steps here: the eye count feeds eye placement, and the blind flag set by the vision level raises
 * the special-hearing totals. The two special tables write at most the first two positions of
 * their arrays, which are then passed to remove_repeat. The vision and hearing levels also append
 * other characteristics to the creature.
 */
#include "stages/vision_hearing.hpp"

#include <span>
#include <string_view>

#include "core/dice.hpp"
#include "stages/check_roll.hpp"

namespace {

// The ability one special-vision total gives; none for the ordinary middle band.
special_vision_type special_vision_band(int total) {
    using enum special_vision_type;
    // Bands are tested in rising order, so each test needs only its upper bound. Spectrum vision
    // and colour blindness each appear in a low band and a high band.
    if (total <= 1) return spectrum_vision;
    if (total <= 3) return infravision;
    if (total == 4) return night_vision;
    if (total <= 6) return nictating_membrance;
    if (total == 7) return colour_blind;
    if (total <= 12) return none;
    if (total == 13) return colour_blind;
    if (total == 14) return telescopic_vision;
    if (total == 15) return polarized_eyes;
    if (total == 16) return independantly_focusable_eyes;
    if (total == 17) return spectrum_vision;
    return field_sense;
}

// The ability one special-hearing total gives; none for a total of 1.
special_hearing_type special_hearing_band(int total) {
    using enum special_hearing_type;
    // Totals of 6 and above all give sonar. For example, a blind aquatic creature rolling 4 gets
    // 4+1+2=7, which is sonar.
    if (total <= 1) return none;
    if (total <= 3) return directional;
    if (total == 4) return subsonic;
    if (total == 5) return ultrasonic;
    return sonar;
}

// Two, three, or a fresh two-dice count, from one die of the eye roll (2 to 6).
int eyes_from_roll(int roll, run_state& run) {
    if (roll <= 4) return 2;
    if (roll == 5) return 3;
    // A 6 makes a further two_d draw, which shifts every later roll of the run by those extra
    // dice.
    return two_d(run.dice);
}

}  // namespace

// Only a burrower can be virtually blind; it then skips the vision level.
void roll_virtual_blindness(creature_data_type& creature, run_state& run) {
    // Non-burrowers return without drawing a die, so the later rolls of a burrower and a
    // non-burrower fall one draw apart.
    if (creature.unusual_env != unusual_env_type::burrower) return;
    run.total = one_d(run.dice);
    if (run.total == 1) {
        creature.vision = vision_type::virtually_blind;
        // vision_done is the only link to the level roll. blind is not set here, so virtual
        // blindness alone gives no special-hearing bonus.
        creature.vision_done = true;
    }
}

// One die shifted by movement picks the band. For example, a brachiator rolling 6 gets 8:
// astonishing vision, acute vision 8 and ranged attacks 2.
void roll_vision_level(creature_data_type& creature, run_state& run) {
    using enum vision_type;
    run.total = one_d(run.dice);
    // Movement is a chain: only the first rule that holds applies.
    if (moves_in_water(creature)) {
        // A water mover's roll of 1 becomes 0, which still lands in the motion-only band.
        run.total -= 1;
    } else if (creature.brachiator) {
        run.total += 2;
    } else if (creature.winged_flight) {
        run.total += 1;
    }

    if (run.total <= 1) {
        creature.vision = motion_only;
        // roll_special_hearing reads this flag and adds 2 to each of its totals.
        creature.blind = true;
        // Each check is a separate call, so curiosity and suspicion can change independently. The
        // poor-vision band below passes narrower bounds (3 to 6 and 3 to 7).
        if (two_d_in(run, 3, 10)) creature.curiosity -= 1;
        if (two_d_in(run, 3, 10)) creature.suspicion += 1;
    } else if (run.total == 2) {
        creature.vision = poor;
        append_other(creature, other_characteristic::bad_sight);
        if (two_d_in(run, 3, 6)) creature.curiosity -= 1;
        if (two_d_in(run, 3, 7)) creature.suspicion += 1;
    } else if (run.total <= 4) {
        creature.vision = average;
        append_other(creature, other_characteristic::poor_vision);
    } else if (run.total == 5) {
        creature.vision = good;
    } else if (run.total == 6) {
        creature.vision = excellent;
        append_other(creature, other_characteristic::acute_vision_2);
    } else if (run.total == 7) {
        creature.vision = extraordinary;
        append_other(creature, other_characteristic::acute_vision_5);
        append_other(creature, other_characteristic::ranged_attacks_1);
    } else {
        creature.vision = astonishing;
        append_other(creature, other_characteristic::acute_vision_8);
        append_other(creature, other_characteristic::ranged_attacks_2);
    }
}

// A first roll of 1 sends the count to a second roll, where a 1 means a single eye.
void roll_number_of_eyes(creature_data_type& creature, run_state& run) {
    // For example, a 1 then a 3 gives two eyes, a 1 then a 1 gives one eye, and a first roll of 6
    // goes straight to a two_d count.
    run.total = one_d(run.dice);
    if (run.total == 1) {
        run.total = one_d(run.dice);
        // The second roll reuses eyes_from_roll, so only its 1 differs from the first roll's
        // table.
        creature.number_of_eyes = run.total == 1 ? 1 : eyes_from_roll(run.total, run);
    } else {
        creature.number_of_eyes = eyes_from_roll(run.total, run);
    }
}

// The three adjustments stack. For example, a low-chain herbivore with six eyes rolling 4 totals
// 4+1+1+2=8, which gives all_around.
void roll_eye_placement(creature_data_type& creature, run_state& run) {
    using enum eye_placement_type;
    run.total = one_d(run.dice);
    // Three chains, each applying only its first rule that holds.
    if (creature.chain_posn == chain_posn_type::low) {
        run.total += 1;
    } else if (at_top_of_food_chain(creature)) {
        run.total -= 1;
    }
    if (creature.diet == diet_type::carnivore) {
        run.total -= 1;
    } else if (creature.diet == diet_type::herbivore) {
        run.total += 1;
    }
    // This reads the count from roll_number_of_eyes, so that step must run first.
    if (creature.number_of_eyes > 5) {
        run.total += 2;
    } else if (creature.number_of_eyes > 2) {
        run.total += 1;
    }

    if (run.total <= 1) {
        creature.eye_placement = narrow;
    } else if (run.total <= 3) {
        creature.eye_placement = front;
    } else if (run.total <= 5) {
        creature.eye_placement = wide;
    } else if (run.total == 6) {
        creature.eye_placement = stalks;
    } else if (creature.number_of_eyes <= 3) {
        creature.eye_placement = all_around_non_binocular;
    } else {
        creature.eye_placement = all_around;
    }
}

// Two rolls, for position 1 and then position 2; the middle band leaves a position empty.
void roll_special_vision(creature_data_type& creature, run_state& run) {
    // Only the first two positions are written; any later entries of the array are left alone.
    for (special_vision_type& entry : std::span(creature.special_vision).first<2>()) {
        run.total = three_d(run.dice);
        if (creature.diet == diet_type::carnivore) {
            // For example, a carnivore's total of 9 drops to 7, which gives colour blindness.
            run.total -= 2;
        } else if (creature.diet == diet_type::ergivore) {
            run.total += 2;
        }
        const special_vision_type ability = special_vision_band(run.total);
        // A none band leaves the position as it was rather than clearing it.
        if (ability != special_vision_type::none) entry = ability;
    }
    // This runs after both rolls, so a repeat across the two positions is seen.
    remove_repeat(creature.special_vision);
}

void roll_hearing(creature_data_type& creature, run_state& run) {
    run.total = one_d(run.dice);
    if (run.total == 1) {
        creature.hearing = hearing_type::poor;
        append_other(creature, other_characteristic::hard_of_hearing);
    } else if (run.total <= 3) {
        creature.hearing = hearing_type::average;
    } else if (run.total <= 5) {
        creature.hearing = hearing_type::good;
        append_other(creature, other_characteristic::acute_hearing_2);
    } else {
        creature.hearing = hearing_type::excellent;
        append_other(creature, other_characteristic::acute_hearing_5);
    }
}

// Two rolls, for position 1 and then position 2; a total of 1 leaves a position empty.
void roll_special_hearing(creature_data_type& creature, run_state& run) {
    for (special_hearing_type& entry : std::span(creature.special_hearing).first<2>()) {
        // For example, a blind amphibious creature rolling 1 gets 1+1+2=4, which is subsonic.
        run.total = one_d(run.dice);
        // Two independent tests; a swimmer alone gets nothing.
        if (creature.amphibious || creature.fully_aquatic) run.total += 1;
        // A blind swimmer therefore gets +3, and its lowest roll can no longer fall in the none
        // band.
        if (creature.blind) run.total += 2;
        const special_hearing_type ability = special_hearing_band(run.total);
        if (ability != special_hearing_type::none) entry = ability;
    }
    remove_repeat(creature.special_hearing);
}

// The order matters: the eye count comes before placement, and the vision level, which sets blind,
// comes before special hearing.
void generate_vision_and_hearing(creature_data_type& creature, run_state& run) {
    roll_virtual_blindness(creature, run);
    // Skipping this roll keeps virtually_blind from being overwritten.
    if (!creature.vision_done) roll_vision_level(creature, run);
    roll_number_of_eyes(creature, run);
    roll_eye_placement(creature, run);
    roll_special_vision(creature, run);
    roll_hearing(creature, run);
    roll_special_hearing(creature, run);
}
