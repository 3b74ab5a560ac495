#include "web/page_render.hpp"

#include <array>
#include <optional>

#include "core/text.hpp"
#include "report/text_renderer.hpp"
#include "stages/driver.hpp"
#include "web/seed_text.hpp"

namespace {

enum class page_format { text, markdown, json, html };

constexpr std::array<std::string_view, 4> format_names{"text", "markdown", "json", "html"};
static_assert(format_names.size() == static_cast<std::size_t>(page_format::html) + 1);

std::optional<page_format> format_named(std::string_view name) {
    for (std::size_t i = 0; i < format_names.size(); ++i) {
        if (format_names[i] == name) return static_cast<page_format>(i);
    }
    return std::nullopt;
}

bool render_model(page_session& session, page_format format) {
    switch (format) {
        case page_format::text:
            clear(session.result);
            render_text(session.model, session.result);
            return true;
        case page_format::markdown:
        case page_format::json:
        case page_format::html:
            break;
    }
    return fail(session, c(c("the ", format_names[static_cast<std::size_t>(format)]),
                           " format is not in this build yet"));
}

}  // namespace

bool render_species(page_session& session, std::string_view seed, std::string_view name,
                    std::string_view format) {
    const std::optional<page_format> wanted = format_named(format);
    if (!wanted) {
        return fail(session, c(c("no format '", format),
                               "'; the formats are text, markdown, json and html"));
    }
    const std::optional<std::uint64_t> seed_number = seed_from_text(seed);
    if (!seed_number) {
        return fail(session, c(c(c("the seed '", seed), "' is not a whole number from 0 to "),
                               largest_seed_text));
    }
    session.creature = generate_species(*seed_number);
    if (!name.empty()) session.creature.name = name;
    build_model(session.creature, session.model);
    return render_model(session, *wanted);
}
