#include "stages/attributes.hpp"

int modified_attribute(int attribute, dice_type& dice) {
    const int temp = two_d(dice);
    if (temp <= 3) return attribute - 2;
    if (temp <= 5) return attribute - 1;
    if (temp <= 8) return attribute;
    if (temp <= 10) return attribute + 1;
    return attribute + 2;
}

// Strength, dexterity and health first, then the eight personality modifiers; intelligence
// gets no finishing roll.
void generate_attributes(creature_data_type& creature, run_state& run) {
    creature.st = modified_attribute(creature.st, run.dice);
    creature.dx = modified_attribute(creature.dx, run.dice);
    creature.ht = modified_attribute(creature.ht, run.dice);
    creature.chauvinism = modified_attribute(creature.chauvinism, run.dice);
    creature.concentration = modified_attribute(creature.concentration, run.dice);
    creature.curiosity = modified_attribute(creature.curiosity, run.dice);
    creature.egotism = modified_attribute(creature.egotism, run.dice);
    creature.empathy = modified_attribute(creature.empathy, run.dice);
    creature.gregariousness = modified_attribute(creature.gregariousness, run.dice);
    creature.imagination = modified_attribute(creature.imagination, run.dice);
    creature.suspicion = modified_attribute(creature.suspicion, run.dice);
}
