#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/creature.hpp"
#include "report/fields.hpp"

// How often each field shows each value over many species: the odds of the tables themselves.

struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

using text_counts = std::unordered_map<std::string, std::uint64_t, text_hash, std::equal_to<>>;

struct field_tally {
    std::uint64_t shown = 0;               // species whose report shows the field
    text_counts texts;                     // texts, list entries and words shown for numbers
    std::map<int, std::uint64_t> numbers;  // numbers, by value
};

struct species_stats {
    std::uint64_t species = 0;
    std::array<field_tally, field_count> fields;
};

// Counts one finished species.
void add_species(species_stats& stats, const creature_data_type& creature, item_pool& scratch);

// A text that a field showed, and how many species showed it.
struct text_count {
    std::string text;
    std::uint64_t count = 0;
};

// The texts of a field: an enumerated field's values in the tables' order, those no species
// showed too, and for a list None, which counts the species without an entry; then the
// others, most frequent first.
std::vector<text_count> texts_in_order(const field_info& field, const field_tally& tally);

// Where the species came from, for the heading of the summary.
struct stats_origin {
    std::uint64_t first_seed = 0;
    std::uint64_t tried = 0;  // seeds tried to find them; equal to the species without a search
    bool searched = false;    // the species are the matches of a trait search
};

// The summary as text: for every field the share of each value, in the tables' order where the
// field is enumerated and most frequent first where not; for numbers also the minimum, mean and
// maximum and a small histogram.
std::string stats_text(const species_stats& stats, const stats_origin& origin);

// The summary as one JSON object: "species", "first_seed" (a string of decimal digits) and
// "seeds_tried", then every field's key mapping each value it showed to its count.
std::string stats_json(const species_stats& stats, const stats_origin& origin);
