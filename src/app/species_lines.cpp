/*
 * Makes the --verbose lines that tell species apart: the summary sentence with its seed, or,
 * within a run, the seed first and the printable name where the run names it.
 */
#include "app/species_lines.hpp"

#include "core/quoting.hpp"
#include "report/summary.hpp"

std::string species_before_prompt(const creature_data_type& creature, std::uint64_t seed) {
    return summary_sentence(creature) + " (seed " + std::to_string(seed) + ")";
}

std::string species_in_run(const creature_data_type& creature, std::uint64_t seed, bool named) {
    std::string line = "seed " + std::to_string(seed);
    if (named) line += ", " + printable(creature.name);
    return line + ": " + summary_sentence(creature);
}
