/*
 * Tests the per-field tallies that add_species builds across generated species, and the text and
 * JSON summaries made from them. The first test feeds 3000 seeds both to the tallies and to each
 * species' own JSON and text reports, then checks that the counts agree. Each field_tally keeps
 * value counts in texts or numbers, and shown is the number of species it counted. stats.fields is
 * indexed in the same order as the fields table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "report/layout.hpp"
#include "report/report_format.hpp"
#include "report/report_lines.hpp"
#include "report/stats.hpp"
#include "stages/driver.hpp"

namespace {

constexpr std::uint64_t species_count = 3000;

// Returns 0 for a text never tallied, so an absent value compares equal to a count of 0.
std::uint64_t count_of(const field_tally& tally, const std::string& text) {
    const auto found = tally.texts.find(text);
    return found == tally.texts.end() ? 0 : found->second;
}

}  // namespace

// The counts are checked against the species' text reports, read line by line.
TEST(Stats, CountsAddUpAndAgreeWithTheReports) {
    species_stats stats;
    item_pool scratch;
    std::map<std::string, std::uint64_t> diets_seen, societies_seen;
    std::uint64_t with_tracking = 0, weight_sum = 0;
    // The bool from empty() adds 0 or 1 per species.
    std::map<std::string, std::uint64_t> empty_lists;  // by key, as JSON writes them: []
    for (std::uint64_t seed = 1; seed <= species_count; ++seed) {
        const creature_data_type creature = generate_species(seed);
        // One scratch pool is reused for every species.
        add_species(stats, creature, scratch);
        const auto report =
            nlohmann::json::parse(report_document(report_format::json, creature, seed));
        for (const field_info& field : fields) {
            if (field.kind == value_kind::list)
                empty_lists[std::string(field.key)] += report.at(field.key).empty();
        }
        for (const std::string& line : lines_of(report_text(creature))) {
            // Values start at column 46 of the text report; a shorter line yields an empty value.
            const std::string value = line.size() > 46 ? line.substr(46) : "";
            if (line.starts_with("Basic Diet ")) ++diets_seen[value];
            if (line.starts_with("CREATURE'S SOCIETY ")) ++societies_seen[value];
            if (line.starts_with("Average Weight ")) weight_sum += std::stoull(value);
            // A numbered entry line starts with a digit 1 to 9; its entry text sits at column 46.
            if (line.size() > 46 && line[0] >= '1' && line[0] <= '9' && value == "Tracking Skill")
                ++with_tracking;
        }
    }
    EXPECT_EQ(stats.species, species_count);
    for (std::size_t i = 0; i < field_count; ++i) {
        const field_tally& tally = stats.fields[i];
        const field_info& field = fields[i];
        // Only text fields are summed, and name is left out.
        if (field.kind != value_kind::text || field.key == "name") continue;
        std::uint64_t sum = 0;
        for (const auto& [text, count] : tally.texts) sum += count;
        EXPECT_EQ(sum, tally.shown) << field.key;  // one value a species that shows the line
        EXPECT_LE(tally.shown, species_count) << field.key;
    }
    const auto& diet = stats.fields[static_cast<std::size_t>(field_for("diet"))];
    for (const auto& [text, count] : diets_seen) EXPECT_EQ(count_of(diet, text), count) << text;
    // Every species shows a diet line.
    EXPECT_EQ(diet.shown, species_count);
    const auto& society = stats.fields[static_cast<std::size_t>(field_for("society"))];
    for (const auto& [text, count] : societies_seen) EXPECT_EQ(count_of(society, text), count);
    const auto& weight = stats.fields[static_cast<std::size_t>(field_for("weight"))];
    std::uint64_t tallied_sum = 0;
    // numbers maps each value to its count. For example, weights 100, 100 and 150 give 100*2 +
    // 150*1 = 350, the same as the plain sum.
    for (const auto& [value, count] : weight.numbers) tallied_sum += value * count;
    EXPECT_EQ(tallied_sum, weight_sum);
    EXPECT_EQ(
        count_of(stats.fields[static_cast<std::size_t>(field_for("other"))], "Tracking Skill"),
        with_tracking);
    // A list without entries counts as None, whether its line shows None or is left out.
    for (const auto& [key, empty] : empty_lists) {
        // The keys come from the fields table, so lookup succeeds.
        const field_tally& list = stats.fields[static_cast<std::size_t>(*field_named(key))];
        EXPECT_EQ(count_of(list, "None"), empty) << key;
        EXPECT_EQ(list.shown, species_count) << key;
    }
}

TEST(Stats, SummaryListsEnumeratedValuesInTableOrderAndTheMatchRate) {
    species_stats stats;
    item_pool scratch;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        add_species(stats, generate_species(seed), scratch);
    }
    // 200 of 68,200 seeds is 1 in 341, shown as a ratio.
    const std::string text = stats_text(stats, {.first_seed = 1, .tried = 68200, .searched = true});
    EXPECT_TRUE(
        text.starts_with("200 species meeting the conditions, among 68,200 seeds tried "
                         "from 1: 1 in 341 species\n"))
        << text.substr(0, 200);
    // 200 of 250 is shown as a percentage, 80.0%.
    const std::string common = stats_text(stats, {.first_seed = 1, .tried = 250, .searched = true});
    EXPECT_TRUE(
        common.starts_with("200 species meeting the conditions, among 250 seeds tried "
                           "from 1: 80.0% of species\n"))
        << common.substr(0, 200);
    // Enumerated values are indented two spaces under their field and follow the table order
    // Carnivore, Omnivore, Ergivore.
    const auto carnivore = text.find("\n  Carnivore ");
    const auto omnivore = text.find("\n  Omnivore ");
    const auto ergivore = text.find("\n  Ergivore ");
    ASSERT_NE(carnivore, std::string::npos);
    EXPECT_LT(carnivore, omnivore);
    EXPECT_LT(omnivore, ergivore);
    // A numeric field is headed by its key and label, followed by a minimum line.
    EXPECT_NE(text.find("\nweight: Average Weight (lbs)\n  minimum "), std::string::npos);
    // Names are never summarized.
    EXPECT_EQ(text.find("\nname:"), std::string::npos);
}

TEST(Stats, JsonMapsEveryKeyToItsValuesCounts) {
    species_stats stats;
    item_pool scratch;
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        add_species(stats, generate_species(seed), scratch);
    }
    const auto summary = nlohmann::ordered_json::parse(
        stats_json(stats, {.first_seed = 18446744073709551615ULL, .tried = 500}));
    EXPECT_EQ(summary["species"], 500);
    EXPECT_EQ(summary["first_seed"], "18446744073709551615");
    EXPECT_EQ(summary["seeds_tried"], 500);
    EXPECT_FALSE(summary.contains("name"));
    std::uint64_t diets = 0;
    std::vector<std::string> diet_order;
    // ordered_json keeps the written key order, so diet_order shows the order stats_json used.
    for (const auto& [diet, count] : summary["diet"].items()) {
        diet_order.push_back(diet);
        diets += count.get<std::uint64_t>();
    }
    EXPECT_EQ(diets, 500u);
    EXPECT_EQ(diet_order,
              (std::vector<std::string>{"Carnivore", "Omnivore", "Herbivore", "Ergivore"}));
    // Every species counts once, as either yes or no.
    EXPECT_EQ(summary["presentient"]["yes"].get<int>() + summary["presentient"]["no"].get<int>(),
              500);
    std::uint64_t iq = 0;
    // IQ counts over all values add up to the species count.
    for (const auto& [value, count] : summary["iq"].items()) iq += count.get<std::uint64_t>();
    EXPECT_EQ(iq, 500u);
}
