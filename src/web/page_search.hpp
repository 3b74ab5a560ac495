#pragma once

#include <cstdint>
#include <string_view>

#include "web/page_session.hpp"

// One step of the page's trait search, small enough that the page can show progress and stop
// between steps: tests the seeds first_seed + from_try, first_seed + from_try + 1, ... (wrapping
// at 2^64), `tries` of them, against `conditions`, joined by '&' as in the Conditions field
// (`society=hive|herd & size>=big`), all of which must hold. Leaves the matching seeds in the
// result, one a line in seed order, or why the search cannot run.
bool search_seeds(page_session& session, std::string_view first_seed, std::string_view conditions,
                  std::uint64_t from_try, std::uint64_t tries);

// The values an enumerated field can show, one a line in the tables' order: the choices of a
// filter on the page. Fails for a key that names no such field.
bool list_field_values(page_session& session, std::string_view key);
