// Generates species and nothing else, for counting instructions under callgrind (see
// generation-instructions beside this file), and counts the draws that decide how many draws a
// species takes.
//   usage: xenogen_count_generated generate|bare|deciding N
// generate: seeds 0 .. N-1 into one reused record; bare: the same number of bare die draws;
// deciding: for the species of seeds 0 .. N-1, the mean number of draws and the mean number of
// those that decide how many draws the species takes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "bare_die.hpp"
#include "stages/driver.hpp"

namespace {

// More draws than any species takes.
constexpr std::size_t script_length = 1000;

// How many of `faces` the species they make takes.
std::size_t draws_taken(creature_data_type& creature, const std::vector<int>& faces) {
    run_state run{.dice = scripted_dice(faces)};
    generate_species(creature, run);
    return faces.size() - draws_left(run.dice);
}

// Whether another face in place of draw `draw` changes how many draws the species takes: then a
// generator of this species must branch on that draw, whatever form its tables take.
bool decides_draw_count(creature_data_type& creature, std::vector<int>& faces, std::size_t draw,
                        std::size_t taken) {
    const int face = faces[draw];
    bool decides = false;
    for (int other = 1; other <= 6 && !decides; ++other) {
        if (other == face) continue;
        faces[draw] = other;
        decides = draws_taken(creature, faces) != taken;
    }
    faces[draw] = face;
    return decides;
}

void count_deciding_draws(std::uint64_t count) {
    creature_data_type creature;
    std::uint64_t draws = 0;
    std::uint64_t deciding = 0;
    for (std::uint64_t seed = 0; seed < count; ++seed) {
        std::uint64_t generator = seed;
        std::vector<int> faces(script_length);
        for (int& face : faces) face = bare_die(generator);
        const std::size_t taken = draws_taken(creature, faces);
        draws += taken;
        for (std::size_t draw = 0; draw < taken; ++draw)
            deciding += decides_draw_count(creature, faces, draw, taken) ? 1 : 0;
    }
    std::printf("draws a species: %.1f, of which %.1f decide how many draws it takes\n",
                static_cast<double>(draws) / static_cast<double>(count),
                static_cast<double>(deciding) / static_cast<double>(count));
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view mode = argc == 3 ? argv[1] : "";
    if (mode != "generate" && mode != "bare" && mode != "deciding") {
        std::cerr << "usage: xenogen_count_generated generate|bare|deciding N\n";
        return 2;
    }
    const std::uint64_t count = std::strtoull(argv[2], nullptr, 10);
    if (mode == "deciding") {
        count_deciding_draws(count);
        return 0;
    }
    const bool bare = mode == "bare";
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
