/*
 * Turns a species cast into a folder of linked Markdown notes: an index note, an SVG sector map
 * and one note per species, returned by cast_notes as named files. Each species note opens with
 * YAML front matter whose patron, clients and sector values are wiki links written as quoted YAML
 * strings. After the front matter come the rendered report and a section of the member's ties and
 * relations. The index note gives the command that remakes the cast, embeds the map, and has a
 * table row per member followed by every relation. One report_model is shared by all species notes
 * and passed to build_model for each member before rendering. notes_folder_refusal checks the
 * sector name, which becomes the index note's name and the map's file name.
 */
#include <algorithm>

#include "cast/cast_documents.hpp"
#include "cast/cast_words.hpp"
#include "cast/sector_map.hpp"
#include "core/text.hpp"
#include "report/escaping.hpp"
#include "report/markdown_renderer.hpp"
#include "report/model.hpp"
#include "report/origin.hpp"
#include "report/summary.hpp"

namespace {

// The characters that end or split a wiki link: [[Name|shown]], [[Name#heading]], [[Name^block]].
constexpr std::string_view link_breakers = "[]|#^";

// A YAML text in double quotes, which take every character but " and \ as it is.
std::string yaml_text(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') quoted += '\\';
        quoted += letter;
    }
    return quoted + "\"";
}

std::string wiki_link(std::string_view note) {
    return c(c("[[", note), "]]");
}

std::string member_link(const species_cast& cast, std::size_t member) {
    // The link uses the creature's name, which cast_notes also uses for that species' file name,
    // so the link leads to its note.
    return wiki_link(cast.members[member].creature.name);
}

// What the report shows for a field of the species, in the words of its JSON.
std::string_view shown(const creature_data_type& creature, field_id field) {
    item_pool pool;
    return value_of(creature, field, pool).text;
}

// The index note is named after the sector, unless a species' note is (in any case, for file
// systems that ignore it): then "SECTOR index".
std::string index_note(const species_cast& cast) {
    std::string name = cast.sector;
    const auto taken = [&](std::string_view note) {
        return std::any_of(cast.members.begin(), cast.members.end(), [&](const cast_member& m) {
            return equal_ignoring_case(m.creature.name, note);
        });
    };
    while (taken(name)) name += " index";
    return name;
}

void put_front_matter_line(text_buffer& out, std::string_view key, std::string_view value) {
    append(out, key);
    append(out, ": ");
    append(out, value);
    append(out, "\n");
}

std::string yaml_links(const species_cast& cast, const std::vector<std::size_t>& members) {
    std::string list = "[";
    for (std::size_t k = 0; k < members.size(); ++k) {
        if (k > 0) list += ", ";
        list += yaml_text(member_link(cast, members[k]));
    }
    return list + "]";
}

// The patron of a client race, or null.
std::string yaml_patron(const species_cast& cast, std::size_t member) {
    for (const relation& r : cast.relations) {
        if (r.kind != relation_kind::patron || r.from != member) continue;
        // Only the first patron relation starting at this member is written; one with no `to` gets
        // fixed words instead of a link.
        return r.to ? yaml_text(member_link(cast, *r.to)) : yaml_text("a power beyond the map");
    }
    return "null";
}

std::vector<std::size_t> clients_of(const species_cast& cast, std::size_t member) {
    std::vector<std::size_t> clients;
    for (const relation& r : cast.relations) {
        // Comparing the optional `to` with member is false when it is empty, so a client whose
        // patron is beyond the map never counts as anyone's client.
        if (r.kind == relation_kind::patron && r.to == member) clients.push_back(r.from);
    }
    return clients;
}

void put_species_front_matter(text_buffer& out, const species_cast& cast, std::size_t k,
                              std::string_view index) {
    const cast_member& member = cast.members[k];
    append(out, "---\n");
    // The seed is written as quoted text, not as a YAML number.
    put_front_matter_line(out, "seed", yaml_text(std::to_string(member.seed)));
    put_front_matter_line(out, "standing", yaml_text(member.place.standing));
    put_front_matter_line(out, "environment",
                          yaml_text(shown(member.creature, field_for("environment"))));
    put_front_matter_line(out, "society", yaml_text(shown(member.creature, field_for("society"))));
    put_front_matter_line(out, "size", yaml_text(shown(member.creature, field_for("size"))));
    put_front_matter_line(out, "patron", yaml_patron(cast, k));
    put_front_matter_line(out, "clients", yaml_links(cast, clients_of(cast, k)));
    // This links to the index note's final name, including any " index" suffix that index_note
    // added.
    put_front_matter_line(out, "sector", yaml_text(wiki_link(index)));
    append(out, "---\n");
}

