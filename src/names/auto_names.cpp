/*
 * Gives each species of a run its first suggested name, numbering repeats through the counts
 * shared in auto_names.
 */
#include "names/auto_names.hpp"

#include "core/creature_name.hpp"
#include "names/suggested_names.hpp"

void write_auto_name(std::string& out, auto_names& names, const creature_data_type& creature,
                     std::uint64_t seed) {
    name_suggestions suggestions = suggested_names(creature, seed);
    names.last = next_name(suggestions);
    // The pre-increment makes a name's first use count 1, which is written bare; its second use
    // gets the number 2.
    const std::uint64_t times = ++names.given[names.last];
    if (times == 1) {
        out = names.last;
    } else {
        write_numbered_name(out, names.last, times);
    }
}

void write_next_auto_name(std::string& out, auto_names& names) {
    // Also bumps the count of the last name, so a later species given the same name continues
    // after this number.
    write_numbered_name(out, names.last, ++names.given[names.last]);
}
