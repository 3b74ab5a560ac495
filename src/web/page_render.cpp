#include "web/page_render.hpp"

#include <optional>

#include "core/text.hpp"
#include "report/report_format.hpp"
#include "stages/driver.hpp"
#include "web/page_rules.hpp"
#include "web/seed_text.hpp"

bool render_species(page_session& session, std::string_view seed, std::string_view name,
                    std::string_view format) {
    const std::optional<report_format> wanted = format_named(format);
    if (!wanted) {
        return fail(session, c(c(c("no format '", format), "'; the formats are "), format_names()));
    }
    const std::optional<std::uint64_t> seed_number = whole_number(seed);
    if (!seed_number) return fail(session, seed_refusal("seed", seed));
    const typed_name named = name_from_typed(name, file_extension(*wanted));
    if (!named.refusal.empty()) return fail(session, named.refusal);
    generate_species(session.creature, *seed_number);
    session.creature.name = named.name;
    clear(session.result);
    append(session.result, report_document(*wanted, session.creature, *seed_number));
    return true;
}
