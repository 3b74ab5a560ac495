/*
 * Checks that xenogen::describe gives a species whose values rebuild, key by key, the JSON report
 * that xenogen::render writes for the same seed and name, and that species::find looks a key up
 * among those values.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "xenogen/xenogen.hpp"

// A species' values are its JSON report's: the same keys in the same order, the same values.

namespace {

// A flag holds no payload here: its presence alone becomes true, and nullptr is reached only for a
// kind outside the four listed.
nlohmann::ordered_json json_of(const xenogen::value& value) {
    switch (value.kind) {
        case xenogen::value_kind::text:
            return value.text;
        case xenogen::value_kind::number:
            return value.number;
        case xenogen::value_kind::list:
            return value.list;
        case xenogen::value_kind::flag:
            return true;
    }
    return nullptr;
}

}  // namespace

TEST(Interface, ValuesAreThoseOfTheJsonReport) {
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        const xenogen::species species = xenogen::describe(seed, "Zorg");
        // ordered_json keeps keys in insertion order, so the equality below fails on a key out of
        // place as well as on a wrong value; the seed goes in as a string, as the report writes
        // it.
        nlohmann::ordered_json values = {{"name", species.name},
                                         {"seed", std::to_string(species.seed)},
                                         {"version", std::string(xenogen::version())}};
        for (const xenogen::value& value : species.values) values[value.key] = json_of(value);
        const auto report =
            nlohmann::ordered_json::parse(xenogen::render(seed, "Zorg", xenogen::format::json));
        ASSERT_EQ(values, report) << "seed " << seed;
    }
}

TEST(Interface, FindGivesTheValueOfAKeyOrNothing) {
    const xenogen::species species = xenogen::describe(7);
    EXPECT_EQ(species.name, "Kesh_Species");
    ASSERT_NE(species.find("diet"), nullptr);
    EXPECT_EQ(species.find("diet")->text, "Carnivore");
    ASSERT_NE(species.find("weight"), nullptr);
    EXPECT_EQ(species.find("weight")->number, 108);
    ASSERT_NE(species.find("poisons"), nullptr);  // a list is there even when empty
    EXPECT_TRUE(species.find("poisons")->list.empty());
    EXPECT_EQ(species.find("surroundings"), nullptr);  // not a seashore species
}
