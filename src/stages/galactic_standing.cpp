#include "stages/galactic_standing.hpp"

#include "core/dice.hpp"

namespace {

constexpr std::string_view struggling = "Racial Wealth: Struggling";
constexpr std::string_view comfortable = "Racial Wealth: Comfortable";
constexpr std::string_view wealthy = "Racial Wealth: Wealthy";

// An established race among the great: one die decides how great.
void select_great_standing(creature_data_type& creature, run_state& run) {
    run.total = one_d(run.dice);
    if (run.total == 1) {
        creature.social_standing = "Major Race (Tandu, Soro or Lesh level)";
    } else if (run.total <= 3) {
        creature.social_standing = "Powerful and well-known species";
    } else if (run.total <= 5) {
        creature.social_standing = "Species powerful in its neighbourhood";
    } else {
        creature.social_standing = "Retired Race";
        append_other(creature, other_characteristic::racial_status);
    }
}

}  // namespace

void select_social_standing(creature_data_type& creature, run_state& run) {
    run.total = three_d(run.dice);
    if (run.total == 3) {
        select_great_standing(creature, run);
    } else if (run.total <= 5) {
        creature.social_standing = "Notable Patron Race";
    } else if (run.total == 6) {
        creature.social_standing = "Average Patron Race";
    } else if (run.total <= 8) {
        creature.social_standing = "Minor Patron Race";
    } else if (run.total == 9) {
        creature.social_standing = "Powerful Client Race";
    } else if (run.total <= 13) {
        creature.social_standing = "Average Client Race";
    } else if (run.total <= 16) {
        creature.social_standing = "Minor Client Race";
    } else {
        creature.social_standing = "New, Weird or Botched Client Race";
    }
}

void roll_special_case(creature_data_type& creature, run_state& run, int i) {
    std::string_view& entry = creature.special_cases[i - 1];
    run.total = three_d(run.dice);
    if (run.total <= 4) {
        entry = "Bad Reputation";
        run.br[i - 1] = i;
    } else if (run.total == 5) {
        entry = "Influential in Minor Insititute; can take as Patron for half cost";
        run.mi[i - 1] = i;
    } else if (run.total == 6) {
        entry = "Member of Major Religious Alliance; can take as Patron for half cost";
    } else if (run.total == 7) {
        entry = "Race is Destitue or Suffering from Fines";
        creature.wealth = struggling;
    } else if (run.total <= 13) {
        // nothing special; the entry stays empty
    } else if (run.total == 14) {
        entry = "Race is a local military power";
        run.lmp[i - 1] = i;
    } else if (run.total == 15) {
        entry = "Race runs a trade cartel; can take as Patron for half cost";
        creature.wealth = comfortable;
    } else if (run.total == 16) {
        entry = "Race controls a minor transfer point";
        creature.wealth = comfortable;
        run.ctp[i - 1] = i;
    } else {
        entry = "Unusual biochemistry; race can only live on certain rare worlds";
    }
}

bool combine_tally(repeat_data_type& cases, const sc_type& tally, std::string_view two_text,
                   std::string_view three_text) {
    const bool set_1 = tally[0] > 0;
    const bool set_2 = tally[1] > 0;
    const bool set_3 = tally[2] > 0;
    if (set_1 && set_2 && !set_3) {
        cases[0] = two_text;
        cases[1] = "";
    } else if (set_1 && set_3 && !set_2) {
        cases[0] = two_text;
        cases[2] = "";
    } else if (set_2 && set_3 && !set_1) {
        cases[1] = two_text;
        cases[2] = "";
    } else if (set_1 && set_2 && set_3) {
        cases[0] = three_text;
        cases[1] = "";
        cases[2] = "";
    } else {
        return false;
    }
    return true;
}

void combine_special_cases(creature_data_type& creature, const run_state& run) {
    combine_tally(creature.special_cases, run.br, "Race is a Wolfling Race!",
                  "Race is a Wolfling Race!");
    if (combine_tally(creature.special_cases, run.ctp, "Race controls a major transfer point",
                      "Race controls a major transfer point")) {
        creature.wealth = wealthy;
    }
    combine_tally(creature.special_cases, run.lmp, "Race is a Regional military power",
                  "Race is a Galaxy-wide military power");
    combine_tally(creature.special_cases, run.mi,
                  "Influential in Major Insititute; can take as Patron for half cost",
                  "Influential in Major Insititute; can take as Patron for half cost");
}

void remove_repeated_special_cases(creature_data_type& creature) {
    repeat_data_type& cases = creature.special_cases;
    if (cases[0] == cases[1]) cases[1] = "";
    if (cases[0] == cases[2]) cases[2] = "";
    if (cases[1] == cases[2]) cases[2] = "";
}

void generate_galactic_standing(creature_data_type& creature, run_state& run) {
    select_social_standing(creature, run);
    for (int i = 1; i <= 3; ++i) roll_special_case(creature, run, i);
    combine_special_cases(creature, run);
    remove_repeated_special_cases(creature);
}
