#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/creature.hpp"
#include "search/query.hpp"
#include "stages/driver.hpp"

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
    cr.natural_poisons = {poison_type::none, poison_type::poison_fangs, poison_type::none};
    cr.wealth = wealth_type::struggling;
    cr.vision = vision_type::good;
    cr.presentient = true;
    cr.special_ability = mental_ability_type::psionic_resistance;
    append_other(cr, other_characteristic::acute_vision_2);
    append_other(cr, other_characteristic::tracking_skill);
    return cr;
}

}  // namespace

TEST(Query, ReadsKeyOperatorAndValue) {
    const condition c = parsed("  IQ >= 6 ");
    EXPECT_EQ(c.field, field_for("iq"));
    EXPECT_EQ(c.op, comparison::greater_equal);
    ASSERT_EQ(c.values.size(), 1u);
    EXPECT_TRUE(c.values[0].numeric);
    EXPECT_EQ(c.values[0].number, 6);
    EXPECT_EQ(parsed("society=Hive").values[0].text, "hive");
    EXPECT_EQ(parsed("chauvinism<-1").values[0].number, -1);
    const condition listed = parsed("environment = Seashore | fully AQUATIC");
    ASSERT_EQ(listed.values.size(), 2u);
    EXPECT_EQ(listed.values[1].text, "fully aquatic");
    EXPECT_EQ(parsed("size>=big").place, 5);
    EXPECT_EQ(parsed("smell<good").place, 3);  // "Good; can track by scent", by its beginning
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
        {"other~vision", true},          // any entry
        {"other=tracking skill", true},  // a whole entry
        {"other=acute hearing +2", false},
        {"other!=acute vision +2", false},
        {"poisons~fangs", true},
        {"mental_ability~psionic", true},
        {"poison_potency>=0", true},
        {"weapons~claw", false},  // no weapons line: there are poisons
        {"weapons=none", false},
        {"extra_limbs=many", true},
        {"extra_limbs!=50", true},
        {"extra_limbs>=4", false},  // a number never meets Many
        {"extra_limbs=3|many", true},
        {"society=herd|hive", true},
        {"society!=herd|hive", false},
        {"society=herd|solitary", false},
        {"environment~swamp|aquatic", true},
        {"vision>=average", true},
        {"vision>=good", true},
        {"vision>good", false},
        {"vision<excellent", true},
        {"size<small", true},  // the empty creature is tiny
        {"size>=big", false},
        {"wealth=struggling", true},  // the label the value repeats is not part of it
        {"presentient=yes", true},
        {"presentient=no", false},
        {"increased_strength=no", true},
        {"increased_strength!=yes", true},
        {"special_comms~pheromones", false},
        {"special_comms!=pheromones or other chemical methods", true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(creature_meets(cr, each.expression), each.met) << each.expression;
    }
    // a species without any weapon shows None in their place
    EXPECT_TRUE(creature_meets(creature_data_type{}, "weapons=none"));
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
        {"diet>3", "'diet' has no order: use =, != or ~ to compare it (size, build,"},
        {"iq>>5", "cannot read 'iq>>5': '>>' is not an operator; OP is one of"},
        {"iq=>5", "'=>' is not an operator"},
        {"iq>99999999999999999999999",
         "'99999999999999999999999' is out of range: iq is 4 to 7 for every species"},
        {"iq>=12", "no species has iq>=12: iq is 4 to 7 for every species"},
        {"iq=3|12", "no species has iq=3|12: iq is 4 to 7 for every species"},
        {"extra_limbs>9", "extra_limbs is 0 to 9, or Many, for every species"},
        // the report shows Many, not the number behind it
        {"extra_limbs=50", "no species has extra_limbs=50: extra_limbs is 0 to 9, or Many"},
        {"size=giant",
         "no species has size equal to 'giant'; it can be: Tiny, Small, Short, Average, Tall, "
         "Big, Huge"},
        {"secondary_diet=ergivore", "no species has secondary_diet equal to 'ergivore'"},
        {"size>=gigantic", "no species has size 'gigantic'; in order, it can be: Tiny,"},
        {"vision>=a", "no species has vision 'a'"},  // the beginning of two
        {"size>=big|huge", "a value list a|b|c goes with =, != or ~ only"},
        {"society=hive|", "a value is missing before or after a '|'"},
        {"other>1", "'other' is a list of texts, not a number"},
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

TEST(Query, ConditionsThatCannotHoldTogetherAreFound) {
    struct conflict_case {
        std::vector<std::string> expressions;
        std::string conflict;  // empty: some species may meet them all
    };
    const std::vector<conflict_case> cases{
        {{"iq>6", "iq<5"}, "no species has both iq>6 and iq<5: iq is 4 to 7 for every species"},
        {{"size=tiny", "size=huge"},
         "no species has both size=tiny and size=huge: size can be: Tiny, Small, Short, "
         "Average, Tall, Big, Huge"},
        {{"size>=big", "size<tall", "diet=herbivore"},
         "no species has both size>=big and size<tall: size can be:"},
        {{"symmetry!=bilateral", "symmetry!=radial"}, "symmetry can be: Bilateral, Radial"},
        {{"presentient=yes", "presentient=no"}, "presentient is yes or no"},
        {{"integument=fur", "integument=scales"}, "integument can be: Very Thin Fur, Skin,"},
        {{"poison_potency=1", "poison_potency=2", "poison_potency=3"},
         "no species has all of poison_potency=1, poison_potency=2 and poison_potency=3: "
         "poison_potency is 1 to 6 where the report shows it"},
        {{"iq>4", "iq<7"}, ""},
        {{"size>=big", "size<=big"}, ""},
        {{"size=tiny|huge", "size>=big"}, ""},
        {{"society=hive", "size=huge"}, ""},
        {{"other=tracking skill", "other=acute hearing +2"}, ""},  // a list holds both
        {{"surroundings!=forest", "surroundings!=desert"}, ""},    // or shows no surroundings
        {{"integument~fur", "integument~scales"}, ""},             // Combined Fur and Scales
        {{"weapons=none", "poisons!=stinger"}, ""},
    };
    for (const auto& each : cases) {
        std::vector<condition> conditions;
        for (const std::string& expression : each.expressions) {
            conditions.push_back(parsed(expression));
        }
        const std::string conflict = conflict_among(conditions);
        if (each.conflict.empty()) {
            EXPECT_EQ(conflict, "") << each.expressions.front();
        } else {
            EXPECT_NE(conflict.find(each.conflict), std::string::npos) << conflict;
        }
    }
}

// Several conditions in one text, joined by '&', as the page's Conditions field takes them: read
// one by one as separate --where options are, then checked together.
TEST(Query, ConditionsJoinedByAnAmpersand) {
    const parsed_conditions joined = parse_conditions(" society=hive|herd &size>=big ");
    ASSERT_EQ(joined.error, "");
    ASSERT_EQ(joined.parsed.size(), 2u);
    EXPECT_EQ(joined.parsed[0].expression, "society=hive|herd");
    EXPECT_EQ(joined.parsed[0].values.size(), 2u);
    EXPECT_EQ(joined.parsed[1].expression, "size>=big");
    EXPECT_EQ(joined.parsed[1].place, 5);
    for (const char* blank : {"", "   "}) {
        const parsed_conditions none = parse_conditions(blank);
        EXPECT_EQ(none.error, "");
        EXPECT_TRUE(none.parsed.empty());
    }

    struct refused_case {
        std::string joined;
        std::string error;
    };
    const std::vector<refused_case> cases{
        {"society=hive & soceity=herd", "no field 'soceity'; did you mean 'society'?"},
        {"iq>=12 & society=hive", "no species has iq>=12: iq is 4 to 7 for every species"},
        {"iq>6 & society=hive & iq<5",
         "no species has both iq>6 and iq<5: iq is 4 to 7 for every species"},
        {"society=hive &",
         "cannot read 'society=hive &': a condition is missing before or after an '&'"},
        {"& society=hive",
         "cannot read '& society=hive': a condition is missing before or after an '&'"},
        {"society=hive & & size>=big",
         "cannot read 'society=hive & & size>=big': a condition is missing before or after an "
         "'&'"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(parse_conditions(each.joined).error, each.error) << each.joined;
    }
}

// The texts that join conditions and list values are safe to split on only while no value
// holds them.
TEST(Query, NoValueHoldsTheCharactersThatJoinConditionsOrListValues) {
    for (const field_info& field : fields) {
        for (const std::string_view value : field.values) {
            EXPECT_EQ(value.find(condition_joiner), std::string_view::npos) << value;
            EXPECT_EQ(value.find('|'), std::string_view::npos) << value;
        }
    }
}

// A list of values and an ordered comparison against the species' own record, over many seeds.
TEST(Query, ListsAndOrderedComparisonsAgainstTheRecord) {
    struct record_case {
        std::string expression;
        bool (*holds)(const creature_data_type&);
    };
    const std::vector<record_case> cases{
        {"environment=seashore|fully aquatic",
         [](const creature_data_type& cr) {
             return cr.environment == environment_type::seashore ||
                    (cr.environment == environment_type::unusual &&
                     cr.unusual_env == unusual_env_type::aquatic);
         }},
        {"size>=big", [](const creature_data_type& cr) { return cr.size >= size_type::big; }},
        {"build<average",
         [](const creature_data_type& cr) { return cr.bulk < bulk_type::average; }},
        {"food_chain>middle",
         [](const creature_data_type& cr) { return cr.chain_posn > chain_posn_type::middle; }},
        {"offspring<=several",
         [](const creature_data_type& cr) {
             return cr.offspring <= offspring_type::several_moderate;
         }},
        {"smell<good", [](const creature_data_type& cr) { return cr.smell < smell_type::good; }},
        {"society!=hive|herd",
         [](const creature_data_type& cr) {
             return cr.society != society_type::hive && cr.society != society_type::herd;
         }},
    };
    creature_data_type creature;
    item_pool scratch;
    for (const auto& each : cases) {
        const parsed_condition read = parse_condition(each.expression);
        ASSERT_EQ(read.error, "") << each.expression;
        for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
            generate_species(creature, seed);
            ASSERT_EQ(meets(creature, read.parsed, scratch), each.holds(creature))
                << each.expression << ", seed " << seed;
        }
    }
}
