/*
 * Turns the page's texts into a cast document. make_cast_document checks the format, seed, count,
 * roles and sector name in that order and stops at the first one refused. It then has choose_cast
 * pick species for the parsed roles and make_cast build the cast. The session's result is cleared
 * and filled with the document only after every check and the search have succeeded.
 */
#include "web/page_cast.hpp"

#include <optional>
#include <string>
#include <vector>

#include "cast/cast.hpp"
#include "cast/cast_documents.hpp"
#include "core/creature_name.hpp"
#include "core/text.hpp"
#include "web/page_rules.hpp"
#include "web/seed_text.hpp"

namespace {

// The roles of `lines`, or why one cannot be a role; blank lines are no roles.
std::optional<std::vector<cast_role>> roles_of(page_session& session, std::string_view lines) {
    std::vector<cast_role> roles;
    while (!lines.empty()) {
        // For the last line, find gives npos and substr takes the rest of the text. lines then
        // becomes empty and the loop ends.
        const std::size_t end = lines.find('\n');
        const std::string_view line = trim(lines.substr(0, end));
        lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
        if (line.empty()) continue;
        parsed_role parsed = parse_role(line);
        if (!parsed.error.empty()) {
            // The walk stops at the first bad role, so later lines are never parsed.
            fail(session, c(c(c("role '", line), "': "), parsed.error));
            return std::nullopt;
        }
        roles.push_back(std::move(parsed.role));
    }
    return roles;
}

bool fail_count(page_session& session) {
    return fail(session, "a cast holds " + std::to_string(smallest_cast) + " to " +
                             std::to_string(largest_cast) + " species");
}

}  // namespace

bool make_cast_document(page_session& session, std::string_view seed, std::uint64_t count,
                        std::string_view roles, std::string_view name, std::string_view format,
                        std::uint64_t max_tries) {
    const std::optional<report_format> wanted = format_named(format);
    // format_named accepts markdown, but a cast has no single markdown document, so it is refused
    // like an unknown name.
    if (!wanted || *wanted == report_format::markdown) {
        return fail(session, c(c("no cast in the format '", format),
                               "'; it can be html, json, svg or text"));
    }
    const std::optional<std::uint64_t> first_seed = whole_number(seed);
    if (!first_seed) return fail(session, seed_refusal("seed", seed));
    if (count < smallest_cast || count > largest_cast) return fail_count(session);
    std::optional<std::vector<cast_role>> parsed = roles_of(session, roles);
    if (!parsed) return false;
    // Every role needs its own species, so more roles than species is refused. Equal counts are
    // allowed.
    if (parsed->size() > count) {
        return fail(session, "a cast of " + std::to_string(count) + " has no room for " +
                                 std::to_string(parsed->size()) + " roles");
    }
    const std::string_view sector_typed = trimmed_name(name);
    const std::string sector =
        sector_typed.empty() ? suggested_sector(*first_seed) : std::string(sector_typed);
    // A name made from the seed goes through the same refusal check as a typed one.
    const std::string refusal = name_refusal(sector);
    if (!refusal.empty()) return fail(session, refusal);
    const cast_request request{.seed = *first_seed,
                               .size = static_cast<std::size_t>(count),
                               .roles = std::move(*parsed),
                               .max_tries = max_tries};
    const cast_choice choice = choose_cast(request);
    if (choice.unmet) {
        // unmet indexes request.roles, which now holds the roles moved out of parsed.
        return fail(session, "no species for the role '" + request.roles[*choice.unmet].expression +
                                 "' in " + grouped_number(max_tries) + " tries from seed " +
                                 std::to_string(*first_seed));
    }
    const species_cast cast = make_cast(request, choice, sector);
    clear(session.result);
    append(session.result, cast_document(cast, *wanted, json_layout::indented));
    return true;
}
