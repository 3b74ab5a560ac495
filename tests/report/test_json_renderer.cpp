/*
 * Checks the JSON renderer against the report model and the nlohmann ordered_json library.
 * ordered_json keeps keys in insertion order, which lets the tests compare key order. They check
 * each species' key order and value types, seeds written as strings, Many written as KEY_many, and
 * that names of any bytes parse back as typed. They also check that the output is byte for byte
 * what the library's own dump gives, in both layouts.
 */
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

// The library throws on malformed text, which fails the test.
json parsed(const std::string& text) {
    return json::parse(text);
}

// What a row's value must be in JSON.
json expected_value(const report_row& row) {
    // The JSON type is chosen by the field's kind. Text gives a string and a number gives an
    // integer. A list gives an array of strings in item order, and a flag gives true.
    switch (info(row.field).kind) {
        case value_kind::text:
            return std::string(row.value.text);
        case value_kind::number:
            return row.value.number;
        case value_kind::list: {
            json entries = json::array();
            for (const auto entry : row.value.items) {
                entries.push_back(std::string(entry));
            }
            return entries;
        }
        case value_kind::flag:
            return true;
    }
    // Reached only if the kind holds a value outside the four cases above.
    return nullptr;
}

}  // namespace

// The object holds the name, seed and version, then every field in the order of the field table:
// each the report shows, typed as its kind says (numbers as numbers, lists as arrays of texts,
// flags true), and every list, empty where the report has no line of it. A number the report
// shows as "Many" gives KEY_many instead.
TEST(JsonRenderer, EachSpeciesHasOneShape) {
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const creature_data_type creature = generate_species(seed);
        const std::string text = json_of(creature, seed);
        // The first newline must also be the last character, so the object sits on one line and
        // the line is terminated.
        ASSERT_EQ(text.find('\n'), text.size() - 1) << "one line, ended";
        const json species = parsed(text);

        report_model model;
        build_model(creature, model);
        // Indexed by field id. A null entry means the report has no row for that field.
        std::vector<const report_row*> shown(field_count);
        for (const report_row& row : rows_of(model)) {
            shown[static_cast<std::size_t>(row.field)] = &row;
        }
        std::vector<std::string> keys{"name", "seed", "version"};
        // Index 0 is skipped, because the object's first three keys are fixed as name, seed and
        // version.
        for (std::size_t i = 1; i < field_count; ++i) {
            const std::string key(fields[i].key);
            const report_row* row = shown[i];
            // Four outcomes decide each key. A number shown as Many gives key_many set to true.
            // Any other shown row gives the key with its typed value. A list with no row still
            // gives its key, with an empty array. Any other field with no row gives no key at all.
            if (row && row->kind == value_kind::number && row->value.text == "Many") {
                keys.push_back(key + "_many");
                ASSERT_EQ(species[key + "_many"], true);
            } else if (row) {
                keys.push_back(key);
                ASSERT_EQ(species[key], expected_value(*row)) << key;
            } else if (fields[i].kind == value_kind::list) {
                keys.push_back(key);
                ASSERT_EQ(species[key], json::array()) << key;
            }
        }
        std::vector<std::string> found;
        for (const auto& [key, value] : species.items()) found.push_back(key);
        // Comparing the whole key list, in order, also fails on any key the model does not account
        // for.
        ASSERT_EQ(found, keys);
        // A generated species that was never renamed carries the default name expected here.
        ASSERT_EQ(species["name"], "Kesh_Species");
        // The seed is compared as a string of digits, not as a number.
        ASSERT_EQ(species["seed"], std::to_string(seed));
        ASSERT_EQ(species["version"], test_version);
    }
}

TEST(JsonRenderer, SeedIsAStringOfDigitsPastWhatADoubleHolds) {
    // 18446744073709551615 is 2^64 - 1, with 20 digits. A double holds only 53 bits of mantissa,
    // so as a JSON number it could be read back rounded.
    const json species = parsed(json_of(null_creature, 18446744073709551615u));
    EXPECT_EQ(species["seed"], "18446744073709551615");
    EXPECT_EQ(parsed(json_of(null_creature, 0))["seed"], "0");
}

