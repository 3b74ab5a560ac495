#include "web/page_search.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/text.hpp"
#include "search/query.hpp"
#include "search/seed_match.hpp"
#include "web/seed_text.hpp"

namespace {

// The conditions of a search, one a line; empty lines are skipped. The error names the first
// condition that cannot be searched for, or the conditions that no species meets together.
std::optional<std::vector<condition>> read_conditions(std::string_view lines, std::string& error) {
    std::vector<condition> conditions;
    while (!lines.empty()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        const std::string_view line = trim(lines.substr(0, end));
        lines.remove_prefix(std::min(end + 1, lines.size()));
        if (line.empty()) continue;
        parsed_condition parsed = parse_condition(line);
        if (!parsed.error.empty()) {
            error = std::move(parsed.error);
            return std::nullopt;
        }
        conditions.push_back(std::move(parsed.parsed));
    }
    error = conflict_among(conditions);
    if (!error.empty()) return std::nullopt;
    return conditions;
}

void append_line(text_buffer& out, std::string_view line) {
    append(out, line);
    append(out, "\n");
}

}  // namespace

bool search_seeds(page_session& session, std::string_view first_seed, std::string_view conditions,
                  std::uint64_t from_try, std::uint64_t tries) {
    const std::optional<std::uint64_t> first = whole_number(first_seed);
    if (!first) return fail(session, seed_refusal("first seed", first_seed));
    std::string error;
    const std::optional<std::vector<condition>> wanted = read_conditions(conditions, error);
    if (!wanted) return fail(session, error);

    clear(session.result);
    item_pool items;
    for (std::uint64_t offset = 0; offset < tries; ++offset) {
        const std::uint64_t seed = *first + from_try + offset;  // wraps modulo 2^64
        if (seed_matches(seed, *wanted, session.creature, items)) {
            append_line(session.result, std::to_string(seed));
        }
    }
    return true;
}

bool list_field_values(page_session& session, std::string_view key) {
    const std::optional<field_id> field = field_named(key);
    if (!field || info(*field).kind != value_kind::text || info(*field).values.empty()) {
        return fail(session, c(c("no field '", key), "' with a fixed set of values"));
    }
    clear(session.result);
    for (const std::string_view value : info(*field).values) append_line(session.result, value);
    return true;
}
