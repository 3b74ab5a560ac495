#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/creature.hpp"
#include "report/fields.hpp"

// The report of one species as data: its sections in order, each with a heading and rows, each
// row a field with its value. Which lines appear, in which order and under which labels is
// decided by the field table (fields.hpp), which the model's walk (model_walk.hpp) reads, and
// nowhere else; the renderers only give the model a form (text, Markdown, JSON, HTML).

struct report_row {
    field_id field{};
    value_kind kind{};             // the field's kind
    std::uint8_t joined_rows = 0;  // how many rows after this one are joined to its line
    std::string_view label;        // as shown; for a joined row, the words joining it to the line
    field_value value;
};

struct report_section {
    std::string_view title;    // a short title: "Diet", "Senses"
    std::string_view heading;  // the heading line; empty when the section is one labelled line
    std::size_t first_row = 0;
    std::size_t row_count = 0;
};

struct report_model {
    std::array<report_section, 20> sections;
    std::size_t section_count = 0;
    std::array<report_row, 96> rows;
    std::size_t row_count = 0;
    item_pool items;
};

// Fills `model` with the report of a finished species. The model views the creature's texts,
// so the creature must outlive it. A model kept by the caller is reused without allocating.
void build_model(const creature_data_type& creature, report_model& model);

inline std::span<const report_section> sections_of(const report_model& model) {
    return {model.sections.data(), model.section_count};
}

// Every row of the model, in order.
inline std::span<const report_row> rows_of(const report_model& model) {
    return {model.rows.data(), model.row_count};
}

inline std::span<const report_row> rows_of(const report_model& model,
                                           const report_section& section) {
    return {model.rows.data() + section.first_row, section.row_count};
}
