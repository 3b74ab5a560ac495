#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "report/fields.hpp"
#include "report/model.hpp"
#include "report/rendered.hpp"
#include "stages/driver.hpp"

using json = nlohmann::ordered_json;

namespace {

json parsed(const std::string& text) {
    return json::parse(text);
}

// What a row's value must be in JSON.
json expected_value(const report_row& row) {
    switch (info(row.field).kind) {
        case value_kind::text:
            return std::string(clean_text(row.field, row.value.text));
        case value_kind::number:
            if (!row.value.text.empty()) return std::string(row.value.text);
            return row.value.number;
        case value_kind::list: {
            json entries = json::array();
            for (const auto entry : row.value.items) {
                entries.push_back(std::string(clean_text(row.field, entry)));
            }
            return entries;
        }
        case value_kind::flag:
            return true;
    }
    return nullptr;
}

}  // namespace

// The object holds the name, seed and version, then exactly the rows the report shows, in its
// order, each typed as its kind says: numbers as numbers, lists as arrays of texts, flags true.
TEST(JsonRenderer, EachSpeciesHasEveryShownKeyTypedAndNoOther) {
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const creature_data_type creature = generate_species(seed);
        const std::string text = json_of(creature, seed);
        ASSERT_EQ(text.find('\n'), text.size() - 1) << "one line, ended";
        const json species = parsed(text);

        report_model model;
        build_model(creature, model);
        std::vector<std::string> keys{"name", "seed", "version"};
        for (const report_row& row : std::span(model.rows).first(model.row_count)) {
            if (row.field == field_for("name")) continue;
            const std::string key(info(row.field).key);
            keys.push_back(key);
            ASSERT_TRUE(species.contains(key)) << key;
            ASSERT_EQ(species[key], expected_value(row)) << key;
        }
        std::vector<std::string> found;
        for (const auto& [key, value] : species.items()) found.push_back(key);
        ASSERT_EQ(found, keys);
        ASSERT_EQ(species["name"], "Kesh_Species");
        ASSERT_EQ(species["seed"], std::to_string(seed));
        ASSERT_EQ(species["version"], test_version);
        ASSERT_TRUE(species["st"].is_number_integer());
        ASSERT_TRUE(species["diet"].is_string());
    }
}

TEST(JsonRenderer, SeedIsAStringOfDigitsPastWhatADoubleHolds) {
    const json species = parsed(json_of(null_creature, 18446744073709551615u));
    EXPECT_EQ(species["seed"], "18446744073709551615");
    EXPECT_EQ(parsed(json_of(null_creature, 0))["seed"], "0");
}

TEST(JsonRenderer, WordsFlagsEmptyListsAndCleanTexts) {
    creature_data_type creature = null_creature;
    creature.num_extra_limbs = many_extra_limbs;
    creature.incr_strength = true;
    creature.presentient = true;
    creature.st = 14;
    creature.wealth = "Racial Wealth: Struggling";
    const json unarmed = parsed(json_of(creature));
    EXPECT_EQ(unarmed["extra_limbs"], "Many");
    EXPECT_EQ(unarmed["increased_strength"], true);
    EXPECT_EQ(unarmed["presentient"], true);
    EXPECT_EQ(unarmed["st"], 14);
    EXPECT_EQ(unarmed["weapons"], json::array()) << "no natural weapon at all";
    EXPECT_FALSE(unarmed.contains("poisons"));
    EXPECT_EQ(unarmed["wealth"], "Struggling");

    creature.natural_poisons = {"Venom", "", "Spit"};
    creature.poison_potency = 3;
    const json poisonous = parsed(json_of(creature));
    EXPECT_FALSE(poisonous.contains("weapons")) << "a poison is a weapon: no \"None\" line";
    EXPECT_EQ(poisonous["poisons"], json::array({"Venom", "Spit"}));
    EXPECT_EQ(poisonous["poison_potency"], 3);
    EXPECT_FALSE(parsed(json_of(null_creature)).contains("increased_strength"));
}

// JSON escapes the name itself; a name that is not UTF-8 shows U+FFFD where its bytes fail.
TEST(JsonRenderer, AnyNameParsesBackAsTyped) {
    const std::vector<std::string> names{
        "Zorg",
        "<script>alert(1)</script>",
        "a|b *c* _d_",
        "`tick`",
        "\"quoted\"",
        "back\\slash",
        "line\nbreak\ttab\x01",
        "K\xc3\xa9sh \xf0\x9f\x91\xbd",
    };
    for (const auto& name : names) {
        EXPECT_EQ(parsed(json_of(named(null_creature, name)))["name"], name) << name;
    }
    EXPECT_EQ(parsed(json_of(named(null_creature, "bad\xff")))["name"], "bad\xef\xbf\xbd");
}

TEST(JsonRenderer, IndentedLayoutHoldsTheSameObject) {
    const creature_data_type creature = generate_species(7);
    const std::string indented = json_of(creature, 7, json_layout::indented);
    EXPECT_EQ(indented.substr(0, 4), "{\n  ");
    EXPECT_EQ(indented.back(), '\n');
    EXPECT_EQ(parsed(indented), parsed(json_of(creature, 7)));
}
