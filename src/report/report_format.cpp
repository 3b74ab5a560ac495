/*
 * Maps format names to a table of facts and writes reports in each format. The table is indexed by
 * report_format, so its rows must follow the enum's order. A single report is written by
 * report_document, which wraps render_report between start_reports and end_reports. A stream calls
 * start_reports once, then add_report for each species, then end_reports once. Only HTML writes
 * anything at the start and end. Text and SVG never build the report model.
 */
#include "report/report_format.hpp"

#include <algorithm>
#include <array>

#include "core/creature_name.hpp"
#include "core/text.hpp"
#include "portrait/portrait.hpp"
#include "report/column_writer.hpp"
#include "report/html_renderer.hpp"
#include "report/json_renderer.hpp"
#include "report/markdown_renderer.hpp"
#include "report/text_renderer.hpp"

namespace {

// The fifth entry, where given, is an alias that format_named also accepts: "txt", "md" or "htm".
// JSON and SVG have none.
constexpr std::array<format_facts, 5> formats{{
    {"text", ".txt", "text/plain", "the column report", "txt"},
    {"markdown", ".md", "text/markdown", "a note", "md"},
    {"json", ".json", "application/json", "an object for tools"},
    {"html", ".html", "text/html", "a card with the portrait to print on one A4 or US-Letter page",
     "htm"},
    {"svg", ".svg", "image/svg+xml", "the species' portrait"},
}};
// One row per enumerator, so every report_format value indexes a row.
static_assert(formats.size() == static_cast<std::size_t>(report_format::svg) + 1);
// Every extension must fit within longest_extension_bytes.
static_assert(std::all_of(formats.begin(), formats.end(),
                          [](const format_facts& format) {
                              return format.extension.size() <= longest_extension_bytes;
                          }),
              "a name leaves room for every extension");

species_origin origin_of(std::uint64_t seed) {
    // Pairs the seed with the version string that XENOGEN_VERSION expands to.
    return {seed, XENOGEN_VERSION};
}

}  // namespace

std::span<const format_facts> report_formats() {
    return formats;
}

std::optional<report_format> format_named(std::string_view name) {
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const format_facts& format = formats[i];
        // Matching ignores case, so "HTM" and "Html" both give html. Empty aliases are skipped.
        if (equal_ignoring_case(name, format.name) ||
            (!format.alias.empty() && equal_ignoring_case(name, format.alias))) {
            // Rows follow the enum's order, so the row index is the format.
            return static_cast<report_format>(i);
        }
    }
    // No name or alias matched.
    return std::nullopt;
}

std::string_view file_extension(report_format format) {
    return formats[static_cast<std::size_t>(format)].extension;
}

std::string_view format_name(report_format format) {
    return formats[static_cast<std::size_t>(format)].name;
}

namespace {

// The report of one species in `format`, added to `out`. The text report is written as the
// model's walk goes; the other formats read a model built first.
void render_report(report_format format, const creature_data_type& creature, std::uint64_t seed,
                   json_layout layout, report_model& model, text_buffer& out) {
    // The text report reads only model.items and the creature; the model is not built.
    if (format == report_format::text) {
        render_text(creature, model.items, out);
        return;
    }
    // The portrait is drawn from the creature and seed alone.
    if (format == report_format::svg) {
        write_portrait(creature, seed, out);
        return;
    }
    // The model is built once here, for Markdown, JSON and HTML.
    build_model(creature, model);
    switch (format) {
        // Text and SVG have already returned; they are listed so the switch covers every
        // enumerator.
        case report_format::text:
        case report_format::svg:
            return;
        case report_format::markdown:
            render_markdown(model, creature, origin_of(seed), out);
            return;
        case report_format::json:
            render_json(model, origin_of(seed), layout, out);
            return;
        case report_format::html:
            render_html_card(model, creature, origin_of(seed), out);
            return;
    }
}

}  // namespace

std::string report_document(report_format format, const creature_data_type& creature,
                            std::uint64_t seed) {
    report_model model;
    text_buffer out;
    // The species' name is the title, which only the HTML start uses.
    start_reports(format, creature.name, out);
    // A document on its own gets indented JSON, while add_report writes one object a line.
    render_report(format, creature, seed, json_layout::indented, model, out);
    end_reports(format, out);
    return std::string(view(out));
}

void start_reports(report_format format, std::string_view title, text_buffer& out) {
    if (format == report_format::html) start_html_document(out, title);
}

void add_report(report_format format, const creature_data_type& creature, std::uint64_t seed,
                bool first, report_model& model, text_buffer& out) {
    // Every report except the first gets an empty line before it. JSON (one line each) and HTML (a
    // card each) need none.
    const bool blank_line_between = format == report_format::text ||
                                    format == report_format::markdown ||
                                    format == report_format::svg;
    if (!first && blank_line_between) end_line(out);
    render_report(format, creature, seed, json_layout::line, model, out);
}

void end_reports(report_format format, text_buffer& out) {
    if (format == report_format::html) end_html_document(out);
}
