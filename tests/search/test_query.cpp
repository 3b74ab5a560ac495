/*
 * Tests the query language that picks species. parse_condition turns a KEY OP VALUE text into a
 * condition, and meets checks one condition against a creature. conflict_among finds conditions
 * that no species could meet together, and parse_conditions splits an '&'-joined text into several
 * conditions. Errors and conflicts are checked by the text of their messages. The record tests
 * compare meets against direct checks on creature fields and against the JSON report over
 * thousands of seeds.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/creature.hpp"
#include "report/report_format.hpp"
#include "search/query.hpp"
#include "stages/driver.hpp"

namespace {

// Parses one expression and fails the test without stopping it on any error. It returns whatever
// condition parse_condition left, even on failure.
condition parsed(const std::string& expression) {
    const parsed_condition result = parse_condition(expression);
    EXPECT_EQ(result.error, "") << expression;
    return result.parsed;
}

// A fresh item_pool is made for each call, so no two cases share one.
bool creature_meets(const creature_data_type& creature, const std::string& expression) {
    item_pool scratch;
    return meets(creature, parsed(expression), scratch);
}

// A hand-built species with one value set for many kinds of field: an unusual aquatic home, a
// hive, plain numbers, a 'Many' limb count, a poison with no weapons, and a two-entry other list.
// Fields left unset keep their defaults, which the cases rely on.
creature_data_type hive_of_ocean_psions() {
    creature_data_type cr;
    cr.environment = environment_type::unusual;
    cr.unusual_env = unusual_env_type::aquatic;
    cr.society = society_type::hive;
    cr.iq = 6;
    cr.chauvinism = -2;
    cr.num_extra_limbs = many_extra_limbs;
    // One poison among empty slots is enough for the poison list to count as non-empty.
    cr.natural_poisons = {poison_type::none, poison_type::poison_fangs, poison_type::none};
    cr.wealth = wealth_type::struggling;
    // the queens' trait, the others' left empty by the table
    cr.ego_trait = {egotism_trait::self_centred, egotism_trait::none, true};
    cr.vision = vision_type::good;
    cr.presentient = true;
    cr.special_ability = mental_ability_type::psionic_resistance;
    append_other(cr, other_characteristic::acute_vision_2);
    append_other(cr, other_characteristic::tracking_skill);
    return cr;
}

}  // namespace

TEST(Query, ReadsKeyOperatorAndValue) {
    // Keys are case-insensitive and the whole text is trimmed, so '  IQ >= 6 ' reads as field iq,
    // operator >= and one numeric value, 6.
    const condition c = parsed("  IQ >= 6 ");
    EXPECT_EQ(c.field, field_for("iq"));
    EXPECT_EQ(c.op, comparison::greater_equal);
    ASSERT_EQ(c.values.size(), 1u);
    EXPECT_TRUE(c.values[0].numeric);
    EXPECT_EQ(c.values[0].number, 6);
    // Text values are lower-cased. In '<-1' the minus belongs to the number, not to the operator.
    EXPECT_EQ(parsed("society=Hive").values[0].text, "hive");
    EXPECT_EQ(parsed("chauvinism<-1").values[0].number, -1);
    // A '|' splits the value into a list, and each item is trimmed and lower-cased: 'fully
    // AQUATIC' becomes 'fully aquatic'.
    const condition listed = parsed("environment = Seashore | fully AQUATIC");
    ASSERT_EQ(listed.values.size(), 2u);
    EXPECT_EQ(listed.values[1].text, "fully aquatic");
    // place is the index in the field's value order. Size runs Tiny, Small, Short, Average, Tall,
    // Big, Huge, so Big is 5. An ordered operator accepts a prefix and takes the first value it
    // begins, while = and != refuse such a prefix in the error test below.
    EXPECT_EQ(parsed("size>=big").place, 5);
    EXPECT_EQ(parsed("smell<good").place, 3);  // "Good; can track by scent", by its beginning
    // the beginning of several is the first of them in order
    EXPECT_EQ(parsed("lifespan>=extended").place, 3);  // Extended Lifespan (One Level)
    EXPECT_EQ(parsed("food_chain>=top").place, 3);     // Top, Shared
    EXPECT_EQ(parsed("vision>=a").place, 3);           // Average, not Astonishing
    EXPECT_EQ(parsed("size<=t").place, 0);             // Tiny, not Tall
}

TEST(Query, ConditionsOnASpecies) {
    const creature_data_type cr = hive_of_ocean_psions();
    struct query_case {
        std::string expression;
        bool met;
    };
    // On list fields, = holds when some entry equals the value, ~ when some entry contains it, and
    // != when no entry equals it. So other!=acute vision +2 fails, because that entry is present.
    // 'none' stands for an empty list.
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
        {"weapons=none", true},   // and no weapon, as JSON's empty list says
        {"weapons!=none", false},
        {"poisons=none", false},
        {"poisons!=none", true},
        {"special_hearing=none", true},
        {"other=none", false},
        {"egotism_trait=queens are self-centred; others are", true},  // trimmed, as typed
        {"egotism_trait=Queens are Self-Centred; others are ", true},
        {"chauvinism_trait=", true},  // a middling trait shows nothing
        {"chauvinism_trait!=", false},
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
    // The expression is printed on a mismatch, so the failing row is named.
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
    // Each expected text is a fragment searched for in the error. Unknown keys get the nearest
    // field name when one is close, or else the list of fields. = and != refuse a prefix, naming
    // the candidates. Each kind of field (number, order, list, yes/no) rejects the wrong kind of
    // value. A value no species can have is refused at parse time.
    const std::vector<bad_case> cases{
        {"deit=carnivore", "no field 'deit'; did you mean 'diet'?"},
        {"zzzzzzzzzz=1", "the fields are: name environment"},
        {"diet=meat",
         "no species has diet equal to 'meat'; it can be: 'Carnivore', 'Omnivore', "
         "'Herbivore', 'Ergivore'"},
        {"food_chain=top",
         "'top' fits several values of food_chain: 'Top, Shared', 'Top, Solitary'; say which"},
        {"lifespan!=extended",
         "'extended' fits several values of lifespan: 'Extended Lifespan (One Level)', "
         "'Extended Lifespan (Two Levels)'; say which"},
        {"weapons=large|fangs", "'large' fits several values of weapons: 'Large Horns or Tusks'"},
        {"lifespan=normal",
         "'normal' fits one value of lifespan: 'Normal Lifespan'; give it whole"},
        {"poisons=venom", "it can be: 'Poison barbs (skin agent)', "},
        {"other=", "cannot read 'other=': the value is missing after '='"},
        {"environment~ocean", "no species has environment containing 'ocean'"},
        {"diet>3", "'diet' has no order: use =, != or ~ to compare it (size, build,"},
        {"iq>>5", "cannot read 'iq>>5': '>>' is not an operator; OP is one of"},
        {"iq=>5", "'=>' is not an operator"},
        {"iq>99999999999999999999999",
         "'99999999999999999999999' is out of range: iq is 4 to 7 for every species"},
        {"iq>=12", "no species has iq>=12: iq is 4 to 7 for every species"},
        {"iq=3|12", "no species has iq=3|12: iq is 4 to 7 for every species"},
        {"extra_limbs>9", "extra_limbs is 0 to 9, or 'Many', for every species"},
        // the report shows Many, not the number behind it
        {"extra_limbs=50", "no species has extra_limbs=50: extra_limbs is 0 to 9, or 'Many'"},
        {"size=giant",
         "no species has size equal to 'giant'; it can be: 'Tiny', 'Small', 'Short', 'Average', "
         "'Tall', 'Big', 'Huge'"},
        {"secondary_diet=ergivore", "no species has secondary_diet equal to 'ergivore'"},
        {"size>=gigantic", "no species has size 'gigantic'; in order, it can be: 'Tiny',"},
        {"size>=big|huge", "a value list a|b|c goes with =, != or ~ only"},
        {"society=hive|", "a value is missing before or after a '|'"},
        {"other>1", "'other' is a list of texts, not a number"},
        {"iq>=six", "'iq' is a number; 'six' is not"},
        {"iq~6", "'iq' is a number"},
        {"presentient=maybe", "'presentient' is yes or no"},
        // a key alone, as the shell leaves size>=big when it takes >=big for a redirection
        {"size",
         "'size' has no operator (a condition is KEY OP VALUE); quote the condition for the shell, "
         "e.g. --where "
         "'size>=big'"},
        {"iq", "e.g. --where 'iq>=6'"},
        {"society", "e.g. --where 'society=solitary'"},
        {"sise", "no field 'sise'; did you mean 'size'?"},
        {"society=", "cannot read 'society='"},
        {"=hive", "cannot read '=hive'"},
        {"society hive", "cannot read 'society hive'"},
        {"name=Zorg", "the name is not rolled"},
    };
    // Only the parser is involved; no creature is needed to produce these errors.
    for (const auto& each : cases) {
        const std::string error = parse_condition(each.expression).error;
        EXPECT_NE(error.find(each.error_part), std::string::npos)
            << each.expression << " gave: " << error;
    }
}

// `count` conditions that take turns from `each`.
std::vector<std::string> many(const std::vector<std::string>& each, std::size_t count) {
    // Cycles through each: many({"a", "b"}, 3) gives a, b, a. each must not be empty, since i %
    // each.size() would then divide by zero.
    std::vector<std::string> expressions;
    for (std::size_t i = 0; i < count; ++i) expressions.push_back(each[i % each.size()]);
    return expressions;
}

TEST(Query, ConditionsThatCannotHoldTogetherAreFound) {
    struct conflict_case {
        std::vector<std::string> expressions;
        std::string conflict;  // empty: some species may meet them all
    };
    // Lists every poison value except the irritant stench spray in one != list. The cases below
    // add or leave out that last value to switch between a set some species can meet and one none
    // can.
    const std::string all_poisons_but_stench =
        "poisons!=poison barbs (skin agent)|poison barbs|poison sweat (skin agent)|poison sweat|"
        "poison fangs|corrosive fangs|stinger|poison spit or squirt (skin agent)|poison spit or "
        "squirt|corrosive spit or squirt";
    // Conflicts are found per field: for size>=big, size<tall and diet=herbivore, only the two
    // size conditions are named. Two = conditions on a list field can both hold, but = and != on
    // the same entry cannot. With 10,000 clashing conditions, the message names the first three,
    // then '...'.
    const std::vector<conflict_case> cases{
        {{"iq>6", "iq<5"}, "no species has both iq>6 and iq<5: iq is 4 to 7 for every species"},
        {{"size=tiny", "size=huge"},
         "no species has both size=tiny and size=huge: size can be: 'Tiny', 'Small', 'Short', "
         "'Average', 'Tall', 'Big', 'Huge'"},
        {{"size>=big", "size<tall", "diet=herbivore"},
         "no species has both size>=big and size<tall: size can be:"},
        {{"symmetry!=bilateral", "symmetry!=radial"}, "symmetry can be: 'Bilateral', 'Radial'"},
        {{"presentient=yes", "presentient=no"}, "presentient is yes or no"},
        {{"integument=fur", "integument=scales"}, "integument can be: 'Very Thin Fur', 'Skin',"},
        // a list holds several entries at once, but not one and not it
        {{"weapons=fangs", "weapons!=fangs"},
         "no species has both weapons=fangs and weapons!=fangs: weapons holds any of: 'Large "
         "Horns or Tusks',"},
        {{"other=venom", "other!=venom"}, "no species has both other=venom and other!=venom"},
        {{"weapons=none", "weapons~claw"}, "no species has both weapons=none and weapons~claw"},
        {{"poisons!=none", all_poisons_but_stench}, ""},  // an irritant stench spray is left
        {{"poisons!=none", all_poisons_but_stench, "poisons!=irritant stench spray (mist cloud)"},
         "no species has all of poisons!=none, poisons!=poison barbs"},
        {{"special_hearing~sonic",
          "special_hearing!=hears into the subsonic|hears into the "
          "ultrasonic"},
         "no species has both special_hearing~sonic and special_hearing!=hears into the"},
        // many are named by the first few and counted
        {many({"size=tiny", "size=huge"}, 10000),
         "no species has all 10,000 conditions on size (size=tiny, size=huge, size=tiny, ...): "
         "size can be: 'Tiny',"},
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
        {{"weapons=fangs|horns", "weapons!=fangs"}, ""},
        {{"weapons=fangs", "weapons=horns", "weapons!=spear"}, ""},  // both, and no spear
        {{"weapons!=none", "weapons!=blunt teeth|sharp teeth"}, ""},
        {{"other~vision", "other!=acute vision +2"}, ""},
        {many({"iq>4", "iq<7"}, 10000), ""},
    };
    // Conditions go through parsed(), so a parse error also fails the case. An expected empty
    // conflict must match exactly; any other expected text is a fragment to find.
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
    // The whole text and each part around '&' are trimmed, and each part keeps its own trimmed
    // expression. The second part's place of 5 shows it is read just as a lone condition would be.
    const parsed_conditions joined = parse_conditions(" society=hive|herd &size>=big ");
    ASSERT_EQ(joined.error, "");
    ASSERT_EQ(joined.parsed.size(), 2u);
    EXPECT_EQ(joined.parsed[0].expression, "society=hive|herd");
    EXPECT_EQ(joined.parsed[0].values.size(), 2u);
    EXPECT_EQ(joined.parsed[1].expression, "size>=big");
    EXPECT_EQ(joined.parsed[1].place, 5);
    // Empty or all-blank text gives no conditions and no error.
    for (const char* blank : {"", "   "}) {
        const parsed_conditions none = parse_conditions(blank);
        EXPECT_EQ(none.error, "");
        EXPECT_TRUE(none.parsed.empty());
    }

    struct refused_case {
        std::string joined;
        std::string error;
    };
    // Errors are compared whole here. A part's own error comes through unchanged, an impossible
    // value in any part rejects the text, and conflicts are checked across parts. An empty part
    // next to an '&' is refused, with the full text quoted.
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
    // Checks every value of every field, so adding a value that holds condition_joiner or '|'
    // fails here.
    for (const field_info& field : fields) {
        for (const std::string_view value : field.values) {
            EXPECT_EQ(value.find(condition_joiner), std::string_view::npos) << value;
            EXPECT_EQ(value.find('|'), std::string_view::npos) << value;
        }
    }
}

// A list of values and an ordered comparison against the species' own record, over many seeds.
TEST(Query, ListsAndOrderedComparisonsAgainstTheRecord) {
    // holds is a plain function pointer, so each case is a capture-free lambda. It reads the
    // creature's fields directly and gives the answer that meets must match.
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
             // 'several' is a prefix and, under an ordered operator, takes the first value it
             // begins, several_moderate.
             return cr.offspring <= offspring_type::several_moderate;
         }},
        {"smell<good", [](const creature_data_type& cr) { return cr.smell < smell_type::good; }},
        {"society!=hive|herd",
         [](const creature_data_type& cr) {
             return cr.society != society_type::hive && cr.society != society_type::herd;
         }},
        {"lifespan>=extended",
         [](const creature_data_type& cr) {
             return cr.lifespan >= lifespan_type::extended_one_level;
         }},
        {"weapons=none", [](const creature_data_type& cr) { return is_empty(cr.natural_weapons); }},
        {"poisons!=none",
         [](const creature_data_type& cr) { return !is_empty(cr.natural_poisons); }},
    };
    // One creature and one scratch pool are reused, and generate_species(creature, seed) fills the
    // creature in place. ASSERT stops at the first disagreement, so a broken mapping gives one
    // failure naming the expression and the seed.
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

// `none` meets exactly the species whose JSON list is empty, for every list key.
TEST(Query, NoneMeetsTheSpeciesWhoseJsonListIsEmpty) {
    // Builds one KEY=none condition for each list-kind field. The field key is also the key looked
    // up in the JSON report by report.at.
    std::vector<std::pair<std::string, condition>> nones;
    for (const field_info& field : fields) {
        if (field.kind == value_kind::list) {
            nones.emplace_back(field.key, parsed(std::string(field.key) + "=none"));
        }
    }
    creature_data_type creature;
    item_pool scratch;
    std::map<std::string, std::uint64_t> empty_lists;
    // For seeds 0 to 2999, the JSON report is built and parsed. Each none condition must hold
    // exactly when the report's list under its key is empty.
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        generate_species(creature, seed);
        const auto report =
            nlohmann::json::parse(report_document(report_format::json, creature, seed));
        for (const auto& [key, none] : nones) {
            ASSERT_EQ(meets(creature, none, scratch), report.at(key).empty())
                << key << ", seed " << seed;
            // A bool adds as 0 or 1, so this counts, per key, the seeds with an empty list.
            empty_lists[key] += report.at(key).empty();
        }
    }
    // The weapons list is empty for species with poisons too, not only for the unarmed.
    EXPECT_GT(empty_lists["weapons"], 0u);
    // A count below 3000 means some seed had weapons listed, so both outcomes of weapons=none were
    // exercised.
    EXPECT_LT(empty_lists["weapons"], 3000u);
}
