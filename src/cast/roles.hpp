#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/query.hpp"

// A role in a cast: a slot that the first species from the cast's seeds to meet every one of its
// conditions fills. It is written as the trait search's conditions, joined by '&', which no
// value holds: "society=hive & size>=big".
struct cast_role {
    std::string expression;  // as given, for messages and the command that makes the cast again
    std::vector<condition> conditions;
};

struct parsed_role {
    cast_role role;
    std::string error;  // non-empty: why no species can fill the role
};

// Reads a role and refuses, as the trait search does, one no species can meet: a condition
// that cannot be read or met, or conditions that cannot hold together (parse_conditions); and
// one without a condition, which would be no role.
parsed_role parse_role(std::string_view expression);
