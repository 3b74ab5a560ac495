#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "report/field_witnesses.hpp"
#include "report/fields.hpp"
#include "report/shown_values.hpp"
#include "stages/driver.hpp"

// The field table says only what is true: every value and bound it declares is shown by some
// species, its witness. (That no species shows a value the table does not declare is checked
// by the sweep over every seed, in test_whole_generator.cpp.)

namespace {

// The values a field must show, in the order of its witnesses: for a number its lowest and its
// highest, then each of its values.
std::vector<std::string> declared_values(const field_info& field) {
    std::vector<std::string> values;
    if (field.kind == value_kind::number) {
        values.push_back(std::to_string(field.lowest));
        values.push_back(std::to_string(field.highest));
    }
    values.insert(values.end(), field.values.begin(), field.values.end());
    return values;
}

bool shows(const creature_data_type& creature, std::string_view key, std::string_view shown) {
    const auto values = shown_values(creature, *field_named(key));
    return std::find(values.begin(), values.end(), shown) != values.end();
}

std::vector<int> draws_of(std::string_view digits) {
    std::vector<int> draws;
    for (const char digit : digits) draws.push_back(digit - '0');
    return draws;
}

// The witnesses of a field, or none.
const value_witnesses* witnesses_of(std::string_view key) {
    const auto found = std::find_if(field_witnesses.begin(), field_witnesses.end(),
                                    [key](const value_witnesses& each) { return each.key == key; });
    return found == field_witnesses.end() ? nullptr : &*found;
}

// Makes the witness's species into `creature`.
void generate_witness(creature_data_type& creature, const witness& species) {
    if (species.made_from.empty()) {
        generate_species(creature, species.seed);
        return;
    }
    run_state run{.dice = scripted_dice(draws_of(species.made_from))};
    generate_species(creature, run);
    EXPECT_EQ(draws_left(run.dice), 0u) << "the faces are all used";
}

}  // namespace

TEST(FieldValues, EachWitnessShowsItsValue) {
    creature_data_type creature;
    for (const value_witnesses& witnesses : field_witnesses) {
        const auto field = field_named(witnesses.key);
        ASSERT_TRUE(field) << witnesses.key;
        const std::vector<std::string> values = declared_values(info(*field));
        ASSERT_EQ(witnesses.species.size(), values.size())
            << witnesses.key << ": one witness a value, in the order of the field's values";
        for (std::size_t place = 0; place < values.size(); ++place) {
            const witness& species = witnesses.species[place];
            SCOPED_TRACE(std::string(witnesses.key) + " '" + values[place] + "', " +
                         (species.made_from.empty() ? "seed " + std::to_string(species.seed)
                                                    : "faces " + std::string(species.made_from)));
            generate_witness(creature, species);
            EXPECT_TRUE(shows(creature, witnesses.key, values[place]));
        }
    }
    for (const number_witness& witness : number_witnesses) {
        const std::string shown = std::to_string(witness.number);
        SCOPED_TRACE(std::string(witness.key) + " " + shown);
        EXPECT_TRUE(declares(info(*field_named(witness.key)), shown));
        generate_species(creature, witness.seed);
        EXPECT_TRUE(shows(creature, witness.key, shown));
    }
}

TEST(FieldValues, EveryFieldWithValuesHasItsWitnesses) {
    for (const field_info& field : fields) {
        if (declared_values(field).empty()) continue;
        EXPECT_TRUE(witnesses_of(field.key) != nullptr)
            << field.key << " declares values that no witness shows";
    }
}
