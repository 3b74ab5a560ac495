/*
 * Rolls a race's social standing and three special cases, then merges and removes duplicate
 * special cases. Four kinds of special-case result also record their roll number in a tally held
 * in run. combine_special_cases reads those tallies to turn pairs and triples of one kind into a
 * stronger case. remove_repeated_special_cases then empties any entry that still repeats an
 * earlier one. Several results also write creature.wealth, so a later roll or a combined transfer
 * point overrides an earlier wealth.
 */
#include "stages/galactic_standing.hpp"

#include "core/dice.hpp"

namespace {

// An established race among the great: one die decides how great.
void select_great_standing(creature_data_type& creature, run_state& run) {
    run.total = one_d(run.dice);
    if (run.total == 1) {
        creature.social_standing = standing_type::major_race;
    } else if (run.total <= 3) {
        creature.social_standing = standing_type::powerful_and_well_known;
    } else if (run.total <= 5) {
        creature.social_standing = standing_type::powerful_in_neighbourhood;
    } else {
        creature.social_standing = standing_type::retired_race;
        append_other(creature, other_characteristic::racial_status);
    }
}

}  // namespace

void select_social_standing(creature_data_type& creature, run_state& run) {
    using enum standing_type;
    run.total = three_d(run.dice);
    // Only a total of exactly 3 leads to the great-standing roll, which writes social_standing
    // itself.
    if (run.total == 3) {
        select_great_standing(creature, run);
    } else if (run.total <= 5) {
        creature.social_standing = notable_patron;
    } else if (run.total == 6) {
        creature.social_standing = average_patron;
    } else if (run.total <= 8) {
        creature.social_standing = minor_patron;
    } else if (run.total == 9) {
        creature.social_standing = powerful_client;
    } else if (run.total <= 13) {
        creature.social_standing = average_client;
    } else if (run.total <= 16) {
        creature.social_standing = minor_client;
    } else {
        creature.social_standing = new_weird_or_botched_client;
    }
}

void roll_special_case(creature_data_type& creature, run_state& run, int i) {
    using enum special_case_type;
    // i counts from 1. Both the entry and the tally use i - 1, and the tally stores i itself, so
    // any nonzero tally slot means that roll gave this result.
    special_case_type& entry = creature.special_cases[i - 1];
    run.total = three_d(run.dice);
    if (run.total <= 4) {
        entry = bad_reputation;
        run.br[i - 1] = i;
    } else if (run.total == 5) {
        entry = minor_institute;
        run.mi[i - 1] = i;
    } else if (run.total == 6) {
        entry = religious_alliance;
    } else if (run.total == 7) {
        entry = destitute;
        // Wealth is written as each roll lands, so destitute on roll 1 followed by a trade cartel
        // on roll 2 leaves the race comfortable.
        creature.wealth = wealth_type::struggling;
    } else if (run.total <= 13) {
        // nothing special; the entry stays empty
    } else if (run.total == 14) {
        entry = local_military_power;
        run.lmp[i - 1] = i;
    } else if (run.total == 15) {
        entry = trade_cartel;
        creature.wealth = wealth_type::comfortable;
    } else if (run.total == 16) {
        entry = minor_transfer_point;
        creature.wealth = wealth_type::comfortable;
        run.ctp[i - 1] = i;
    } else {
        entry = unusual_biochemistry;
    }
}

bool combine_tally(repeat_list<special_case_type>& cases, const sc_type& tally,
                   special_case_type two_case, special_case_type three_case) {
    constexpr special_case_type none = special_case_type::none;
    const bool set_1 = tally[0] > 0;
    const bool set_2 = tally[1] > 0;
    const bool set_3 = tally[2] > 0;
    // Example: a tally of {1, 0, 3} sets cases[0] to two_case and empties cases[2]. A single
    // marked entry or an empty tally returns false and changes nothing.
    if (set_1 && set_2 && !set_3) {
        cases[0] = two_case;
        cases[1] = none;
    } else if (set_1 && set_3 && !set_2) {
        cases[0] = two_case;
        cases[2] = none;
    } else if (set_2 && set_3 && !set_1) {
        cases[1] = two_case;
        cases[2] = none;
    } else if (set_1 && set_2 && set_3) {
        cases[0] = three_case;
        cases[1] = none;
        cases[2] = none;
    } else {
        return false;
    }
    return true;
}

void combine_special_cases(creature_data_type& creature, const run_state& run) {
    using enum special_case_type;
    // Bad reputations and institutes use the same case for a pair and a triple. Only military
    // powers distinguish the two.
    combine_tally(creature.special_cases, run.br, wolfling_race, wolfling_race);
    // The return value is used only here: a merged pair or triple of transfer points makes the
    // race wealthy, over the comfortable wealth each point set.
    if (combine_tally(creature.special_cases, run.ctp, major_transfer_point,
                      major_transfer_point)) {
        creature.wealth = wealth_type::wealthy;
    }
    combine_tally(creature.special_cases, run.lmp, regional_military_power,
                  galactic_military_power);
    combine_tally(creature.special_cases, run.mi, major_institute, major_institute);
}

void remove_repeated_special_cases(creature_data_type& creature) {
    repeat_list<special_case_type>& cases = creature.special_cases;
    // Pairs are compared in this order. Entries that are already none compare equal and are just
    // set to none again.
    if (cases[0] == cases[1]) cases[1] = special_case_type::none;
    if (cases[0] == cases[2]) cases[2] = special_case_type::none;
    if (cases[1] == cases[2]) cases[2] = special_case_type::none;
}

void generate_galactic_standing(creature_data_type& creature, run_state& run) {
    select_social_standing(creature, run);
    for (int i = 1; i <= 3; ++i) roll_special_case(creature, run, i);
    combine_special_cases(creature, run);
    remove_repeated_special_cases(creature);
}
