#include "stages/reproduction.hpp"

#include <string>
#include <string_view>

#include "core/dice.hpp"
#include "core/text.hpp"
#include "stages/check_roll.hpp"

namespace {

constexpr std::string_view dimorphism =
    "High sexual dimorphism; males and females are physically very different";

// A caste entry at `entry`; a reproduction roll of 15 adds the breeding caste and its queens.
void caste_entry(creature_data_type& creature, run_state& run, std::string& entry,
                 int reproduction_roll) {
    const int castes = one_d(run.dice) + 1;
    entry = "Species has ";
    entry += number_text(castes);
    entry += " genetically determined castes";
    if (reproduction_roll == 15) {
        entry += "; only one caste can reproduce; ";
        if (one_d(run.dice) <= 3) {
            entry += "'Queens' are mindless";
        } else {
            entry +=
                "'Queens' are highly individualistic; the 'Queen' has Egotism +2 while all "
                "others have Egotism -1";
            creature.individ_queens = true;
        }
    }
    creature.chauvinism += 1;
    creature.casted = true;
}

}  // namespace

void select_genders(creature_data_type& creature, run_state& run) {
    run.total = two_d(run.dice);
    if (run.total == 2) {
        creature.genders = "Two sexes; gender changes with season or age";
        creature.empathy += 1;
    } else if (run.total <= 8) {
        creature.genders = "Two sexes";
    } else if (run.total == 9) {
        creature.genders = "Hermaphroditic; one sex performs both roles; mating required";
    } else if (run.total == 10) {
        creature.genders = "Hermaphroditic; self-contained";
        if (two_d_in(run, 3, 6)) creature.gregariousness -= 1;
    } else if (run.total == 11) {
        creature.genders = "Three sexes";
        if (two_d_in(run, 3, 6)) creature.gregariousness += 1;
    } else {
        run.total = one_d(run.dice) + 3;
        creature.genders = number_text(run.total);
        creature.genders +=
            " sexes; sex education a college-level course; may be an artificial arrangement";
        creature.gregariousness += 1;
        if (two_d_in(run, 3, 9)) creature.imagination += 1;
    }
}

void select_delivery(creature_data_type& creature, run_state& run) {
    run.total = two_d(run.dice);
    if (creature.metabolism == metabolism_type::cold_blooded) run.total += 2;
    if (creature.offspring == offspring_type::several_moderate ||
        creature.offspring == offspring_type::few_much ||
        creature.offspring == offspring_type::very_few_very_much) {
        run.total -= 2;
    }

    if (run.total <= 4) {
        creature.delivery = "Live birth; born very weak and defenceless";
        if (two_d_in(run, 3, 10)) creature.empathy += 1;
    } else if (run.total == 5) {
        creature.delivery = "Live birth; kept in pouch for part of childhood";
        if (two_d_in(run, 6, 9)) creature.empathy += 1;
    } else if (run.total <= 7) {
        creature.delivery = "Live birth; born fairly well-developed";
    } else if (run.total == 8) {
        creature.delivery = "Inconvenient (-5 Compulsion or Dependancy)";
    } else if (run.total <= 10) {
        creature.delivery = "Oviparous (lays eggs)";
        if (two_d_in(run, 6, 9)) creature.empathy += 1;
    } else if (run.total == 11) {
        creature.delivery = "Buds; small creatures grow from parent";
    } else if (run.total == 12) {
        creature.delivery = "Fissions; creature splits into two or more young";
        if (two_d_in(run, 3, 10)) creature.egotism -= 1;
        if (two_d_in(run, 11, 12)) creature.egotism -= 2;
    } else {
        creature.delivery =
            "Weird or Disgusting (-10 point Compulsive Behaviour or Odious Personal Habit)";
    }
}

bool reproductive_special(creature_data_type& creature, run_state& run, int ctr) {
    std::string& entry = creature.reprod_spec[ctr - 1];
    run.total = three_d(run.dice);
    if (run.total <= 5) {
        // nothing special from this pass
    } else if (run.total <= 8) {
        entry = "Sex plays an important part in species social system";
        if (two_d_in(run, 3, 10)) creature.gregariousness += 1;
        if (two_d_in(run, 7, 9)) creature.egotism += 1;
    } else if (run.total == 9) {
        return false;
    } else if (run.total == 10) {
        entry = "Only dominant members of society reproduce";
        if (two_d_in(run, 3, 10)) creature.gregariousness += 1;
        if (two_d_in(run, 3, 10)) creature.egotism += 1;
        creature.dominant_sex = true;
    } else if (run.total == 11) {
        entry =
            "Only dominant members of society reproduce, and subdominants are sterile/neuters "
            "with Egotism - 1";
        if (two_d_in(run, 3, 10)) creature.gregariousness += 1;
        if (two_d_in(run, 3, 10)) creature.egotism += 1;
        creature.dominant_sex = true;
    } else if (run.total == 12) {
        entry = "Only one female per social group is fertile";
    } else if (run.total == 13) {
        entry = dimorphism;
    } else if (run.total <= 15) {
        if (!creature.casted) caste_entry(creature, run, entry, run.total);
    } else if (run.total == 16) {
        entry = "Offspring have a lengthy 'mindless' or 'animal' phase during development";
        if (two_d_in(run, 3, 7)) creature.egotism += 1;
    } else {
        entry =
            "Something REALLY weird, inconvenient and possibly disgusting; may lay eggs in host "
            "creatures; mating may be fatal";
    }
    return true;
}

void tidy_reprod_specials(creature_data_type& creature, run_state& run) {
    std::string& first = creature.reprod_spec[0];
    std::string& second = creature.reprod_spec[1];
    if (first == dimorphism && second == dimorphism) {
        second.clear();
        first += "; only one sex is sentient";
        if (two_d_in(run, 3, 6)) creature.empathy -= 1;
    }
    if (first == second) second.clear();
}

void generate_reproduction(creature_data_type& creature, run_state& run) {
    select_genders(creature, run);
    select_delivery(creature, run);
    for (int ctr = 1; ctr <= 2; ++ctr) {
        if (!reproductive_special(creature, run, ctr)) break;
    }
    tidy_reprod_specials(creature, run);
}
