/*
 * Runs one bounded step of the page's seed search and lists an enumerated field's values; both
 * answer through the session's result. The search reuses the session's record and one item pool
 * for every seed it tests in the step.
 */
#include "web/page_search.hpp"

#include <optional>
#include <string>

#include "core/text.hpp"
#include "search/query.hpp"
#include "search/seed_match.hpp"
#include "web/seed_text.hpp"

bool search_seeds(page_session& session, std::string_view first_seed, std::string_view conditions,
                  std::uint64_t from_try, std::uint64_t tries) {
    const std::optional<std::uint64_t> first = whole_number(first_seed);
    if (!first) return fail(session, seed_refusal("first seed", first_seed));
    const parsed_conditions wanted = parse_conditions(conditions);
    if (!wanted.error.empty()) return fail(session, wanted.error);

    clear(session.result);
    item_pool items;
    for (std::uint64_t offset = 0; offset < tries; ++offset) {
        // For example, first 18446744073709551615 with from_try 0 tests that seed, then 0, then 1.
        const std::uint64_t seed = *first + from_try + offset;  // wraps modulo 2^64
        if (seed_matches(seed, wanted.parsed, session.creature, items)) {
            append_line(session.result, std::to_string(seed));
        }
    }
    return true;
}

bool list_field_values(page_session& session, std::string_view key) {
    const std::optional<field_id> field = field_named(key);
    // Only text fields with a listed set of values qualify; number, flag and list fields are
    // refused.
    if (!field || info(*field).kind != value_kind::text || info(*field).values.empty()) {
        return fail(session, c(c("no field '", key), "' with a fixed set of values"));
    }
    clear(session.result);
    for (const std::string_view value : info(*field).values) append_line(session.result, value);
    return true;
}
