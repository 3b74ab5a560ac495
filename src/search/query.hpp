#pragma once

#include <string>
#include <string_view>

#include "core/creature.hpp"
#include "report/fields.hpp"

// A trait search condition, KEY OP VALUE over the report's fields: `society=hive`,
// `environment~aquatic`, `iq>=6`, `other~psionic`.
//   =, !=   the value as the report shows it, ignoring case (!= holds where = does not)
//   ~       the shown value contains VALUE, ignoring case
//   < <= > >=  numeric fields
// A list field matches when any of its entries does. A field whose line the report leaves out
// meets only `!=`.

enum class comparison { equal, not_equal, contains, less, less_equal, greater, greater_equal };

struct condition {
    field_id field{};
    stage_id decided_after{};  // the stage after which the condition can be tested
    comparison op = comparison::equal;
    std::string text;  // the value, in lower case
    int number = 0;    // the value of a numeric comparison
    bool numeric = false;
};

struct parsed_condition {
    condition parsed;
    std::string error;  // non-empty: why the expression cannot be searched for
};

// Reads and checks one expression: its field exists, its value is one the field can show, and
// the comparison suits the field.
parsed_condition parse_condition(std::string_view expression);

// Whether a species (as far as its stages have run) meets the condition.
bool meets(const creature_data_type& creature, const condition& wanted, item_pool& scratch);

// Whether one field's value meets the condition.
bool meets(const field_value& value, const condition& wanted);
