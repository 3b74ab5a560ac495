// Suggested names.

#include "api/requests.hpp"
#include "core/text.hpp"
#include "names/suggested_names.hpp"
#include "stages/driver.hpp"

std::vector<std::string> xenogen::suggested_names(std::uint64_t seed, std::size_t count) {
    // Counts above the cap are refused before the species is generated; the names are then drawn
    // from that species and its seed.
    if (count > most_suggested_names) {
        refuse("at most " + grouped_number(most_suggested_names) + " names a call");
    }
    return first_names(generate_species(seed), seed, count);
}
