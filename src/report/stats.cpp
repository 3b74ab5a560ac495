/*
 * Tallies, over many species, how often each rolled field shows each value, and orders a field's
 * texts for the summary. add_species reads each rolled field through value_of and counts it into
 * that field's tally. Texts, and words shown for numbers, go to texts, and plain numbers go to
 * numbers. A list adds each distinct entry once, or no_entries when empty. A flag only raises the
 * shown count.
 */
#include "report/stats.hpp"

#include <algorithm>

namespace {

void count_text(text_counts& counts, std::string_view text) {
    // The transparent hash lets find take a string_view; a std::string is built only for a text
    // seen for the first time.
    const auto found = counts.find(text);
    if (found == counts.end()) {
        counts.emplace(std::string(text), 1);
    } else {
        ++found->second;
    }
}

// Each different entry once: a species that has an entry twice still has it once.
void count_entries(text_counts& counts, std::span<const std::string_view> items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An entry is counted only if no earlier index holds the same text, so [a, b, a] counts a
        // once and b once.
        if (std::find(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i), items[i]) ==
            items.begin() + static_cast<std::ptrdiff_t>(i)) {
            count_text(counts, items[i]);
        }
    }
}

void count_value(field_tally& tally, field_id field, const field_value& value) {
    ++tally.shown;
    switch (info(field).kind) {
        case value_kind::text:
            count_text(tally.texts, value.text);
            return;
        case value_kind::number:
            // A number shown as a word is counted with the texts, not by its value.
            if (value.text.empty()) {
                ++tally.numbers[value.number];
            } else {
                count_text(tally.texts, value.text);
            }
            return;
        case value_kind::list:
            // a list without entries, whether its line shows None or is left out, as the
            // search takes it and as JSON writes it, []
            if (value.items.empty()) {
                count_text(tally.texts, no_entries);
            } else {
                count_entries(tally.texts, value.items);
            }
            return;
        case value_kind::flag:
            return;
    }
}

}  // namespace

void add_species(species_stats& stats, const creature_data_type& creature, item_pool& scratch) {
    ++stats.species;
    for (std::size_t i = 0; i < field_count; ++i) {
        const auto field = static_cast<field_id>(i);
        // Fields that are not rolled are skipped.
        if (!info(field).rolled) continue;  // the name is given, not rolled
        // The pool is reused from its start for every field, so one scratch pool serves all of
        // them.
        scratch.used = 0;
        const field_value value = value_of(creature, field, scratch);
        // A list is counted even when absent, so a species with no entries still adds no_entries.
        if (value.present || info(field).kind == value_kind::list) {
            count_value(stats.fields[i], field, value);
        }
    }
}

std::vector<text_count> texts_in_order(const field_info& field, const field_tally& tally) {
    std::vector<std::string_view> listed(field.values.begin(), field.values.end());
    // For a list, no_entries is added after the tables' values unless they already list it.
    if (field.kind == value_kind::list &&
        std::find(listed.begin(), listed.end(), no_entries) == listed.end()) {
        listed.push_back(no_entries);
    }
    std::vector<text_count> texts;
    for (const std::string_view value : listed) {
        const auto found = tally.texts.find(value);
        // Listed values that no species showed still appear, with a count of 0.
        texts.push_back({std::string(value), found == tally.texts.end() ? 0 : found->second});
    }
    std::vector<text_count> others;
    for (const auto& [text, count] : tally.texts) {
        // Only texts outside the tables' list are collected here, so none is shown twice.
        if (std::find(listed.begin(), listed.end(), text) == listed.end()) {
            others.push_back({text, count});
        }
    }
    std::sort(others.begin(), others.end(), [](const text_count& a, const text_count& b) {
        // Higher counts come first, and ties go by text: {x:3, b:1, a:1} orders as x, a, b.
        return a.count != b.count ? a.count > b.count : a.text < b.text;
    });
    texts.insert(texts.end(), others.begin(), others.end());
    return texts;
}
