#include "web/page_render.hpp"

#include <optional>

#include "core/text.hpp"
#include "report/report_format.hpp"
#include "stages/driver.hpp"
#include "web/seed_text.hpp"

bool render_species(page_session& session, std::string_view seed, std::string_view name,
                    std::string_view format) {
    const std::optional<report_format> wanted = format_named(format);
    if (!wanted) {
        return fail(session, c(c("no format '", format),
                               "'; the formats are text, markdown, json, html and svg"));
    }
    const std::optional<std::uint64_t> seed_number = whole_number(seed);
    if (!seed_number) return fail(session, seed_refusal("seed", seed));
    generate_species(session.creature, *seed_number);
    if (!name.empty()) session.creature.name = name;
    clear(session.result);
    append(session.result, report_document(*wanted, session.creature, *seed_number));
    return true;
}
