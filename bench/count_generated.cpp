// Generates species and nothing else, for counting instructions under callgrind (see
// generation-instructions beside this file).
//   usage: xenogen_count_generated generate|bare N
// generate: seeds 0 .. N-1 into one reused record; bare: the same number of bare die draws.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "bare_die.hpp"
#include "stages/driver.hpp"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: xenogen_count_generated generate|bare N\n";
        return 2;
    }
    const bool bare = std::strcmp(argv[1], "bare") == 0;
    const std::uint64_t count = std::strtoull(argv[2], nullptr, 10);
    std::uint64_t sum = 0;  // depends on every species, so that none can be left out
    creature_data_type creature;
    for (std::uint64_t seed = 0; seed < count; ++seed) {
        if (bare) {
            sum += static_cast<std::uint64_t>(bare_species_draws(seed));
        } else {
            generate_species(creature, seed);
            sum += static_cast<std::uint64_t>(creature.st + creature.num_other);
        }
    }
    return sum == 42 ? 3 : 0;
}
