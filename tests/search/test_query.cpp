#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/creature.hpp"
#include "search/query.hpp"

namespace {

condition parsed(const std::string& expression) {
    const parsed_condition result = parse_condition(expression);
    EXPECT_EQ(result.error, "") << expression;
    return result.parsed;
}

bool creature_meets(const creature_data_type& creature, const std::string& expression) {
    item_pool scratch;
    return meets(creature, parsed(expression), scratch);
}

creature_data_type hive_of_ocean_psions() {
    creature_data_type cr;
    cr.environment = environment_type::unusual;
    cr.unusual_env = unusual_env_type::aquatic;
    cr.society = society_type::hive;
    cr.iq = 6;
    cr.chauvinism = -2;
    cr.num_extra_limbs = many_extra_limbs;
    cr.natural_poisons = {"", "Paralysing Venom", ""};
    cr.wealth = "Racial Wealth: Struggling";
    cr.presentient = true;
    append_other(cr, "Night Vision");
    append_other(cr, "Psionic Resistance power 10");
    return cr;
}

}  // namespace

TEST(Query, ReadsKeyOperatorAndValue) {
    const condition c = parsed("  IQ >= 6 ");
    EXPECT_EQ(c.field, field_for("iq"));
    EXPECT_EQ(c.op, comparison::greater_equal);
    EXPECT_TRUE(c.numeric);
    EXPECT_EQ(c.number, 6);
    EXPECT_EQ(parsed("society=Hive").text, "hive");
    EXPECT_EQ(parsed("chauvinism<-1").number, -1);
}

TEST(Query, ConditionsOnASpecies) {
    const creature_data_type cr = hive_of_ocean_psions();
    struct query_case {
        std::string expression;
        bool met;
    };
    const std::vector<query_case> cases{
        {"society=hive", true},
        {"society=HIVE", true},
        {"society!=hive", false},
        {"society=herd", false},
        {"environment=fully aquatic", true},
        {"environment~aquatic", true},
        {"surroundings=forest", false},  // an aquatic home has no surroundings line
        {"surroundings!=forest", true},
        {"iq>=6", true},
        {"iq>6", false},
        {"iq<7", true},
        {"iq=6", true},
        {"chauvinism<=-2", true},
        {"chauvinism<-2", false},
        {"other~psionic", true},       // any entry
        {"other=night vision", true},  // a whole entry
        {"other=night", false},
        {"other!=night vision", false},
        {"poisons~venom", true},
        {"poison_potency>=0", true},
        {"weapons~claw", false},  // no weapons line: there are poisons
        {"extra_limbs=many", true},
        {"extra_limbs>=4", true},
        {"wealth=struggling", true},  // the label the value repeats is not part of it
        {"presentient=yes", true},
        {"presentient=no", false},
        {"increased_strength=no", true},
        {"increased_strength!=yes", true},
        {"special_comms~pheromones", false},
        {"special_comms!=pheromones", true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(creature_meets(cr, each.expression), each.met) << each.expression;
    }
}

TEST(Query, BadQueriesSayWhatIsWrong) {
    struct bad_case {
        std::string expression;
        std::string error_part;
    };
    const std::vector<bad_case> cases{
        {"deit=carnivore", "no field 'deit'; did you mean 'diet'?"},
        {"zzzzzzzzzz=1", "the fields are: name environment"},
        {"diet=meat",
         "no species has diet equal to 'meat'; it can be: Carnivore, Omnivore, "
         "Herbivore, Ergivore"},
        {"environment~ocean", "no species has environment containing 'ocean'"},
        {"diet>3", "'diet' is a text, not a number"},
        {"iq>=six", "'iq' is a number; 'six' is not"},
        {"iq~6", "'iq' is a number"},
        {"presentient=maybe", "'presentient' is yes or no"},
        {"society", "cannot read 'society'"},
        {"society=", "cannot read 'society='"},
        {"=hive", "cannot read '=hive'"},
        {"society hive", "cannot read 'society hive'"},
        {"name=Zorg", "the name is not rolled"},
    };
    for (const auto& each : cases) {
        const std::string error = parse_condition(each.expression).error;
        EXPECT_NE(error.find(each.error_part), std::string::npos)
            << each.expression << " gave: " << error;
    }
}
