/*
 * Groups a creature's eight personality modifiers into one value, so a stage test can compare them
 * with a single == and print every value through operator<< when they differ.
 */
#pragma once

#include <ostream>

#include "core/creature.hpp"

// The eight personality modifiers of a creature, compared as one value in stage tests.
struct personality {
    int chauvinism = 0;
    int concentration = 0;
    int curiosity = 0;
    int egotism = 0;
    int empathy = 0;
    int gregariousness = 0;
    int imagination = 0;
    int suspicion = 0;
    bool operator==(const personality&) const = default;
};

// The braces fill the fields in declaration order, so reordering the struct's members without
// reordering this list would swap values unnoticed.
inline personality personality_of(const creature_data_type& creature) {
    return {creature.chauvinism, creature.concentration,  creature.curiosity,   creature.egotism,
            creature.empathy,    creature.gregariousness, creature.imagination, creature.suspicion};
}

// Each value is printed next to its modifier's name, so a failed comparison shows which modifier
// differs.
inline std::ostream& operator<<(std::ostream& out, const personality& p) {
    return out << "chauvinism " << p.chauvinism << ", concentration " << p.concentration
               << ", curiosity " << p.curiosity << ", egotism " << p.egotism << ", empathy "
               << p.empathy << ", gregariousness " << p.gregariousness << ", imagination "
               << p.imagination << ", suspicion " << p.suspicion;
}
