#include "cast/cast_documents.hpp"
#include "cast/cast_words.hpp"
#include "core/text.hpp"
#include "report/summary.hpp"
#include "report/text_renderer.hpp"

namespace {

// As wide as the text report's lines.
constexpr std::size_t line_width = 92;

// `text` in lines of at most `line_width` characters, broken between words: the first line after
// `first`, the others after `rest`.
void put_wrapped(text_buffer& out, std::string_view text, std::string_view first,
                 std::string_view rest) {
    std::size_t used = 0;
    std::string_view indent = first;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        if (used > 0 && used + 1 + word.size() > line_width) {
            append(out, "\n");
            used = 0;
            indent = rest;
        }
        append(out, used == 0 ? indent : " ");
        used += used == 0 ? indent.size() : 1;
        append(out, word);
        used += word.size();
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    }
    append(out, "\n");
}

std::string plain_name(const species_cast& cast, std::size_t member) {
    return cast.members[member].creature.name;
}

// Species k: its number, name, seed and standing, then its summary and its relations under its
// name; the numbers right-aligned, so that every species' lines start in the same column.
void put_species(text_buffer& out, const species_cast& cast, std::size_t k) {
    const cast_member& member = cast.members[k];
    const std::string number = std::to_string(k + 1) + ". ";
    const std::size_t width = std::to_string(cast.members.size()).size() + 2;
    const std::string under(width, ' ');
    std::string head = member.creature.name + ", seed " + std::to_string(member.seed) + ": " +
                       std::string(member.place.standing);
    if (member.role) head += " (role " + cast.roles[*member.role] + ")";
    put_wrapped(out, head, std::string(width - number.size(), ' ') + number, under);
    put_wrapped(out, summary_sentence(member.creature), under, under);
    const std::string ties =
        ties_sentence(cast, k, [&](std::size_t m) { return plain_name(cast, m); });
    if (!ties.empty()) put_wrapped(out, ties, under, under);
}

}  // namespace

void write_cast_text(const species_cast& cast, text_buffer& out) {
    append(out, cast.sector);
    append(out, "\n");
    append(out, cast_line(cast));
    append(out, ". To make this cast again:\n  ");
    append(out, cast_command(cast, report_format::text));
    append(out, "\n");
    append(out, "\nTHE SPECIES\n");
    for (std::size_t k = 0; k < cast.members.size(); ++k) put_species(out, cast, k);
    append(out, "\nRELATIONS\n");
    if (cast.relations.empty()) append(out, "None\n");
    for (const relation& r : cast.relations) {
        const std::string said =
            relation_text(r, [&](std::size_t m) { return plain_name(cast, m); });
        put_wrapped(out, "- " + said + " (" + r.reason + ")", "", "  ");
    }
    item_pool items;
    for (const cast_member& member : cast.members) {
        append(out, "\n");
        render_text(member.creature, items, out);
    }
}
