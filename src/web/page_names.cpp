/*
 * Gives the page its suggested names. The seed text and the count are both checked before anything
 * is made, so a refused call leaves the session's record as it was. Then the species is generated
 * and its names are written to the result, one a line.
 */
#include "web/page_names.hpp"

#include <optional>

#include "core/text.hpp"
#include "names/suggested_names.hpp"
#include "stages/driver.hpp"
#include "web/seed_text.hpp"

bool suggest_names(page_session& session, std::string_view seed, std::uint64_t count) {
    const std::optional<std::uint64_t> seed_number = whole_number(seed);
    if (!seed_number) return fail(session, seed_refusal("seed", seed));
    if (count > most_suggestions) {
        return fail(session, c("at most ", c(grouped_number(most_suggestions), " names a call")));
    }
    generate_species(session.creature, *seed_number);
    name_suggestions suggestions = suggested_names(session.creature, *seed_number);
    // The result is cleared only after generation, so a count of 0 succeeds with an empty result.
    clear(session.result);
    for (std::uint64_t i = 0; i < count; ++i) {
        append(session.result, next_name(suggestions));
        append(session.result, "\n");
    }
    return true;
}