TEST(JsonRenderer, ManyFlagsEmptyListsAndCleanTexts) {
    creature_data_type creature = null_creature;
    // many_extra_limbs stands for Many, so only extra_limbs_many may appear, not extra_limbs.
    creature.num_extra_limbs = many_extra_limbs;
    creature.incr_strength = true;
    creature.presentient = true;
    creature.st = 14;
    creature.wealth = wealth_type::struggling;
    const json unarmed = parsed(json_of(creature));
    EXPECT_FALSE(unarmed.contains("extra_limbs")) << "no number to write for Many";
    EXPECT_EQ(unarmed["extra_limbs_many"], true);
    EXPECT_EQ(unarmed["increased_strength"], true);
    EXPECT_EQ(unarmed["presentient"], true);
    EXPECT_EQ(unarmed["st"], 14);
    // With no weapons or poisons, both lists are still present, as empty arrays.
    EXPECT_EQ(unarmed["weapons"], json::array()) << "no natural weapon at all";
    EXPECT_EQ(unarmed["poisons"], json::array());
    EXPECT_EQ(unarmed["wealth"], "Struggling");

    creature.num_extra_limbs = 4;
    // The none in the middle is skipped, so the array holds the two poisons in their position
    // order.
    creature.natural_poisons = {poison_type::stinger, poison_type::none,
                                poison_type::corrosive_spit};
    creature.poison_potency = 3;
    const json poisonous = parsed(json_of(creature));
    EXPECT_EQ(poisonous["extra_limbs"], 4);
    EXPECT_FALSE(poisonous.contains("extra_limbs_many"));
    // Poisons are listed only under poisons, so weapons stays an empty array.
    EXPECT_EQ(poisonous["weapons"], json::array()) << "a poison is a weapon: not unarmed";
    EXPECT_EQ(poisonous["poisons"],
              json::array({std::string(display(natural_poisons, poison_type::stinger)),
                           std::string(display(natural_poisons, poison_type::corrosive_spit))}));
    EXPECT_EQ(poisonous["poison_potency"], 3);
    // A false flag gives no key at all.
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
    // The byte 0xff is never valid in UTF-8, so it is replaced by the three-byte encoding of
    // U+FFFD.
    EXPECT_EQ(parsed(json_of(named(null_creature, "bad\xff")))["name"], "bad\xef\xbf\xbd");
}

// The report's JSON is written byte for byte as the JSON library writes the same object, on one
// line and indented, escapes and broken UTF-8 (one U+FFFD for each broken sequence) included.
TEST(JsonRenderer, WritesWhatTheJsonLibraryWrites) {
    const std::vector<std::string> names{
        "Zorg",
        "\"\\/\b\f\n\r\t\x01\x1f\x7f",
        "K\xc3\xa9sh \xe2\x82\xac \xf0\x9f\x91\xbd \xf4\x8f\xbf\xbf",
        "\xff\xfe",
        "\xe2\x28\xa1",
        "a\xe2\x82",
        "\xf0\x9f\x91z",
        "\xc0\xaf \xe0\x80\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xf8\x88\x80\x80\x80",
        "\x80\xbf end",
    };
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const creature_data_type creature =
            named(generate_species(seed), names[seed % names.size()]);
        for (const auto layout : {json_layout::line, json_layout::indented}) {
            const std::string written = json_of(creature, seed, layout);
            // Strict parse: exceptions are on and comments are not allowed.
            const json object = json::parse(written, nullptr, true, false);
            // An indent of -1 is the library's one-line dump, and 2 gives two-space indentation.
            const int indent = layout == json_layout::indented ? 2 : -1;
            // error_handler_t::replace writes U+FFFD for broken UTF-8 instead of throwing.
            // ensure_ascii false keeps valid non-ASCII bytes raw. The renderer must match both
            // choices, plus one trailing newline.
            ASSERT_EQ(written,
                      object.dump(indent, ' ', false, json::error_handler_t::replace) + "\n")
                << "seed " << seed;
        }
        // the name as the library itself writes text that is not UTF-8
        EXPECT_EQ(
            parsed(json_of(creature, seed))["name"],
            json::parse(json(creature.name).dump(-1, ' ', false, json::error_handler_t::replace)))
            << "seed " << seed;
    }
}

TEST(JsonRenderer, IndentedLayoutHoldsTheSameObject) {
    const creature_data_type creature = generate_species(7);
    const std::string indented = json_of(creature, 7, json_layout::indented);
    // Indented output opens with a brace, a newline and two spaces of indent.
    EXPECT_EQ(indented.substr(0, 4), "{\n  ");
    EXPECT_EQ(indented.back(), '\n');
    // The two layouts parse to equal objects, so layout changes only whitespace.
    EXPECT_EQ(parsed(indented), parsed(json_of(creature, 7)));
}
