/*
 * Test helpers that render one creature's report in Markdown, JSON or as a one-card HTML document
 * and return the written text as a string. Each helper builds a report_model from the creature,
 * renders into a fresh text_buffer and copies the buffer's view out. Each passes the given seed (7
 * by default) and the fixed test_version, so footers and version fields can be compared exactly.
 * named returns a copy of a creature with its name replaced.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/creature.hpp"
#include "report/html_renderer.hpp"
#include "report/json_renderer.hpp"
#include "report/markdown_renderer.hpp"
#include "report/model.hpp"

// A creature's report in each format, as a string, with a fixed version.

inline constexpr std::string_view test_version = "9.8.7";

// Order matters: build_model must fill the model before render_markdown reads it. Markdown takes
// both the model and the creature.
inline std::string markdown_of(const creature_data_type& creature, std::uint64_t seed = 7) {
    report_model model;
    build_model(creature, model);
    text_buffer out;
    render_markdown(model, creature, {seed, test_version}, out);
    return std::string(view(out));
}

// Unlike the other formats, JSON is rendered from the model alone. layout picks one-line or
// indented output and defaults to one line.
inline std::string json_of(const creature_data_type& creature, std::uint64_t seed = 7,
                           json_layout layout = json_layout::line) {
    report_model model;
    build_model(creature, model);
    text_buffer out;
    render_json(model, {seed, test_version}, layout, out);
    return std::string(view(out));
}

inline std::string html_of(const creature_data_type& creature, std::uint64_t seed = 7) {
    report_model model;
    build_model(creature, model);
    text_buffer out;
    // A single card still needs the document head and tail around it. The creature's name is
    // passed for the head.
    start_html_document(out, creature.name);
    render_html_card(model, creature, {seed, test_version}, out);
    end_html_document(out);
    return std::string(view(out));
}

// A finished species with a name.
inline creature_data_type named(creature_data_type creature, std::string name) {
    // The creature is taken by value, so the caller's creature keeps its own name.
    creature.name = std::move(name);
    return creature;
}
