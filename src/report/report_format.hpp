#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/creature.hpp"
#include "core/text_buffer.hpp"
#include "report/model.hpp"

// The formats a report can be written in (--format), each with its renderer and file extension.
// The SVG format is the species' portrait rather than its report.

enum class report_format : std::uint8_t { text, markdown, json, html, svg };

// What names a format and its files.
struct format_facts {
    std::string_view name;        // as --format takes it: "text"
    std::string_view extension;   // of its report files: ".txt"
    std::string_view media_type;  // of its report files: "text/plain"
    std::string_view about;       // what its file holds, as --help and the shells say it
};

// Every format, in the order of report_format.
std::span<const format_facts> report_formats();

// The format a --format argument names: text, markdown, json, html or svg.
std::optional<report_format> format_named(std::string_view name);

// ".txt", ".md", ".json", ".html" or ".svg".
std::string_view file_extension(report_format format);

// The name --format takes for `format`: "text", "markdown", "json" or "html".
std::string_view format_name(report_format format);

// The whole report file of one named species.
std::string report_document(report_format format, const creature_data_type& creature,
                            std::uint64_t seed);

// Several reports as one stream on standard output: text and Markdown reports and SVG portraits
// separated by one empty line (a portrait holds none), JSON as JSON Lines (one object a line),
// HTML as one document with a card a page.
// The stream is its start, a report for each species (`first` for the first) and its end.
// add_report builds the species' report model in `model`, which the caller keeps so that it is
// reused; the text report uses only its list entries, as it is written while the model's walk
// visits each line.
void start_reports(report_format format, std::string_view title, text_buffer& out);
void add_report(report_format format, const creature_data_type& creature, std::uint64_t seed,
                bool first, report_model& model, text_buffer& out);
void end_reports(report_format format, text_buffer& out);
