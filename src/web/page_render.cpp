/*
 * Renders one species, or a batch of them, into the session's result in a named format, using the
 * same report code as the program. Both entry points check the format first. They then read each
 * seed and typed name through make_named_species, which generates the species into the session's
 * shared record and names it. A batch sends every species through start_reports, add_report and
 * end_reports into a local buffer, and copies that buffer to the result only after every line was
 * accepted.
 */
#include "web/page_render.hpp"

#include <optional>

#include "core/text.hpp"
#include "report/report_format.hpp"
#include "stages/driver.hpp"
#include "web/page_rules.hpp"
#include "web/seed_text.hpp"

namespace {

// The title of a list's stream where the format has one (an HTML document's).
constexpr std::string_view list_title = "Species from xenogen";

std::string format_refusal(std::string_view format) {
    return c(c(c("no format '", format), "'; the formats are "), format_names());
}

// Makes the species of `seed` named `name` in the session's record; false with the reason in
// the result when the program would refuse the seed or the name.
bool make_named_species(page_session& session, std::string_view seed, std::string_view name,
                        std::uint64_t& seed_number) {
    const std::optional<std::uint64_t> number = whole_number(seed);
    if (!number) return fail(session, seed_refusal("seed", seed));
    const typed_name named = name_from_typed(name);
    if (!named.refusal.empty()) return fail(session, named.refusal);
    // Seed and name are both checked before generate_species, so a refusal never overwrites the
    // record.
    generate_species(session.creature, *number);
    session.creature.name = named.name;
    seed_number = *number;
    return true;
}

}  // namespace

bool render_species(page_session& session, std::string_view seed, std::string_view name,
                    std::string_view format) {
    const std::optional<report_format> wanted = format_named(format);
    if (!wanted) return fail(session, format_refusal(format));
    std::uint64_t seed_number = 0;
    if (!make_named_species(session, seed, name, seed_number)) return false;
    clear(session.result);
    append(session.result, report_document(*wanted, session.creature, seed_number));
    return true;
}

bool render_species_list(page_session& session, std::string_view species, std::string_view format) {
    const std::optional<report_format> wanted = format_named(format);
    if (!wanted) return fail(session, format_refusal(format));
    report_model model;
    text_buffer stream;
    start_reports(*wanted, list_title, stream);
    bool first = true;
    // Splits `species` on line breaks. A last line without '\n' is still read, and a trailing '\n'
    // empties `species`, so no empty last line is read; "a\tX\n" gives one species.
    while (!species.empty()) {
        const std::size_t end = species.find('\n');
        const std::string_view line = species.substr(0, end);
        species = end == std::string_view::npos ? std::string_view{} : species.substr(end + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return fail(session, c(c("no tab between the seed and the name in '", line), "'"));
        }
        std::uint64_t seed_number = 0;
        // A refused line ends the batch. make_named_species has already put its reason in the
        // result, and the reports streamed so far are dropped with the local buffer.
        if (!make_named_species(session, line.substr(0, tab), line.substr(tab + 1), seed_number)) {
            return false;
        }
        // `first` tells add_report that this report opens the stream, for formats that separate
        // reports.
        add_report(*wanted, session.creature, seed_number, first, model, stream);
        first = false;
    }
    end_reports(*wanted, stream);
    clear(session.result);
    append(session.result, view(stream));
    return true;
}
