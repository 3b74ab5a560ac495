/*
 * Writes a report model as Markdown: a level-one heading with the name, the summary sentence, a
 * level-two heading for each body section, and a footer with the seed, the version and a shell
 * block for remaking the species. Each section's rows are first grouped into lines; a section
 * named by its title writes its one value without a label, other sections write one labelled
 * bullet per line, and list entries become numbered items whose text comes from entry_text with
 * the line's joined rows.
 */
#include "report/markdown_renderer.hpp"

#include <algorithm>
#include <string>

#include "core/text.hpp"
#include "report/escaping.hpp"
#include "report/line_values.hpp"
#include "report/summary.hpp"

namespace {

// A list's entries, numbered, each on its own line after `indent`.
void put_entries(text_buffer& out, const report_line& line, std::string_view indent) {
    // Numbering restarts at 1 for each list.
    int number = 0;
    for (const std::string_view entry : line.row->value.items) {
        append(out, indent);
        append(out, std::to_string(++number));
        append(out, ". ");
        put_markdown_block(out, entry_text(line, entry));
        append(out, "\n");
    }
}

// A line of a section with several: "- **Label:** value", a list's entries nested under it.
void put_bullet(text_buffer& out, const report_line& line) {
    const bool has_entries = !line.row->value.items.empty();
    append(out, "- **");
    put_markdown(out, trim(line.row->label));
    append(out, ":**");
    // Entries go on the lines under the bullet, indented by two blanks so Markdown nests them in
    // the bullet's item.
    if (has_entries) {
        append(out, "\n");
        put_entries(out, line, "  ");
        return;
    }
    append(out, " ");
    put_markdown(out, line_text(line));
    append(out, "\n");
}

// A section's body: a line that the title names stands alone, other lines are labelled.
void put_lines(text_buffer& out, const report_section& section,
               const std::vector<report_line>& lines) {
    // A one-line section named by its title writes its value, or its numbered entries, with no
    // label.
    if (named_by_title(section, lines)) {
        if (lines.front().row->value.items.empty()) {
            put_markdown_block(out, line_text(lines.front()));
            append(out, "\n");
        } else {
            put_entries(out, lines.front(), "");
        }
        return;
    }
    for (const report_line& line : lines) put_bullet(out, line);
}

void put_footer(text_buffer& out, std::string_view name, const species_origin& origin) {
    append(out, "---\n\nSeed ");
    append(out, std::to_string(origin.seed));
    append(out, ", xenogen ");
    put_markdown(out, origin.version);
    append(out, ". To make this species again:\n\n");
    put_markdown_shell_block(out, remake_command(name, origin.seed));
}

}  // namespace

void render_markdown(const report_model& model, const creature_data_type& creature,
                     const species_origin& origin, text_buffer& out) {
    const std::string_view name = name_of(model);
    append(out, "# ");
    put_markdown(out, name);
    append(out, "\n\n");
    put_markdown_block(out, summary_sentence(creature));
    append(out, "\n\n");
    // body_sections leaves out the name's section, since the name is already the document's
    // heading.
    for (const report_section& section : body_sections(model)) {
        append(out, "## ");
        put_markdown(out, section.title);
        append(out, "\n\n");
        put_lines(out, section, lines_in(rows_of(model, section)));
        // A blank line after each section's lines parts it from the next heading.
        append(out, "\n");
    }
    put_footer(out, name, origin);
}