void put_relation_item(text_buffer& out, const species_cast& cast, const relation& r) {
    append(out, "- ");
    append(out, relation_text(r, [&](std::size_t m) { return member_link(cast, m); }));
    append(out, " (");
    put_markdown(out, r.reason);
    append(out, ")\n");
}

std::string species_note(const species_cast& cast, std::size_t k, std::string_view index,
                         report_model& model) {
    const cast_member& member = cast.members[k];
    text_buffer out;
    put_species_front_matter(out, cast, k, index);
    // The shared model is filled for this member here, before render_markdown reads it, so calls
    // must stay in this order.
    build_model(member.creature, model);
    render_markdown(model, member.creature, {member.seed, XENOGEN_VERSION}, out);
    append(out, "\n## In ");
    append(out, wiki_link(index));
    append(out, "\n\n");
    const std::string ties =
        ties_sentence(cast, k, [&](std::size_t m) { return member_link(cast, m); });
    // ties_sentence is empty when the member has no ties, and then the fixed words take its place.
    append(out, ties.empty() ? "No relations." : ties);
    append(out, "\n\n");
    // This lists the relations the member starts and the ones it ends. A patron beyond the map has
    // an empty `to`, so only its `from` can match.
    for (const relation& r : cast.relations) {
        if (r.from == k || r.to == k) put_relation_item(out, cast, r);
    }
    return std::string(view(out));
}

void put_index_row(text_buffer& out, const species_cast& cast, std::size_t k) {
    const cast_member& member = cast.members[k];
    append(out, "| ");
    append(out, member_link(cast, k));
    append(out, " | ");
    put_markdown(out, member.place.standing);
    append(out, " | ");
    put_markdown(out, summary_sentence(member.creature));
    append(out, " | ");
    append(out, ties_text(cast, k, [&](std::size_t m) { return member_link(cast, m); }));
    append(out, " |\n");
}

std::string index_note_text(const species_cast& cast, std::string_view map_file) {
    text_buffer out;
    append(out, "---\n");
    put_front_matter_line(out, "sector", yaml_text(cast.sector));
    put_front_matter_line(out, "seed", yaml_text(std::to_string(cast.seed)));
    std::string roles = "[";
    for (const std::string& role : cast.roles)
        roles += (roles.size() > 1 ? ", " : "") + yaml_text(role);
    put_front_matter_line(out, "roles", roles + "]");
    std::vector<std::size_t> everyone(cast.members.size());
    // everyone holds 0 … n-1, so the species list names each member once, in slot order.
    for (std::size_t k = 0; k < everyone.size(); ++k) everyone[k] = k;
    put_front_matter_line(out, "species", yaml_links(cast, everyone));
    append(out, "---\n# ");
    put_markdown(out, cast.sector);
    append(out, "\n\n");
    put_markdown_block(out, cast_line(cast) + ". To make this cast again:");
    append(out, "\n\n");
    put_markdown_shell_block(out, cast_command(cast, report_format::markdown));
    // The leading ! turns the wiki link into an embed of the map file rather than a plain link.
    append(out, "\n!");
    append(out, wiki_link(map_file));
    append(out, "\n\n| Species | Standing | Summary | Relations |\n| --- | --- | --- | --- |\n");
    for (std::size_t k = 0; k < cast.members.size(); ++k) put_index_row(out, cast, k);
    append(out, "\n## Relations\n\n");
    // With no relations, the section still gets a line, so the heading is never left empty.
    if (cast.relations.empty()) append(out, "None.\n");
    for (const relation& r : cast.relations) put_relation_item(out, cast, r);
    return std::string(view(out));
}

}  // namespace

std::vector<note_file> cast_notes(const species_cast& cast) {
    std::vector<note_file> notes;
    const std::string index = index_note(cast);
    // The map is named after the sector, not after the index note, so its name stays the same even
    // when the index note gains the " index" suffix.
    const std::string map_file = cast.sector + ".svg";
    // The index note comes first, then the map, then the species notes in member order.
    notes.push_back({index + ".md", index_note_text(cast, map_file)});
    notes.push_back({map_file, sector_map(cast)});
    report_model model;
    for (std::size_t k = 0; k < cast.members.size(); ++k) {
        notes.push_back(
            {cast.members[k].creature.name + ".md", species_note(cast, k, index, model)});
    }
    return notes;
}

std::string notes_folder_refusal(std::string_view sector) {
    // The reason is empty when no character of link_breakers appears. For example, "Vaelin#Drift"
    // is refused because # would split its links.
    if (sector.find_first_of(link_breakers) == std::string_view::npos) return {};
    return "a notes folder's name may not contain [ ] | # or ^, which would break its wiki links";
}
