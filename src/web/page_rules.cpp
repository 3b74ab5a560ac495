/*
 * Gives the page the program's naming rule, default values and format table. Each call writes its
 * answer into the session's result, so the page follows the engine's rules.
 */
#include "web/page_rules.hpp"

#include "core/creature_name.hpp"
#include "core/text.hpp"
#include "report/report_format.hpp"
#include "search/seed_match.hpp"

typed_name name_from_typed(std::string_view typed) {
    const std::string_view name = trimmed_name(typed);
    // A name that trims to nothing becomes the default name and is never refused.
    if (name.empty()) return {.name = std::string(default_species_name), .refusal = {}};
    return {.name = std::string(name), .refusal = name_refusal(name)};
}

bool page_species_name(page_session& session, std::string_view typed) {
    clear(session.result);
    // Unlike name_from_typed, an empty trimmed name gives an empty result here rather than the
    // default name.
    if (trimmed_name(typed).empty()) return true;
    const typed_name named = name_from_typed(typed);
    if (!named.refusal.empty()) return fail(session, named.refusal);
    append(session.result, named.name);
    return true;
}

void page_defaults(page_session& session) {
    clear(session.result);
    append(session.result, c(default_species_name, "\n"));
    append(session.result, c(std::to_string(default_max_tries), "\n"));
}

void page_formats(page_session& session) {
    clear(session.result);
    for (const format_facts& format : report_formats()) {
        append(session.result,
               c(c(c(c(format.name, "\t"), format.extension), "\t"), c(format.media_type, "\n")));
    }
}

std::string format_names() {
    std::string names;
    const auto formats = report_formats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        // With three formats a, b and c this builds "a, b and c"; a single format gives just its
        // name.
        if (i > 0) names += i + 1 == formats.size() ? " and " : ", ";
        names += formats[i].name;
    }
    return names;
}
