#include "report/html_renderer.hpp"

#include "core/markup_escaping.hpp"
#include "core/text.hpp"
#include "portrait/portrait.hpp"
#include "report/line_values.hpp"
#include "report/summary.hpp"

namespace {

// Printed, a card fills one page of the smaller of both papers: A4's width (210 mm) and
// Letter's height (279.4 mm). Its type, 7.5 pt, is the largest at which the tallest card among
// the first 100,000 seeds still fits there with its portrait at its smallest, 48 by 36 mm
// (docs/printing.md tells how web/longest-card.mjs found it); every size and space that goes
// with the text is in em, so the one size in `html` sets them all. The portrait takes the height
// the text leaves on the page: the card is as tall as the page, the row of its summary and
// portrait takes what its other rows do not, and the portrait is as tall as that row (a
// container it measures) up to 130 mm wide, which leaves the summary room beside it. On a
// screen the card is set larger, and on a narrow one (a phone) in one column, its portrait
// below the summary. A section is never split between columns.
constexpr std::string_view style = R"(@page { margin: 10mm; }
html { font: 7.5pt/1.3 sans-serif; color: #111; }
body { margin: 0; }
.card + .card { break-before: page; }
h1 { font-size: 2.2em; line-height: 1.15; margin: 0 0 0.15em; overflow-wrap: anywhere; }
.lead { display: flex; gap: 5mm; align-items: flex-start; margin: 0 0 0.9em; }
.summary { flex: 1; font-size: 1.2em; font-style: italic; margin: 0; }
.portrait { flex: none; width: 48mm; height: 36mm; border-radius: 1.5mm; }
.sections { column-count: 2; column-gap: 7mm; }
section { break-inside: avoid; margin: 0 0 0.8em; }
h2 { font-size: 1.05em; text-transform: uppercase; letter-spacing: 0.04em; margin: 0 0 0.3em;
     border-bottom: 0.3mm solid #999; }
p { margin: 0; }
table { border-collapse: collapse; width: 100%; }
th, td { vertical-align: top; padding: 0.05em 0; text-align: left; overflow-wrap: anywhere; }
th { font-weight: normal; color: #4d4d4d; width: 40%; padding-right: 0.7em; }
ol { margin: 0; padding-left: 1.6em; }
footer { margin-top: 0.6em; padding-top: 0.3em; border-top: 0.3mm solid #999; font-size: 0.9em;
         color: #333; }
code { font-family: monospace, monospace; overflow-wrap: anywhere; }
@media print {
  .card { box-sizing: border-box; height: 259.4mm; display: grid;
          grid-template-rows: auto minmax(36mm, 1fr) auto auto; }
  .lead { container-type: size; }
  .portrait { width: min(133.3cqh, 130mm); height: auto; aspect-ratio: 4 / 3; }
}
@media screen {
  html { font-size: 16px; }
  body { background: #ddd; }
  .card { box-sizing: border-box; max-width: 60em; margin: 1.5em auto; padding: 2em 2.5em;
          background: #fff; }
  .portrait { width: 20em; height: 15em; }
}
@media screen and (max-width: 700px) {
  .card { margin: 0; padding: 1.25em 1em; }
  .lead { flex-direction: column; }
  .portrait { width: 100%; max-width: 24em; height: auto; aspect-ratio: 4 / 3; }
  .sections { column-count: 1; }
}
)";

void put_entries(text_buffer& out, const report_line& line) {
    append(out, "<ol>");
    for (const std::string_view entry : line.row->value.items) {
        append(out, "<li>");
        put_html(out, entry_text(line, entry));
        append(out, "</li>");
    }
    append(out, "</ol>");
}

void put_value(text_buffer& out, const report_line& line) {
    if (line.row->value.items.empty()) {
        put_html(out, line_text(line));
    } else {
        put_entries(out, line);
    }
}

// A section's body: a line that the title names stands alone, other lines are labelled.
void put_lines(text_buffer& out, const report_section& section,
               const std::vector<report_line>& lines) {
    if (named_by_title(section, lines)) {
        const report_line& line = lines.front();
        if (line.row->value.items.empty()) {
            append(out, "<p>");
            put_html(out, line_text(line));
            append(out, "</p>\n");
        } else {
            put_entries(out, line);
            append(out, "\n");
        }
        return;
    }
    append(out, "<table>\n");
    for (const report_line& line : lines) {
        append(out, "<tr><th>");
        put_html(out, trim(line.row->label));
        append(out, "</th><td>");
        put_value(out, line);
        append(out, "</td></tr>\n");
    }
    append(out, "</table>\n");
}

void put_footer(text_buffer& out, std::string_view name, const species_origin& origin) {
    append(out, "<footer>Seed ");
    append(out, std::to_string(origin.seed));
    append(out, ", xenogen ");
    put_html(out, origin.version);
    append(out, ". To make this species again: <code>");
    put_html(out, remake_command(name, origin.seed));
    append(out, "</code></footer>\n");
}

}  // namespace

void start_html_document(text_buffer& out, std::string_view title, std::string_view more_style) {
    append(out,
           "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>");
    put_html(out, title);
    append(out, "</title>\n<style>\n");
    append(out, style);
    append(out, more_style);
    append(out, "</style>\n</head>\n<body>\n");
}

void render_html_card(const report_model& model, const creature_data_type& creature,
                      const species_origin& origin, text_buffer& out, std::string_view id) {
    const std::string_view name = name_of(model);
    append(out, "<article class=\"card\"");
    if (!id.empty()) {
        append(out, " id=\"");
        put_html(out, id);
        append(out, "\"");
    }
    append(out, ">\n<h1>");
    put_html(out, name);
    append(out, "</h1>\n<header class=\"lead\"><p class=\"summary\">");
    put_html(out, summary_sentence(creature));
    append(out, "</p>\n");
    write_portrait(creature, origin.seed, out);
    append(out, "</header>\n<div class=\"sections\">\n");
    for (const report_section& section : body_sections(model)) {
        append(out, "<section><h2>");
        put_html(out, section.title);
        append(out, "</h2>\n");
        put_lines(out, section, lines_in(rows_of(model, section)));
        append(out, "</section>\n");
    }
    append(out, "</div>\n");
    put_footer(out, name, origin);
    append(out, "</article>\n");
}

void end_html_document(text_buffer& out) {
    append(out, "</body>\n</html>\n");
}
