// A campaign's cast: its species, their relations, and the cast written out.

#include "cast/cast.hpp"
#include "api/requests.hpp"
#include "cast/cast_documents.hpp"
#include "core/creature_name.hpp"
#include "core/quoting.hpp"
#include "core/text.hpp"

namespace {

// The public bounds must equal the internal ones, so the range the interface states is the same
// range that request_of enforces.
static_assert(xenogen::smallest_cast == smallest_cast && xenogen::largest_cast == largest_cast);

// The request the options make, checked in the order the program checks its options; a role
// no species can have is refused here, before any seed is tried.
cast_request request_of(std::size_t species, const xenogen::cast_options& options) {
    // Size is checked before any role is parsed, so a cast of 0 is refused for its size even when
    // a role is also malformed.
    if (species < smallest_cast || species > largest_cast) {
        refuse("a cast holds " + std::to_string(smallest_cast) + " to " +
               std::to_string(largest_cast) + " species, not " + std::to_string(species));
    }
    cast_request request{.seed = options.seed.value_or(xenogen::clock_seed()),
                         .size = species,
                         .max_tries = options.max_tries};
    // Roles are parsed in the order given; the first one with an error stops the request, and its
    // message goes through printable before it is shown.
    for (const std::string& expression : options.roles) {
        parsed_role parsed = parse_role(expression);
        if (!parsed.error.empty()) refuse(printable(parsed.error));
        request.roles.push_back(std::move(parsed.role));
    }
    // Each role takes a species of its own, so a cast of 3 with 4 roles is refused as having 3
    // slots for 4 roles.
    if (request.roles.size() > species) {
        refuse("a cast of " + std::to_string(species) + " has " + std::to_string(species) +
               " slots for " + std::to_string(request.roles.size()) + " roles");
    }
    require_some(request.max_tries, "the seeds a role tries");
    return request;
}

// The cast the options ask for, its species chosen and its relations found.
species_cast cast_of(std::size_t species, const xenogen::cast_options& options) {
    const cast_request request = request_of(species, options);
    // A sector name that is empty after trimming falls back to one suggested from the request's
    // seed; any other name goes through name_by_the_rule.
    const std::string_view sector = trimmed_name(options.sector);
    std::string sector_name =
        sector.empty() ? suggested_sector(request.seed) : name_by_the_rule(sector);
    const cast_choice choice = choose_cast(request);
    // unmet holds the index of a role that no seed satisfied within max_tries, and that index is
    // used to quote the role's expression in the refusal.
    if (choice.unmet) {
        refuse("no species for the role " + quoted(request.roles[*choice.unmet].expression) +
               " in " + grouped_number(request.max_tries) + " tries from seed " +
               std::to_string(request.seed));
    }
    return ::make_cast(request, choice, std::move(sector_name));
}

// Maps the internal kinds one for one onto the public kinds; a value outside the five named ones
// falls through the switch to refuse, which reports its number.
xenogen::relation_kind public_kind(relation_kind kind) {
    switch (kind) {
        case relation_kind::patron:
            return xenogen::relation_kind::patron;
        case relation_kind::alliance:
            return xenogen::relation_kind::alliance;
        case relation_kind::trade:
            return xenogen::relation_kind::trade;
        case relation_kind::rivalry:
            return xenogen::relation_kind::rivalry;
        case relation_kind::distrust:
            return xenogen::relation_kind::distrust;
    }
    refuse("no relation kind " + std::to_string(static_cast<int>(kind)));
}

// The reverse mapping, which lets relation_name name a public kind with the program's own
// kind_name.
relation_kind internal_kind(xenogen::relation_kind kind) {
    switch (kind) {
        case xenogen::relation_kind::patron:
            return relation_kind::patron;
        case xenogen::relation_kind::alliance:
            return relation_kind::alliance;
        case xenogen::relation_kind::trade:
            return relation_kind::trade;
        case xenogen::relation_kind::rivalry:
            return relation_kind::rivalry;
        case xenogen::relation_kind::distrust:
            return relation_kind::distrust;
    }
    refuse("no relation kind " + std::to_string(static_cast<int>(kind)));
}

}  // namespace

std::string_view xenogen::relation_name(relation_kind kind) {
    return kind_name(internal_kind(kind));
}

xenogen::cast xenogen::make_cast(std::size_t species, const cast_options& options) {
    const species_cast made = cast_of(species, options);
    // Sector, seed and roles are copied as they are; members keep only their seed, name and role,
    // and each relation's kind is translated by public_kind.
    cast result{.sector = made.sector, .seed = made.seed, .roles = made.roles};
    for (const ::cast_member& member : made.members) {
        result.members.push_back(
            {.seed = member.seed, .name = member.creature.name, .role = member.role});
    }
    for (const relation& tie : made.relations) {
        result.relations.push_back(
            {.kind = public_kind(tie.kind), .from = tie.from, .to = tie.to, .reason = tie.reason});
    }
    return result;
}

std::string xenogen::render_cast(std::size_t species, const cast_options& options, format f) {
    const report_format format = report_format_of(f);
    // Markdown is refused before any species is chosen, because a Markdown cast is a folder of
    // notes and this function returns a single document.
    if (format == report_format::markdown) {
        refuse("a cast in Markdown is a folder of notes: one document is html, json, svg or text");
    }
    // As the program writes a cast to standard output: its JSON on one line.
    return cast_document(cast_of(species, options), format, json_layout::line);
}
