/*
 * Turns what the interface's callers pass into checked values, refusing bad input by throwing
 * xenogen::error through refuse. Each helper reads its input with the program's own readers, such
 * as trimmed_name, name_refusal and parse_conditions. A non-empty refusal text becomes the thrown
 * message, made printable first.
 */
#include "api/requests.hpp"

#include "core/creature_name.hpp"
#include "core/quoting.hpp"
#include "core/text.hpp"

void refuse(const std::string& message) {
    throw xenogen::error(message);
}

report_format report_format_of(xenogen::format format) {
    switch (format) {
        case xenogen::format::text:
            return report_format::text;
        case xenogen::format::markdown:
            return report_format::markdown;
        case xenogen::format::json:
            return report_format::json;
        case xenogen::format::html:
            return report_format::html;
        case xenogen::format::svg:
            return report_format::svg;
    }
    // Reached only when format holds a value that none of the cases list, such as one cast from an
    // int. refuse throws, so no return is needed after it.
    refuse("no format " + std::to_string(static_cast<int>(format)));
}

std::string species_name(std::string_view name) {
    const std::string_view trimmed = trimmed_name(name);
    if (trimmed.empty()) return std::string(default_species_name);
    const std::string refusal = name_refusal(trimmed);
    if (refusal.empty()) return std::string(trimmed);
    // As the program shows a refused name: printably, and a name over the limit cut there.
    const std::string_view cut = trimmed.size() > max_name_bytes ? "..." : "";
    refuse("refused name '" + printable(trimmed.substr(0, max_name_bytes)) + std::string(cut) +
           "': " + refusal);
}

std::vector<condition> conditions_from(std::string_view joined) {
    parsed_conditions parsed = parse_conditions(joined);
    // The parser reports failure through a non-empty error text rather than by throwing. That text
    // is made printable before it becomes the thrown message.
    if (!parsed.error.empty()) refuse(printable(parsed.error));
    return std::move(parsed.parsed);
}

void require_some(std::uint64_t count, std::string_view what) {
    // Zero is the only count refused here; any upper bound is left to the caller.
    if (count == 0) refuse(c(what, " must be at least 1"));
}
