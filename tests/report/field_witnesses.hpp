#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Species that show each value a report field can take and each end of a number field's range,
// for the tests that hold the field table to what the tables really produce. No value is written
// here: the field table gives them, and each witness names the value by its place.

// The die faces a species is made from, one digit a draw, all used.
struct faces {
    std::string_view digits;
};

// A species that shows a value: the one of a seed (the smallest whose species shows it), or, for
// a value that no seed reaches, the one made from exactly some die faces. Written as the seed,
// or as faces{"..."}.
struct witness {
    witness(std::uint64_t seed) : seed(seed) {}
    witness(faces made_from) : made_from(made_from.digits) {}
    std::uint64_t seed = 0;
    std::string_view made_from;  // empty for a seed's species
};

// For each field with values, by its key: a witness for each value, in the order of the field's
// values; for a number field, the witnesses of its lowest and its highest number come first.
struct value_witnesses {
    std::string_view key;
    std::vector<witness> species;
};

// A number between a field's bounds, with the smallest seed whose species shows it.
struct number_witness {
    std::string_view key;
    int number;
    std::uint64_t seed;
};

// clang-format off
// Every value is shown by a seed: no value needs a script.
inline const std::vector<value_witnesses> field_witnesses{
    {"environment", {0, 7, 11, 1, 4, 612, 61, 225, 297, 48, 921}},
    {"surroundings", {8, 4, 15, 61, 1835}},
    {"diet", {0, 1, 2, 61}},
    {"feeding_method", {3, 0, 6, 7, 80, 273, 1, 12, 11, 17, 15, 2, 5, 61, 664, 158, 105}},
    {"secondary_diet", {1241, 1056, 664}},
    {"secondary_feeding_method", {3886, 1406, 1241, 3876, 10517, 15946, 1813, 1483, 1056, 1091, 664, 1924, 4079}},
    {"metabolism", {8, 0, 2}},
    {"society", {59, 3, 7, 0, 2, 1}},
    {"size", {6, 11, 1, 0, 4, 3, 51}},
    {"build", {4, 2, 0, 5, 3}},
    {"weight", {80, 51}},
    {"food_chain", {5, 1, 2, 0, 4}},
    {"offspring", {33, 0, 1, 6, 4}},
    {"lifespan", {11, 1, 0, 12, 40}},
    {"sexes", {58, 1, 9, 0, 5, 93, 25, 113, 13, 244, 60}},
    {"delivery", {0, 5, 1, 2, 3, 17, 158, 103}},
    {"special_features", {0, 8, 1, 6, 9, 36, 2, 35, 12, 26, 4, 44, 5, 58, 83, 124, 53, 141, 70, 41, 13, 217, 194, 4, 32, 31}},
    {"movement", {6, 4, 48, 34, 521, 2740, 628, 1872, 0}},
    {"symmetry", {0, 6}},
    {"posture", {0, 17, 2, 1, 13}},
    {"limbs", {106, 103}},
    {"walking_limbs", {2, 1355}},
    {"walking_limb_type", {34, 4, 14, 1, 0, 721}},
    {"handling_limbs", {0, 2730}},
    {"handling_limb_type", {1, 2, 17, 112}},
    {"extra_limbs", {0, 9, 1}},
    {"extra_limb_st", {1, 28, 4, 5}},
    {"extra_limb_dx", {1, 12, 4}},
    {"extra_limb_sens", {1, 4, 5, 14}},
    {"weapons", {119, 91, 14, 46, 2, 2, 7, 0, 4, 25, 8}},
    {"poisons", {532, 14, 12, 81, 6, 13, 31, 0, 438, 265, 496}},
    {"poison_potency", {188, 213506}},
    {"extraordinary_weapon", {76, 7465, 19, 1, 4, 65, 736, 1499}},
    {"integument", {0, 6, 38, 1, 16, 2, 18, 24, 48, 610, 7, 11, 26, 99, 3, 20, 100, 156, 14, 878, 2170, 697, 4632, 883, 4450, 3366, 12793, 670, 14927, 8828, 14677, 1834, 3064, 36575, 9801, 16113, 27001, 25854, 1030, 38092, 36386, 7269, 4152, 147019, 73530, 39359, 32472, 31911, 3697, 10469, 60292, 36142, 1600, 2291, 17790, 16994, 18615, 84566, 33926, 6752, 27402, 11650, 7462, 930, 52207, 17148, 33328, 21052, 9202, 43886, 11534, 79270, 24400, 921}},
    {"voice_box", {0, 3, 23, 10, 1, 12}},
    {"special_comms", {7, 3, 61}},
    {"vision", {628, 0, 5, 4, 6, 1, 207, 1043}},
    {"eyes", {21, 34}},
    {"eye_placement", {0, 2, 3, 1, 14, 15}},
    {"special_vision", {37, 7, 28, 2, 1, 2, 33, 79, 115}},
    {"hearing", {3, 9, 0, 5}},
    {"special_hearing", {0, 1, 2, 0}},
    {"kinesthetic", {0, 1, 10, 11}},
    {"special_kinesthetic", {7, 2, 4, 27, 42, 17, 6, 1}},
    {"taste", {4, 1, 2, 0, 47}},
    {"smell", {26, 6, 3, 1, 0}},
    {"mental_ability", {189, 27, 223, 47, 17, 28503, 4246, 31198, 974, 1536, 923, 1061, 401, 6584, 4118, 2212, 21443, 17505, 28066, 123667}},
    {"chauvinism_trait", {13, 0, 6, 15, 1, 39, 33, 64844, 892}},
    {"chauvinism", {892, 2307}},
    {"concentration_trait", {33, 177, 316, 27, 4, 1, 3, 0, 2, 75}},
    {"concentration", {75, 316}},
    {"curiosity_trait", {339, 26, 3, 8, 15, 1, 0, 9, 5}},
    {"curiosity", {2538, 339}},
    {"egotism_trait", {10, 34, 7, 1, 0, 6, 16, 1534, 596, 611, 70, 13, 649, 217, 1902, 41, 2054, 288, 864, 496, 141, 1141, 47}},
    {"egotism", {216865, 6136}},
    {"empathy_trait", {0, 4, 7, 68, 8, 1, 2, 3, 410, 61, 282}},
    {"empathy", {7586502, 7667382}},
    {"gregariousness_trait", {1, 7, 2, 0, 23, 28, 358}},
    {"gregariousness", {1741, 420391}},
    {"imagination_trait", {11, 678, 3, 556, 124, 68, 6, 1, 0}},
    {"imagination", {10, 11092}},
    {"suspicion_trait", {10, 16, 0, 3, 2, 4, 35, 109, 160, 62}},
    {"suspicion", {1897, 12640}},
    {"st", {660, 1980435}},
    {"dx", {47, 582}},
    {"iq", {5, 2}},
    {"ht", {1997, 54816}},
    {"other", {0, 2, 61, 0, 664, 664, 0, 105, 105, 213, 3, 3, 0, 2, 80, 273, 2658, 6, 6, 51, 51, 5, 4, 0, 5, 4, 1, 207, 207, 1043, 1043, 3, 0, 5, 10, 1, 0, 47, 6, 1, 0, 2501}},
    {"galactic_standing", {566, 528, 470, 2501, 1, 24, 7, 9, 2, 0, 42}},
    {"special_cases", {3, 17, 6, 2, 0, 10, 11, 23, 99, 1029, 37, 859, 329}},
    {"wealth", {2, 11, 1029, 0}},
};

// Every weight the tables produce.
inline const std::vector<number_witness> number_witnesses{
    {"weight", 36, 61},
    {"weight", 45, 9},
    {"weight", 48, 44},
    {"weight", 54, 6},
    {"weight", 64, 599},
    {"weight", 68, 105},
    {"weight", 80, 11},
    {"weight", 81, 35},
    {"weight", 90, 10},
    {"weight", 96, 98},
    {"weight", 108, 4},
    {"weight", 120, 2},
    {"weight", 126, 82},
    {"weight", 135, 1},
    {"weight", 144, 8},
    {"weight", 150, 0},
    {"weight", 162, 15},
    {"weight", 168, 64},
    {"weight", 180, 17},
    {"weight", 203, 60},
    {"weight", 210, 72},
    {"weight", 216, 5},
    {"weight", 225, 26},
    {"weight", 240, 501},
    {"weight", 252, 175},
    {"weight", 270, 30},
    {"weight", 315, 3},
    {"weight", 320, 101},
    {"weight", 400, 119},
    {"weight", 480, 296},
};
// clang-format on
