/*
 * Rolls the number of sexes, how young are delivered, and up to two reproductive special features.
 * Each of these can nudge the personality scores that the personality stage reads later. The
 * special-feature loop fills reprod_spec positions 1 and 2 in turn and stops early on a roll of 9.
 * tidy_reprod_specials then merges a doubled dimorphism and drops a repeat. A caste entry also
 * raises chauvinism by one.
 */
#include "stages/reproduction.hpp"

#include "core/dice.hpp"
#include "stages/check_roll.hpp"

namespace {

// The castes of an entry; a reproduction roll of 15 gives them a breeding caste and its queens.
void caste_entry(creature_data_type& creature, run_state& run, special_feature& entry,
                 int reproduction_roll) {
    creature.castes.count = one_d(run.dice) + 1;
    // Only a 15 chooses queens, so a 14 leaves castes.queens as it was. Faces 1 to 3 give mindless
    // queens, and higher faces give individualistic ones.
    if (reproduction_roll == 15) {
        creature.castes.queens =
            one_d(run.dice) <= 3 ? queens_type::mindless : queens_type::individualistic;
    }
    entry = special_feature::castes;
    creature.chauvinism += 1;
}

}  // namespace

void select_genders(creature_data_type& creature, run_state& run) {
    run.total = two_d(run.dice);
    if (run.total == 2) {
        creature.genders = {sexes_kind::two_changing};
        creature.empathy += 1;
    } else if (run.total <= 8) {
        creature.genders = {sexes_kind::two};
    } else if (run.total == 9) {
        creature.genders = {sexes_kind::hermaphroditic_mating};
    } else if (run.total == 10) {
        creature.genders = {sexes_kind::hermaphroditic_self_contained};
        if (two_d_in(run, 3, 6)) creature.gregariousness -= 1;
    } else if (run.total == 11) {
        creature.genders = {sexes_kind::three};
        if (two_d_in(run, 3, 6)) creature.gregariousness += 1;
    } else {
        // The sex count overwrites run.total and is stored with the kind. For example, a face of 2
        // gives 5 sexes.
        run.total = one_d(run.dice) + 3;
        creature.genders = {sexes_kind::many, run.total};
        creature.gregariousness += 1;
        if (two_d_in(run, 3, 9)) creature.imagination += 1;
    }
}

void select_delivery(creature_data_type& creature, run_state& run) {
    // Cold blood adds 2 and the three few-offspring kinds subtract 2, so a cold-blooded species
    // with few_much offspring keeps its raw roll. For example, a cold-blooded roll of 12 reaches
    // 14, which falls through to weird.
    run.total = two_d(run.dice);
    if (creature.metabolism == metabolism_type::cold_blooded) run.total += 2;
    if (creature.offspring == offspring_type::several_moderate ||
        creature.offspring == offspring_type::few_much ||
        creature.offspring == offspring_type::very_few_very_much) {
        run.total -= 2;
    }

    if (run.total <= 4) {
        creature.delivery = delivery_type::live_birth_weak;
        if (two_d_in(run, 3, 10)) creature.empathy += 1;
    } else if (run.total == 5) {
        creature.delivery = delivery_type::live_birth_pouch;
        if (two_d_in(run, 6, 9)) creature.empathy += 1;
    } else if (run.total <= 7) {
        creature.delivery = delivery_type::live_birth_developed;
    } else if (run.total == 8) {
        creature.delivery = delivery_type::inconvenient;
    } else if (run.total <= 10) {
        creature.delivery = delivery_type::oviparous;
        if (two_d_in(run, 6, 9)) creature.empathy += 1;
    } else if (run.total == 11) {
        creature.delivery = delivery_type::buds;
    } else if (run.total == 12) {
        creature.delivery = delivery_type::fissions;
        if (two_d_in(run, 3, 10)) creature.egotism -= 1;
        // Both fission checks are made, so egotism can fall by up to 3.
        if (two_d_in(run, 11, 12)) creature.egotism -= 2;
    } else {
        creature.delivery = delivery_type::weird;
    }
}

bool reproductive_special(creature_data_type& creature, run_state& run, int ctr) {
    // ctr is 1-based. Only rows that name a feature write the entry, so a roll of 5 or less leaves
    // the position unchanged.
    special_feature& entry = creature.reprod_spec[ctr - 1];
    run.total = three_d(run.dice);
    if (run.total <= 5) {
        // nothing special from this pass
    } else if (run.total <= 8) {
        entry = special_feature::sex_important;
        if (two_d_in(run, 3, 10)) creature.gregariousness += 1;
        if (two_d_in(run, 7, 9)) creature.egotism += 1;
    } else if (run.total == 9) {
        // A 9 leaves this position untouched and tells the caller to stop, so a 9 on the first
        // pass also skips the second.
        return false;
    } else if (run.total == 10) {
        entry = special_feature::dominant_reproduce;
        if (two_d_in(run, 3, 10)) creature.gregariousness += 1;
        if (two_d_in(run, 3, 10)) creature.egotism += 1;
        creature.dominant_sex = true;
    } else if (run.total == 11) {
        entry = special_feature::dominant_reproduce_subdominants_sterile;
        if (two_d_in(run, 3, 10)) creature.gregariousness += 1;
        if (two_d_in(run, 3, 10)) creature.egotism += 1;
        creature.dominant_sex = true;
    } else if (run.total == 12) {
        entry = special_feature::one_fertile_female;
    } else if (run.total == 13) {
        entry = special_feature::dimorphism;
    } else if (run.total <= 15) {
        // A 14 or 15 leaves the position unchanged when has_castes already reports castes.
        if (!has_castes(creature)) caste_entry(creature, run, entry, run.total);
    } else if (run.total == 16) {
        entry = special_feature::mindless_phase;
        if (two_d_in(run, 3, 7)) creature.egotism += 1;
    } else {
        entry = special_feature::really_weird;
    }
    return true;
}

void tidy_reprod_specials(creature_data_type& creature, run_state& run) {
    special_feature& first = creature.reprod_spec[0];
    special_feature& second = creature.reprod_spec[1];
    // Two dimorphism rolls become one sentient-sex feature in the first slot, which may also cost
    // a point of empathy.
    if (first == special_feature::dimorphism && second == special_feature::dimorphism) {
        second = special_feature::none;
        first = special_feature::dimorphism_one_sex_sentient;
        if (two_d_in(run, 3, 6)) creature.empathy -= 1;
    }
    // Any equal pair keeps only the first entry. Two none entries stay as they are.
    if (first == second) second = special_feature::none;
}

void generate_reproduction(creature_data_type& creature, run_state& run) {
    select_genders(creature, run);
    select_delivery(creature, run);
    // Makes at most two passes, and breaks as soon as reproductive_special returns false.
    for (int ctr = 1; ctr <= 2; ++ctr) {
        if (!reproductive_special(creature, run, ctr)) break;
    }
    tidy_reprod_specials(creature, run);
}
