/*
 * Rolls a creature's natural weapons, natural poisons and extraordinary weapon, in that order,
 * from run.dice. Their totals are shifted by diet, environment, movement, size and food-chain
 * position, and each roll leaves its total in run.total. generate_poisons serves both the
 * one-poison and the two-poison paths. It resets poison_potency from health on every call, so the
 * last poison written decides the potency.
 */
#include "stages/weapons.hpp"

namespace {

// The weapon of one pass of the weapons loop; the middle band gives none.
weapon_type natural_weapon(int total) {
    using enum weapon_type;
    // Weapons sit at both ends of the table, with an empty middle from 6 to 9. Smashing tail and
    // spear appear at both ends, so a herbivore's -2 and a carnivore's +2 can reach the same
    // weapon.
    if (total <= 0) return large_horns_or_tusks;
    if (total == 1) return spear;
    if (total == 2) return smashing_tail;
    if (total == 3) return butting_horns;
    if (total == 4) return horns;
    if (total == 5) return blunt_teeth;
    if (total <= 9) return none;
    if (total == 10) return sharp_teeth;
    if (total == 11) return small_claws;
    if (total == 12) return fangs;
    if (total == 13) return large_claws;
    if (total == 14) return smashing_tail;
    return spear;
}

// Up to two weapons, at positions 1 and 2; a repeat at position 2 is dropped.
void roll_natural_weapons(creature_data_type& creature, run_state& run) {
    for (int ctr = 1; ctr <= 2; ++ctr) {
        run.total = two_d(run.dice);
        // For example, a fully aquatic carnivore rolling 7 gets 11, small claws; if it is also
        // huge it gets 10, sharp teeth.
        if (creature.fully_aquatic) run.total += 2;
        if (creature.diet == diet_type::carnivore) {
            run.total += 2;
        } else if (creature.diet == diet_type::herbivore) {
            run.total -= 2;
        }
        if (is_huge(creature)) run.total -= 1;
        // Both positions are always assigned, with none for the empty band, unlike the
        // special-vision rolls, which leave a position alone.
        creature.natural_weapons[ctr - 1] = natural_weapon(run.total);
    }
    remove_repeat(creature.natural_weapons);
}

// Low totals give two poisons of one die each, other totals one poison of that total.
void roll_natural_poisons(creature_data_type& creature, run_state& run) {
    // For example, a low-chain creature rolling 4 drops to 1 and takes the two-poison path.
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
            // Each position gets a fresh one_d value instead of the total.
            const int value = one_d(run.dice);
            generate_poisons(creature, run, value, creature.natural_poisons[ctr - 1]);
        }
    } else {
        // Only position 1 is written here; position 2 keeps what it held.
        generate_poisons(creature, run, run.total, creature.natural_poisons[0]);
    }
}

extraordinary_weapon_type ink_or_smoke(const creature_data_type& creature) {
    return creature.fully_aquatic ? extraordinary_weapon_type::ink
                                  : extraordinary_weapon_type::smoke;
}

void roll_extraordinary_weapon(creature_data_type& creature, run_state& run) {
    using enum extraordinary_weapon_type;
    run.total = three_d(run.dice);
    // The chain stops at its first rule, so an ergivore trapper gets -1, not +2.
    if (creature.feeding_method == feeding_type::trapper || creature.diet == diet_type::herbivore) {
        run.total -= 1;
    } else if (creature.diet == diet_type::ergivore) {
        run.total += 2;
    }
    if (creature.fully_aquatic) run.total += 1;

    if (run.total <= 3) {
        creature.extrord_weapons = illusion;
    } else if (run.total == 4) {
        creature.extrord_weapons = ink_or_smoke(creature);
    } else if (run.total <= 14) {
        // no extraordinary weapon
    } else if (run.total == 15) {
        creature.extrord_weapons = deafen;
    } else if (run.total == 16) {
        creature.extrord_weapons = sonic_blast;
    } else if (run.total == 17) {
        creature.extrord_weapons = ink_or_smoke(creature);
    } else if (run.total == 18) {
        creature.extrord_weapons = flash;
    } else if (run.total == 19) {
        creature.extrord_weapons = electrical_charge;
    } else {
        creature.extrord_weapons = lightning_missile;
    }
}

}  // namespace

void generate_poisons(creature_data_type& creature, run_state& run, int value,
                      poison_type& poison) {
    using enum poison_type;
    if (value <= 1) {
        poison = none;
    } else if (value <= 3) {
        // Some bands roll one more die to pick a variant, so they draw from run.dice and others do
        // not.
        poison = one_d(run.dice) == 1 ? poison_barbs_skin_agent : poison_barbs;
    } else if (value == 4) {
        poison = irritant_stench_spray;
    } else if (value == 5) {
        poison = one_d(run.dice) <= 2 ? poison_sweat_skin_agent : poison_sweat;
    } else if (value <= 13) {
        poison = none;
    } else if (value <= 15) {
        poison = one_d(run.dice) <= 5 ? poison_fangs : corrosive_fangs;
    } else if (value == 16) {
        poison = stinger;
    } else if (value == 17) {
        poison = one_d(run.dice) <= 2 ? poison_spit_skin_agent : poison_spit;
    } else {
        poison = corrosive_spit;
    }

    // Integer division rounds down: a health of 11 gives a potency of 2. With two poisons, the
    // second call overwrites the first call's potency.
    creature.poison_potency = creature.ht / 4;

    // A water creature delivers its spray or spit through fangs instead, and more potently.
    if ((creature.swimmer || creature.fully_aquatic) && (value == 4 || value > 16)) {
        poison = poison_fangs;
        creature.poison_potency += 2;
    }
}

// The poison roll reads is_huge and the environment, not the weapon results, so the order only
// fixes the sequence of dice draws.
void generate_weapons(creature_data_type& creature, run_state& run) {
    roll_natural_weapons(creature, run);
    roll_natural_poisons(creature, run);
    roll_extraordinary_weapon(creature, run);
}
