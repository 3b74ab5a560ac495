/*
 * Writes a cast as one HTML page: a cover with the sector's name, the line and command that make
 * the cast again, the sector map and an index table, then a card for each member. Cards and index
 * links meet through card_id, so the id given to render_html_card and the href built in
 * linked_name must keep the same form.
 */
#include "cast/cast_documents.hpp"
#include "cast/cast_words.hpp"
#include "cast/sector_map.hpp"
#include "core/markup_escaping.hpp"
#include "report/html_renderer.hpp"
#include "report/model.hpp"
#include "report/summary.hpp"

namespace {

// The cover's own style, after the cards'. Printed, the cover is a page of its own, the map as
// wide as the page and at most about half as high, the index under it; a cast of a dozen species
// fits one page of A4 or Letter, a larger one goes on over the pages after. Each card follows on
// a page of its own.
constexpr std::string_view cover_style = R"(.cover { break-after: page; }
.cover h1 { font-size: 2.6em; margin: 0; }
.cover .cast-line { margin: 0.2em 0 0.6em; color: #333; }
.cover .sector-map { display: block; width: 100%; height: auto; max-height: 105mm; margin: 0 0 3mm; }
.index th { width: auto; font-weight: bold; color: #333; border-bottom: 0.3mm solid #999;
            padding: 0.2em 0.6em 0.2em 0; }
.index td { padding: 0.25em 0.6em 0.25em 0; border-bottom: 0.2mm solid #ddd; overflow-wrap: normal; }
.index tr { break-inside: avoid; }
.index .mark { display: block; width: 8mm; height: 8mm; }
.index .name { font-weight: bold; white-space: nowrap; }
.index .seed { color: #4d4d4d; white-space: nowrap; }
.index .standing { width: 16%; }
.index .ties { width: 30%; }
.index a { color: inherit; }
@media screen {
  .cover { box-sizing: border-box; max-width: 60em; margin: 1.5em auto; padding: 2em 2.5em; background: #fff; }
  .cover .sector-map { max-height: 85vh; }
  .index .mark { width: 2.6em; height: 2.6em; }
}
@media screen and (max-width: 700px) {
  .cover { margin: 0; padding: 1.25em 1em; }
  .index .gist { display: none; }
}
)";

// Anchors count from one: member 0 gets "species-1", the id its card carries and the target its
// index links point to.
std::string card_id(std::size_t member) {
    return "species-" + std::to_string(member + 1);
}

// Escapes into a scratch buffer so the result can be joined into larger strings, as linked_name
// does.
std::string html_text(std::string_view text) {
    text_buffer out;
    put_html(out, text);
    return std::string(view(out));
}

std::string linked_name(const species_cast& cast, std::size_t member) {
    return "<a href=\"#" + card_id(member) + "\">" + html_text(cast.members[member].creature.name) +
           "</a>";
}

// Writes one index row, its five cells in the order of the header in put_cover: mark, name with
// seed, standing, summary, relations. Names and summaries pass through put_html; the seed is
// digits alone.
void put_index_row(text_buffer& out, const species_cast& cast, std::size_t member) {
    const cast_member& species = cast.members[member];
    append(out, "<tr><td>");
    write_species_mark(cast, member, out);
    append(out, "</td><td><span class=\"name\">");
    append(out, linked_name(cast, member));
    append(out, "</span><br><span class=\"seed\">seed ");
    append(out, std::to_string(species.seed));
    append(out, "</span></td><td class=\"standing\">");
    put_html(out, species.place.standing);
    append(out, "</td><td class=\"gist\">");
    put_html(out, summary_sentence(species.creature));
    append(out, "</td><td class=\"ties\">");
    // ties_text is given linked_name, so each related member shows as a link to its card.
    append(out, ties_text(cast, member, [&](std::size_t k) { return linked_name(cast, k); }));
    append(out, "</td></tr>\n");
}

void put_cover(text_buffer& out, const species_cast& cast) {
    append(out, "<section class=\"cover\">\n<h1>");
    put_html(out, cast.sector);
    append(out, "</h1>\n<p class=\"cast-line\">");
    put_html(out, cast_line(cast));
    append(out, ". To make this cast again: <code>");
    put_html(out, cast_command(cast));
    append(out, "</code></p>\n");
    write_sector_map(cast, out, map_title::left_out);
    // The header's first cell is an empty td over the marks; the gist column is hidden on narrow
    // screens by the cover style.
    append(out,
           "<table class=\"index\">\n<thead><tr><td></td><th>Species</th>"
           "<th class=\"standing\">Standing</th><th class=\"gist\">Summary</th>"
           "<th class=\"ties\">Relations</th></tr></thead>\n"
           "<tbody>\n");
    for (std::size_t k = 0; k < cast.members.size(); ++k) put_index_row(out, cast, k);
    append(out, "</tbody>\n</table>\n</section>\n");
}

}  // namespace

void write_cast_html(const species_cast& cast, text_buffer& out) {
    start_html_document(out, cast.sector, cover_style);
    put_cover(out, cast);
    // One model serves every card, filled by build_model for each member before its card is
    // rendered.
    report_model model;
    for (std::size_t k = 0; k < cast.members.size(); ++k) {
        const cast_member& member = cast.members[k];
        build_model(member.creature, model);
        // card_id(k) here must match the href that linked_name builds for the same k.
        render_html_card(model, member.creature, {member.seed, XENOGEN_VERSION}, out, card_id(k));
    }
    end_html_document(out);
}
