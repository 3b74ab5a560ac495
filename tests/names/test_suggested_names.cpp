/*
 * Tests the names suggested for generated species. One seed must always give the same sequence,
 * and next_name must step through it. Each name must pass the name rule, a typing check and the
 * blocklist, and voice, home, size, society and signals must each shape the letters. Helpers
 * collect species by voice from seed 1 upward and measure names by their share of front vowels,
 * their letters per name and the letter pairs they share. The last test calls offends directly on
 * written variants.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/name_rules.hpp"
#include "core/text.hpp"
#include "names/blocklist.hpp"
#include "names/suggested_names.hpp"
#include "names/voice.hpp"
#include "stages/driver.hpp"

namespace {

// Why `name` is not quick to type, or empty: words of ASCII letters, each joined to the next by
// one blank, hyphen or apostrophe, starting with a capital, no letter three times running, and
// at most 40 characters in all.
std::string typing_trouble(std::string_view name) {
    // The size is counted in bytes, which equals characters for the ASCII-only names this check
    // accepts.
    if (name.empty() || name.size() > 40) return "empty or longer than 40 characters";
    if (!std::isupper(static_cast<unsigned char>(name.front()))) return "no capital first";
    // Starting from a blank makes the first letter begin a run of 1.
    char before = ' ';
    int run = 0;
    for (const char ch : name) {
        const bool letter = std::isalpha(static_cast<unsigned char>(ch)) != 0;
        if (!letter && ch != ' ' && ch != '-' && ch != '\'') return "a character not allowed";
        // A mark must follow a letter, so "Ka--ri" fails at the second hyphen and "Ka -ri" fails
        // at the hyphen.
        if (!letter && !std::isalpha(static_cast<unsigned char>(before))) return "marks run on";
        // Runs ignore case: in "Kaaa" the run reaches 3 on the last 'a' and the check fails.
        run = std::tolower(ch) == std::tolower(before) ? run + 1 : 1;
        if (letter && run >= 3) return "a letter three times running";
        before = ch;
    }
    // The last character must be a letter, so "Kari-" fails.
    if (!std::isalpha(static_cast<unsigned char>(before))) return "ends on a mark";
    return {};
}

// Pairs a generated creature with the seed that made it, since first_names needs both.
struct species {
    std::uint64_t seed;
    creature_data_type creature;
};

// The first `wanted` species of each voice, from seed 1 on.
std::map<voice_kind, std::vector<species>> species_by_voice(std::size_t wanted) {
    std::map<voice_kind, std::vector<species>> found;
    // The loop ends only once six voice kinds have appeared and each holds `wanted` species.
    for (std::uint64_t seed = 1;
         found.size() < 6 ||
         std::any_of(found.begin(), found.end(),
                     [&](const auto& kind) { return kind.second.size() < wanted; });
         ++seed) {
        creature_data_type creature = generate_species(seed);
        auto& kind = found[voice_of(creature)];
        // Species of a kind that is already full are dropped, so each list holds that voice's
        // first `wanted` seeds in seed order.
        if (kind.size() < wanted) kind.push_back({seed, std::move(creature)});
    }
    return found;
}

struct letter_shares {
    double vowels_front = 0;  // of the vowels, the share of i, e and y
    double letters_per_name = 0;
};

// Counts letters over 10 names per species, treating y as a vowel. For example, "Kiya" has the
// vowels i, y and a, of which two are front. Blanks and marks count neither as letters nor as
// vowels.
letter_shares shares_of(const std::vector<species>& kind) {
    double letters = 0, vowels = 0, front = 0, names = 0;
    for (const species& each : kind) {
        for (const std::string& name : first_names(each.creature, each.seed, 10)) {
            ++names;
            for (const char ch : lower_case(name)) {
                if (!std::isalpha(static_cast<unsigned char>(ch))) continue;
                ++letters;
                // A consonant stops here after being counted as a letter.
                if (std::string_view("aeiouy").find(ch) == std::string_view::npos) continue;
                ++vowels;
                front += std::string_view("iey").find(ch) != std::string_view::npos;
            }
        }
    }
    return {.vowels_front = front / vowels, .letters_per_name = letters / names};
}

// The pairs of neighbouring letters in `names`, which is how much names sound alike.
std::set<std::string> letter_pairs(const std::vector<std::string>& names) {
    std::set<std::string> pairs;
    for (const std::string& name : names) {
        const std::string lower = lower_case(name);
        for (std::size_t at = 0; at + 1 < lower.size(); ++at) {
            if (std::isalpha(static_cast<unsigned char>(lower[at])) &&
                std::isalpha(static_cast<unsigned char>(lower[at + 1]))) {
                pairs.insert(lower.substr(at, 2));
            }
        }
    }
    return pairs;
}

// The shared pairs divided by the size of the union. For example, {ka, ar} against {ar, ri} gives
// 1 / (4 - 1) = 1/3.
double overlap(const std::set<std::string>& a, const std::set<std::string>& b) {
    const auto shared = static_cast<double>(std::count_if(
        a.begin(), a.end(), [&b](const std::string& pair) { return b.count(pair) > 0; }));
    return shared / (static_cast<double>(a.size() + b.size()) - shared);
}

}  // namespace

TEST(SuggestedNames, TheSameSeedGivesTheSameNamesAndTabGoesOnToNewOnes) {
    // For seeds 0 to 1999, repeated calls must agree, next_name must yield the same 16 names in
    // order, the 16 names must all differ, and seed + 1 must change the list.
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        const creature_data_type creature = generate_species(seed);
        const std::vector<std::string> names = first_names(creature, seed, 16);
        ASSERT_EQ(first_names(creature, seed, 16), names) << "seed " << seed;
        name_suggestions one_by_one = suggested_names(creature, seed);
        for (const std::string& name : names) ASSERT_EQ(next_name(one_by_one), name);
        const std::set<std::string> different(names.begin(), names.end());
        ASSERT_EQ(different.size(), names.size()) << "seed " << seed << " repeats a name";
        // The creature is unchanged here, so the seed alone must vary the names.
        ASSERT_NE(first_names(creature, seed + 1, 16), names) << "another seed, other names";
    }
}

// A million names: 10 for each of 100,000 species.
TEST(SuggestedNames, EveryNameFollowsTheNameRuleIsEasyToTypeAndOffendsNoOne) {
    // Checks 100,000 seeds with 10 names each. ASSERT stops at the first failure and reports the
    // name and seed.
    for (std::uint64_t seed = 0; seed < 100'000; ++seed) {
        const creature_data_type creature = generate_species(seed);
        for (const std::string& name : first_names(creature, seed, 10)) {
            ASSERT_EQ(name_refusal(name), "") << name << ", seed " << seed;
            ASSERT_EQ(typing_trouble(name), "") << name << ", seed " << seed;
            ASSERT_FALSE(offends(name)) << name << ", seed " << seed;
        }
    }
}

TEST(SuggestedNames, SubsonicNamesAreLongAndLowAndUltrasonicOnesShortAndHigh) {
    // Takes 300 species per voice. Under 10% of subsonic vowels may be front ones, over 90% of
    // ultrasonic vowels must be, and subsonic names must average more than 3 letters longer.
    const auto by_voice = species_by_voice(300);
    const letter_shares subsonic = shares_of(by_voice.at(voice_kind::subsonic));
    const letter_shares ultrasonic = shares_of(by_voice.at(voice_kind::ultrasonic));
    EXPECT_LT(subsonic.vowels_front, 0.1);
    EXPECT_GT(ultrasonic.vowels_front, 0.9);
    EXPECT_GT(subsonic.letters_per_name, ultrasonic.letters_per_name + 3);
}

// Names that share many pairs of neighbouring letters sound alike.
TEST(SuggestedNames, NamesOfOneSpeciesSoundAlikeAndVoicesApart) {
    // Each species' first ten names are compared with its next ten and must average an overlap
    // above 0.5. They are also compared with the first ten names of the species at the same index
    // under every other voice, and those must average below 0.15.
    const auto by_voice = species_by_voice(100);
    double alike = 0, apart = 0;
    int species_seen = 0, pairs_seen = 0;
    for (const auto& [voice, kind] : by_voice) {
        for (std::size_t i = 0; i < kind.size(); ++i) {
            const species& one = kind[i];
            const std::vector<std::string> names = first_names(one.creature, one.seed, 20);
            const std::vector<std::string> first(names.begin(), names.begin() + 10);
            const std::vector<std::string> then(names.begin() + 10, names.end());
            alike += overlap(letter_pairs(first), letter_pairs(then));
            ++species_seen;
            for (const auto& [other_voice, other_kind] : by_voice) {
                if (other_voice == voice) continue;
                // Index i exists in every kind, because species_by_voice fills each list to
                // exactly 100.
                const species& other = other_kind[i];
                apart += overlap(letter_pairs(first),
                                 letter_pairs(first_names(other.creature, other.seed, 10)));
                ++pairs_seen;
            }
        }
    }
    EXPECT_GT(alike / species_seen, 0.5);
    EXPECT_LT(apart / pairs_seen, 0.15);
}

namespace {

// Sets only the voice box, a grassland home and average size, so each variant below differs by the
// one trait it changes.
creature_data_type speaking(voice_box_type voice) {
    creature_data_type creature;
    creature.voice_box = voice;
    creature.environment = environment_type::grassland;
    creature.size = size_type::average;
    return creature;
}

// The share of the letters of the first names of 500 seeds that are among `letters`, and the
// letters a name has on average.
std::pair<double, double> letters_in(const creature_data_type& creature, std::string_view letters) {
    // `all` counts only letters, while `among` counts any character found in `letters`. Passing ""
    // makes `.first` 0 and leaves `.second` as the average number of letters per name.
    double among = 0, all = 0, names = 0;
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        for (const std::string& name : first_names(creature, seed, 4)) {
            ++names;
            for (const char ch : lower_case(name)) {
                all += std::isalpha(static_cast<unsigned char>(ch)) != 0;
                among += letters.find(ch) != std::string_view::npos;
            }
        }
    }
    return {among / all, all / names};
}

}  // namespace

TEST(SuggestedNames, HomeSocietyAndSizeColourTheNames) {
    for (const voice_box_type voice :
         {voice_box_type::ordinary_human, voice_box_type::ordinary_subsonic,
          voice_box_type::ordinary_ultrasonic}) {
        SCOPED_TRACE(display(voice_boxes, voice));
        const creature_data_type plain = speaking(voice);
        creature_data_type aquatic = plain;
        aquatic.environment = environment_type::unusual;
        aquatic.unusual_env = unusual_env_type::aquatic;
        aquatic.fully_aquatic = true;
        // The share of l, w and r in an aquatic species' names must exceed the plain species'
        // share by more than 4 points.
        EXPECT_GT(letters_in(aquatic, "lwr").first, letters_in(plain, "lwr").first + 0.04)
            << "liquid sounds for a species of the water";

        creature_data_type huge = plain;
        huge.size = size_type::huge;
        creature_data_type tiny = plain;
        tiny.size = size_type::tiny;
        // Huge species' names must average more than 2 letters more than tiny ones'.
        EXPECT_GT(letters_in(huge, "").second, letters_in(tiny, "").second + 2);

        creature_data_type hive = plain;
        hive.society = society_type::hive;
        for (const std::string& name : first_names(hive, 7, 20)) {
            std::string letters = lower_case(name);
            std::erase_if(letters, [](char ch) { return ch == '-' || ch == '\''; });
            bool repeats = false;
            // Once hyphens and apostrophes are removed, the name counts as repeating if, for some
            // unit of 2 or more letters, the letters from `unit` onward start with the first
            // `unit` letters. For example, "tiktik" matches with a unit of 3.
            for (std::size_t unit = 2; unit * 2 <= letters.size(); ++unit) {
                repeats = repeats || letters.compare(unit, unit, letters, 0, unit) == 0;
            }
            EXPECT_TRUE(repeats) << name << " does not say its first syllable twice";
        }
    }
}

// Uses voiceless forest species with seeds 0 to 49 and 20 names each. Every name must hold one
// word of each_holds_one, and some name must hold one word of some_hold_one; an empty list waives
// its check.
TEST(SuggestedNames, AVoicelessSpeciesIsNamedForWhatOthersCallItOrForItsSignals) {
    struct signal_case {
        special_comms_type special_comms;
        std::vector<std::string_view> each_holds_one;  // of these words
        std::vector<std::string_view> some_hold_one;   // a word of its forest home
    };
    const std::vector<signal_case> cases{
        {special_comms_type::none, {}, {"Fern", "Bough", "Leaf", "Moss", "Root"}},
        {special_comms_type::pheromones, {}, {"Pine", "Loam", "Moss", "Cedar"}},
        {special_comms_type::colour_patterns,
         {"Blue", "Red", "Gold", "Green", "Violet", "Amber", "White", "Silver", "Crimson", "Teal",
          "Ochre", "Indigo", "Rose", "Umber"},
         {}},
        {special_comms_type::radio,
         {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven",
          "Twelve"},
         {}},
    };
    const auto holds_one = [](const std::string& name, const std::vector<std::string_view>& words) {
        return std::any_of(words.begin(), words.end(), [&name](std::string_view word) {
            // The match is a case-sensitive substring search, so "Fern" must appear capitalised.
            return name.find(word) != std::string::npos;
        });
    };
    for (const signal_case& each : cases) {
        SCOPED_TRACE(display(special_comms_kinds, each.special_comms));
        creature_data_type creature;
        creature.voice_box = voice_box_type::no_voice_box;
        creature.special_comms = each.special_comms;
        creature.environment = environment_type::forest;
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            const std::vector<std::string> names = first_names(creature, seed, 20);
            // Starts true when no words are listed, so the check after the loop passes.
            bool some = each.some_hold_one.empty();
            for (const std::string& name : names) {
                EXPECT_TRUE(each.each_holds_one.empty() || holds_one(name, each.each_holds_one))
                    << name;
                some = some || holds_one(name, each.some_hold_one);
            }
            EXPECT_TRUE(some) << names.front();
        }
    }
}

TEST(Blocklist, CatchesOffensiveWordsHoweverTheyAreWrittenAndLetOthersBe) {
    // The cases cover offensive words in capitals, split by an apostrophe, joined by a hyphen and
    // repeated, against names that must pass.
    const std::vector<std::pair<std::string_view, bool>> cases{
        {"Shit", true},
        {"Shi't-Ka", true},
        {"FUCK", true},
        {"Ka-Nazi", true},
        {"Rape Rape", true},
        {"Tiktik", false},
        {"Oomoawurm", false},
        {"Blue-Flicker-Twice", false},
        {"Silent Reed-Walkers", false},
        {"Carrier Nine", false},
    };
    for (const auto& [name, offensive] : cases) EXPECT_EQ(offends(name), offensive) << name;
}
