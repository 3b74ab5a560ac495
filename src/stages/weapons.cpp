#include "stages/weapons.hpp"

#include <string_view>

namespace {

// The weapon of one pass of the weapons loop; the middle band gives none.
std::string_view natural_weapon(int total) {
    if (total <= 0) return "Large Horns or Tusks";
    if (total == 1) return "Spear";
    if (total == 2) return "Smashing Tail";
    if (total == 3) return "Butting Horns";
    if (total == 4) return "Horns";
    if (total == 5) return "Blunt Teeth";
    if (total <= 9) return "";
    if (total == 10) return "Sharp Teeth";
    if (total == 11) return "Small Claws";
    if (total == 12) return "Fangs";
    if (total == 13) return "Large Claws";
    if (total == 14) return "Smashing Tail";
    return "Spear";
}

// Up to two weapons, at positions 1 and 2; a repeat at position 2 is dropped.
void roll_natural_weapons(creature_data_type& creature, run_state& run) {
    for (int ctr = 1; ctr <= 2; ++ctr) {
        run.total = two_d(run.dice);
        if (creature.fully_aquatic) run.total += 2;
        if (creature.diet == diet_type::carnivore) {
            run.total += 2;
        } else if (creature.diet == diet_type::herbivore) {
            run.total -= 2;
        }
        if (is_huge(creature)) run.total -= 1;
        creature.natural_weapons[ctr - 1] = natural_weapon(run.total);
    }
    remove_repeat(creature.natural_weapons);
}

// Low totals give two poisons of one die each, other totals one poison of that total.
void roll_natural_poisons(creature_data_type& creature, run_state& run) {
    run.total = three_d(run.dice);
    if (creature.chain_posn == chain_posn_type::low) {
        run.total -= 3;
    } else if (creature.chain_posn == chain_posn_type::middle) {
        run.total -= 1;
    }
    if (lives_in(creature, environment_type::desert)) run.total += 2;
    if (moves_in_water(creature)) run.total += 1;
    if (is_huge(creature)) run.total -= 1;

    if (run.total <= 1) {
        for (int ctr = 1; ctr <= 2; ++ctr) {
            const int value = one_d(run.dice);
            generate_poisons(creature, run, value, creature.natural_poisons[ctr - 1]);
        }
    } else {
        generate_poisons(creature, run, run.total, creature.natural_poisons[0]);
    }
}

std::string_view ink_or_smoke(const creature_data_type& creature) {
    return creature.fully_aquatic ? "Ink" : "Smoke";
}

void roll_extraordinary_weapon(creature_data_type& creature, run_state& run) {
    run.total = three_d(run.dice);
    if (creature.feeding_method == feeding_type::trapper || creature.diet == diet_type::herbivore) {
        run.total -= 1;
    } else if (creature.diet == diet_type::ergivore) {
        run.total += 2;
    }
    if (creature.fully_aquatic) run.total += 1;

    if (run.total <= 3) {
        creature.extrord_weapons = "Illusion";
    } else if (run.total == 4) {
        creature.extrord_weapons = ink_or_smoke(creature);
    } else if (run.total <= 14) {
        // no extraordinary weapon
    } else if (run.total == 15) {
        creature.extrord_weapons = "Deafen";
    } else if (run.total == 16) {
        creature.extrord_weapons = "Sonic Blast";
    } else if (run.total == 17) {
        creature.extrord_weapons = ink_or_smoke(creature);
    } else if (run.total == 18) {
        creature.extrord_weapons = "Flash";
    } else if (run.total == 19) {
        creature.extrord_weapons = "Electrical Charge";
    } else {
        creature.extrord_weapons = "Lightning Missile (Laser)";
    }
}

}  // namespace

void generate_poisons(creature_data_type& creature, run_state& run, int value,
                      std::string_view& poison) {
    if (value <= 1) {
        poison = "";
    } else if (value <= 3) {
        poison = one_d(run.dice) == 1 ? "Poison barbs (skin agent)" : "Poison barbs";
    } else if (value == 4) {
        poison = "Irritant stench spray (mist cloud)";
    } else if (value == 5) {
        poison = one_d(run.dice) <= 2 ? "Poison sweat (skin agent)" : "Poison sweat";
    } else if (value <= 13) {
        poison = "";
    } else if (value <= 15) {
        poison = one_d(run.dice) <= 5 ? "Poison fangs" : "Corrosive fangs";
    } else if (value == 16) {
        poison = "Stinger";
    } else if (value == 17) {
        poison =
            one_d(run.dice) <= 2 ? "Poison spit or squirt (skin agent)" : "Poison spit or squirt";
    } else {
        poison = "Corrosive spit or squirt";
    }

    creature.poison_potency = creature.ht / 4;

    // A water creature delivers its spray or spit through fangs instead, and more potently.
    if ((creature.swimmer || creature.fully_aquatic) && (value == 4 || value > 16)) {
        poison = "Poison fangs";
        creature.poison_potency += 2;
    }
}

void generate_weapons(creature_data_type& creature, run_state& run) {
    roll_natural_weapons(creature, run);
    roll_natural_poisons(creature, run);
    roll_extraordinary_weapon(creature, run);
}
