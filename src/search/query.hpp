#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/creature.hpp"
#include "report/fields.hpp"

// A trait search condition, KEY OP VALUE over the report's fields: `society=hive`,
// `environment~aquatic`, `iq>=6`, `size>=big`, `other~psionic`.
//   =, !=      the value as the report shows it, without spaces around it, ignoring case (!=
//              holds where = does not); a number compares with the number the report shows,
//              so a number never meets a word shown in its place (`extra_limbs=many` meets
//              "Many", 50 does not); a text some species show empty compares with nothing too
//              (`chauvinism_trait=`)
//   ~          the shown value contains VALUE, ignoring case
//   < <= > >=  numeric fields, and enumerated fields whose values are ordered, in the tables'
//              order (`size>=big`); the value names one of them, whole or by its beginning
//              (the first, in order, of those it begins: `lifespan>=extended`)
// With =, != and ~ the value may list several, KEY=a|b|c, and the condition meets any of them.
// A list field matches when any of its entries does; a list without entries is None, as JSON's
// empty list (`weapons=none`). A field whose line the report leaves out meets only `!=`.

enum class comparison { equal, not_equal, contains, less, less_equal, greater, greater_equal };

// One value a condition compares with.
struct wanted_value {
    std::string text;  // in lower case
    int number = 0;
    bool numeric = false;  // a number; otherwise a word or a text
};

struct condition {
    field_id field{};
    stage_id decided_after{};  // the stage after which the condition can be tested
    comparison op = comparison::equal;
    std::vector<wanted_value> values;  // any of them; one for < <= > >=
    // For an ordered enumeration compared with < <= > >=: the place of the value in the field's
    // values, which the shown value's place is compared with; -1 otherwise.
    int place = -1;
    std::string expression;  // as written, for messages
};

struct parsed_condition {
    condition parsed;
    std::string error;  // non-empty: why the expression cannot be searched for
};

// The values a search compares a text or a list with: a text's values, and for a list the
// entries it may hold and None, which a list without entries is taken for.
std::vector<std::string_view> searchable_values(const field_info& field);

// Reads and checks one expression: its field exists, its values are ones the field can show (a
// value that only begins some is answered with them), the comparison suits the field, and some
// species can meet it.
parsed_condition parse_condition(std::string_view expression);

// An expression cut where it is read, as written: the key (the letters, digits and '_' it starts
// with), the operator (the run of the characters ! < > = ~ after the key) and the value (the
// rest), each without surrounding blanks. Nothing in it is checked.
struct expression_parts {
    std::string_view key;
    std::string_view op;
    std::string_view value;
};
expression_parts parts_of(std::string_view expression);

// Joins several conditions written in one text: `society=hive|herd & size>=big`. No value of
// any field holds it.
inline constexpr char condition_joiner = '&';

// The conditions of a joined text as written, each without surrounding blanks; an empty one
// where nothing stands between two '&' or at either end.
std::vector<std::string_view> conditions_in(std::string_view joined);

struct parsed_conditions {
    std::vector<condition> parsed;
    std::string error;  // non-empty: why the conditions cannot be searched for
};

// Reads and checks the conditions joined by '&' as the program checks its --where options:
// each one as parse_condition does, then all of them together as conflict_among does. A text of
// blanks alone holds no condition.
parsed_conditions parse_conditions(std::string_view joined);

// Why no species can meet every one of the conditions, or empty when some species may: the
// conditions on one key that cannot hold together (`iq>6` and `iq<5`, `size=tiny` and
// `size=huge`, `weapons=fangs` and `weapons!=fangs`), with what the key can be; many of them are
// named by the first few and counted.
std::string conflict_among(std::span<const condition> conditions);

// Whether a species (as far as its stages have run) meets the condition.
bool meets(const creature_data_type& creature, const condition& wanted, item_pool& scratch);
