#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "report/field_witnesses.hpp"
#include "report/fields.hpp"
#include "stages/driver.hpp"

// The field table says only what is true, both ways: every value and bound it declares is shown
// by some species (its witness), and no species shows a value it does not declare, over a
// million seeds in CI and the first 100,000 on a developer's machine.

namespace {

std::uint64_t seed_count() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true" ? 1'000'000 : 100'000;
}

// What a field shows for a species, as the witnesses write it: a text, each
// entry of a list (or the text shown in place of its entries), a number's decimal image or the
// word shown in its place. Nothing when the report leaves the line out.
std::vector<std::string> shown_values(const creature_data_type& creature, field_id field) {
    item_pool pool;
    const field_value value = value_of(creature, field, pool);
    if (!value.present) return {};
    switch (info(field).kind) {
        case value_kind::number:
            if (!value.text.empty()) return {std::string(value.text)};
            return {std::to_string(value.number)};
        case value_kind::list:
            if (value.items.empty()) return {std::string(value.text)};
            return {value.items.begin(), value.items.end()};
        case value_kind::text:
            return {std::string(value.text)};
        case value_kind::flag:
            return {};
    }
    return {};
}

// Whether the field declares the value: one of its values, or a number between its bounds.
bool declares(const field_info& field, std::string_view shown) {
    if (std::find(field.values.begin(), field.values.end(), shown) != field.values.end()) {
        return true;
    }
    int number = 0;
    const char* end = shown.data() + shown.size();
    const auto [stop, error] = std::from_chars(shown.data(), end, number);
    return field.kind == value_kind::number && error == std::errc{} && stop == end &&
           number >= field.lowest && number <= field.highest;
}

// The values a field must show: each of its values, and for a number both bounds.
std::vector<std::string> declared_values(const field_info& field) {
    std::vector<std::string> values(field.values.begin(), field.values.end());
    if (field.kind == value_kind::number) {
        values.push_back(std::to_string(field.lowest));
        values.push_back(std::to_string(field.highest));
    }
    return values;
}

bool shows(const creature_data_type& creature, std::string_view key, std::string_view shown) {
    const auto values = shown_values(creature, *field_named(key));
    return std::find(values.begin(), values.end(), shown) != values.end();
}

std::vector<int> faces_of(std::string_view digits) {
    std::vector<int> faces;
    for (const char digit : digits) faces.push_back(digit - '0');
    return faces;
}

}  // namespace

TEST(FieldValues, EachWitnessShowsItsValueAndTheTableDeclaresIt) {
    creature_data_type creature;
    for (const seeded_witness& witness : seeded_witnesses) {
        SCOPED_TRACE(std::string(witness.key) + " '" + std::string(witness.shown) + "', seed " +
                     std::to_string(witness.seed));
        const auto field = field_named(witness.key);
        ASSERT_TRUE(field);
        EXPECT_TRUE(declares(info(*field), witness.shown));
        generate_species(creature, witness.seed);
        EXPECT_TRUE(shows(creature, witness.key, witness.shown));
    }
    for (const scripted_witness& witness : scripted_witnesses) {
        SCOPED_TRACE(std::string(witness.key) + " '" + std::string(witness.shown) + "', faces " +
                     std::string(witness.faces));
        EXPECT_TRUE(declares(info(*field_named(witness.key)), witness.shown));
        run_state run{.dice = scripted_dice(faces_of(witness.faces))};
        generate_species(creature, run);
        EXPECT_EQ(draws_left(run.dice), 0u);
        EXPECT_TRUE(shows(creature, witness.key, witness.shown));
    }
}

TEST(FieldValues, EveryDeclaredValueAndBoundHasAWitness) {
    std::set<std::pair<std::string_view, std::string_view>> witnessed;
    for (const seeded_witness& witness : seeded_witnesses) {
        witnessed.insert({witness.key, witness.shown});
    }
    for (const scripted_witness& witness : scripted_witnesses) {
        witnessed.insert({witness.key, witness.shown});
    }
    for (const field_info& field : fields) {
        for (const std::string& value : declared_values(field)) {
            EXPECT_TRUE(witnessed.contains({field.key, value}))
                << field.key << " declares '" << value << "', which no witness shows";
        }
    }
}

TEST(FieldValues, NoSpeciesShowsAValueTheTableDoesNotDeclare) {
    creature_data_type creature;
    const std::uint64_t seeds = seed_count();
    for (std::uint64_t seed = 0; seed < seeds; ++seed) {
        generate_species(creature, seed);
        for (std::size_t at = 0; at < field_count; ++at) {
            if (!fields[at].rolled) continue;
            for (const std::string& shown : shown_values(creature, static_cast<field_id>(at))) {
                ASSERT_TRUE(declares(fields[at], shown))
                    << fields[at].key << " shows '" << shown << "' for seed " << seed;
            }
        }
    }
}
