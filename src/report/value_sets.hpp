#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/values/joined_texts.hpp"
#include "report/field_reading.hpp"

// The values the tables produce for each enumerated field, in the tables' order, and the words
// the one-sentence summary uses for them. Only what some roll makes is listed: a value listed
// here is offered to searches, completions and the page's filters, so a value no species can
// have would send a search through every seed for nothing. The tests of the field table hold a
// species for each value listed, and find none outside the list.

namespace value_sets {

// What the home environment line can start with: an ordinary environment or an unusual one
// (field_reading::home_place).
inline constexpr auto ordinary_environments =
    values_between<environment_type::desert, environment_type::unusual>(environments);
inline constexpr auto home_environments =
    concatenated(ordinary_environments, before_none<unusual_env_type>(unusual_environments));
inline constexpr std::array<std::string_view, 11> home_environment_words{
    "of the desert",
    "of the tundra",
    "of the open grasslands",
    "of the forest",
    "of the seashore",
    "of the ice deserts",
    "of the mountains and cliffs",
    "of underground burrows",
    "of the swamps and bogs",
    "of the open water",
    "of an exotic environment",
};

// The environments that can surround a seashore or an unusual home.
inline constexpr std::span<const std::string_view> surrounding_environments{ordinary_environments};

inline constexpr std::span<const std::string_view> all_diets{diets};
inline constexpr std::array<std::string_view, 4> diet_words{"carnivore", "omnivore", "herbivore",
                                                            "ergivore"};
// A mixed energy feeder's second diet is drawn until it is a material one.
inline constexpr std::span<const std::string_view> material_diets{
    values_between<diet_type::carnivore, diet_type::ergivore>(diets)};

inline constexpr std::span<const std::string_view> all_feeding_methods{feeding_methods};
inline constexpr std::array<std::string_view, 17> feeding_words{
    "hunts by stalking",
    "runs its prey down",
    "scavenges",
    "hunts by pouncing",
    "herds its prey",
    "traps its prey",
    "gathers as well as hunts",
    "browses on whatever it finds",
    "hunts as well as browses",
    "grazes",
    "browses",
    "feeds on decaying matter",
    "gathers its food",
    "lives on energy alone",
    "feeds on energy as well as food",
    "draws energy while rooted",
    "taps sources of energy",
};
// The feeding methods of the material diets, carnivore to herbivore.
inline constexpr std::span<const std::string_view> material_feeding_methods{
    values_between<feeding_type::stalker, feeding_type::pure>(feeding_methods)};

inline constexpr std::span<const std::string_view> all_metabolisms{metabolisms};
inline constexpr std::array<std::string_view, 3> metabolism_words{"cold-blooded", "warm-blooded",
                                                                  "hyperactive"};

inline constexpr std::span<const std::string_view> all_societies{societies};
inline constexpr std::array<std::string_view, 6> society_words{
    "lives alone",    "lives in bonded pairs", "lives in family groups", "lives in packs or troops",
    "lives in herds", "lives in a hive",
};

// Every total of the size roll above the big band is huge: no roll makes a giant.
inline constexpr std::span<const std::string_view> occurring_sizes{
    values_between<size_type::tiny, size_type::giant>(sizes)};
inline constexpr std::array<std::string_view, 7> size_words{"tiny", "small", "short", "",
                                                            "tall", "big",   "huge"};

inline constexpr std::span<const std::string_view> all_bulks{bulks};
inline constexpr std::array<std::string_view, 5> bulk_words{"slight", "lightly built", "", "heavy",
                                                            "bulky"};

inline constexpr std::span<const std::string_view> all_chain_positions{chain_positions};
inline constexpr std::span<const std::string_view> all_offsprings{offsprings};
inline constexpr std::span<const std::string_view> all_movement_methods{movement_methods};
inline constexpr std::span<const std::string_view> all_symmetries{symmetries};
inline constexpr std::span<const std::string_view> all_postures{postures};

// The senses, from the least to the most acute.
inline constexpr auto vision_levels = before_none<vision_type>(visions);
inline constexpr auto hearing_levels = before_none<hearing_type>(hearings);
inline constexpr auto kinesthetic_levels = before_none<kinesthetic_type>(kinesthetic_senses);
inline constexpr auto taste_levels = before_none<taste_type>(tastes);
inline constexpr auto smell_levels = before_none<smell_type>(smells);

inline constexpr auto lifespan_values = before_none<lifespan_type>(lifespans);
// Many sexes are shown with their number.
inline constexpr auto sexes_values =
    concatenated(values_between<sexes_kind::two_changing, sexes_kind::many>(sexes_kinds),
                 std::span(many_sexes_texts));
inline constexpr auto delivery_values = before_none<delivery_type>(deliveries);
// The castes stand where their entry stands among the features, in the order of castes_texts.
inline constexpr auto special_features_values = concatenated(
    values_between<special_feature::sex_important, special_feature::castes>(special_features),
    std::span(castes_texts),
    values_between<special_feature::mindless_phase, special_feature::none>(special_features));
inline constexpr auto walking_limb_type_values =
    values_between<limb_type::large_fluke, limb_type::hands>(limb_types);
inline constexpr auto handling_limb_type_values =
    values_between<limb_type::walking_paws, limb_type::none>(limb_types);
inline constexpr auto extra_limb_st_values = before_none<limb_strength>(limb_strengths);
inline constexpr auto extra_limb_dx_values = before_none<limb_dexterity>(limb_dexterities);
inline constexpr auto extra_limb_sens_values = before_none<limb_sensitivity>(limb_sensitivities);
// An unarmed species shows unarmed_text for its weapons.
inline constexpr std::array<std::string_view, 1> unarmed_words{unarmed_text};
inline constexpr auto weapons_values =
    concatenated(before_none<weapon_type>(natural_weapons), std::span(unarmed_words));
inline constexpr auto poisons_values = before_none<poison_type>(natural_poisons);
inline constexpr auto extraordinary_weapon_values =
    before_none<extraordinary_weapon_type>(extraordinary_weapons);
// The coverings by column and the special ones, then those with chameleon properties and the
// combined pairs (which may repeat a covering), then the empty text of a species that no column
// fits (exotic places, mountains by the sea).
inline constexpr auto integument_values =
    concatenated(before_none<integument_type>(integuments), std::span(chameleon_texts),
                 std::span(combined_texts), std::span(integuments).last<1>());
inline constexpr auto voice_box_values = before_none<voice_box_type>(voice_boxes);
inline constexpr auto special_comms_values = before_none<special_comms_type>(special_comms_kinds);
inline constexpr auto eye_placement_values = before_none<eye_placement_type>(eye_placements);
inline constexpr auto special_vision_values = before_none<special_vision_type>(special_visions);
inline constexpr auto special_hearing_values = before_none<special_hearing_type>(special_hearings);
inline constexpr auto special_kinesthetic_values =
    before_none<special_kinesthetic_type>(special_kinesthetics);
inline constexpr auto mental_ability_values = before_none<mental_ability_type>(mental_abilities);
// The traits; the empty text is what a middling score shows.
inline constexpr std::span<const std::string_view> chauvinism_trait_values{chauvinism_traits};
inline constexpr std::span<const std::string_view> concentration_trait_values{concentration_traits};
inline constexpr std::span<const std::string_view> curiosity_trait_values{curiosity_traits};
// Individualistic queens show the egotism of queens and of the others: the pairs that occur.
inline constexpr std::array<egotism_type, 16> queens_egotisms = [] {
    using enum egotism_trait;
    constexpr std::array<std::array<egotism_trait, 2>, 16> pairs{{
        {self_centred, self_centred},
        {self_centred, selfish},
        {self_centred, proud_quirk},
        {self_centred, none},
        {self_centred, humble_quirk},
        {selfish, humble_quirk},
        {self_centred, hive_mentality},
        {self_centred, selfless},
        {selfish, hive_mentality},
        {selfish, selfless},
        {proud_quirk, hive_mentality},
        {proud_quirk, selfless},
        {none, hive_mentality},
        {humble_quirk, hive_mentality},
        {hive_mentality, hive_mentality},
        {selfless, hive_mentality},
    }};
    std::array<egotism_type, 16> egotisms;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        egotisms[i] = {.trait = pairs[i][0], .others = pairs[i][1], .queens_differ = true};
    }
    return egotisms;
}();
inline constexpr std::array<std::string_view, 16> queens_egotism_values = [] {
    std::array<std::string_view, 16> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = display(queens_egotisms[i]);
    return texts;
}();
inline constexpr auto egotism_trait_values =
    concatenated(std::span(egotism_traits), std::span(queens_egotism_values));
inline constexpr std::span<const std::string_view> empathy_trait_values{empathy_traits};
inline constexpr std::span<const std::string_view> gregariousness_trait_values{
    gregariousness_traits};
inline constexpr std::span<const std::string_view> imagination_trait_values{imagination_traits};
inline constexpr std::span<const std::string_view> suspicion_trait_values{suspicion_traits};
// Every entry a stage appends, in the order of the stages.
inline constexpr auto other_values = before_none<other_characteristic>(other_characteristics);
inline constexpr auto galactic_standing_values = before_none<standing_type>(standings);
inline constexpr auto special_cases_values = before_none<special_case_type>(special_cases_shown);
// Without a rolled wealth the line shows Average.
inline constexpr std::span<const std::string_view> wealth_values{wealths};

}  // namespace value_sets
