/*
 * Applies the finishing roll to the three attributes and eight personality modifiers in place,
 * each value shifted from what earlier stages left in it.
 */
#include "stages/attributes.hpp"

// Strength, dexterity and health first, then the eight personality modifiers; intelligence
// gets no finishing roll.
void generate_attributes(creature_data_type& creature, run_state& run) {
    // Each call draws its own two dice from the shared generator in this fixed sequence, so the
    // stage draws twenty-two dice and reordering the lines changes every result.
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
