#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/report_format.hpp"
#include "search/query.hpp"
#include "xenogen/xenogen.hpp"

// What the interface's callers ask for, read and checked as the program reads and checks its
// options: a request the program would refuse throws xenogen::error with the program's reason.

// Throws xenogen::error with `message`.
[[noreturn]] void refuse(const std::string& message);

// The report format of one of the interface's formats; a value outside the enumeration is
// refused.
report_format report_format_of(xenogen::format format);

// The name a species is given: trimmed as --name is (trimmed_name), the default name when
// nothing is left, and refused, as --name is, when it breaks the name rule.
std::string species_name(std::string_view name);

// The conditions of a text of --where conditions joined by '&', refused as --where refuses them.
std::vector<condition> conditions_from(std::string_view joined);

// A count of at least 1; `what` says what it counts, for the refusal of 0.
void require_some(std::uint64_t count, std::string_view what);
