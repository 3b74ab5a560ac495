#include "names/suggested_names.hpp"

#include <algorithm>

#include "names/blocklist.hpp"
#include "names/voice.hpp"

namespace {

// A name is not given again while it is among the last this many.
constexpr std::size_t remembered = 16;

// Draws that may find only recent names before one is given again anyway: a species whose
// names are few then goes round them rather than looking for ever.
constexpr int fresh_tries = 64;

std::string candidate(name_suggestions& suggestions) {
    if (const auto* syllables = std::get_if<syllable_style>(&suggestions.style)) {
        return syllabic_name(*syllables, suggestions.dice);
    }
    return worded_name(std::get<word_style>(suggestions.style), suggestions.dice);
}

bool is_recent(const name_suggestions& suggestions, const std::string& name) {
    return std::find(suggestions.recent.begin(), suggestions.recent.end(), name) !=
           suggestions.recent.end();
}

}  // namespace

name_suggestions suggested_names(const creature_data_type& creature, std::uint64_t seed) {
    name_suggestions suggestions{.dice = feature_dice(seed, "names"), .style = {}, .recent = {}};
    const voice_kind voice = voice_of(creature);
    if (voice == voice_kind::none) {
        suggestions.style = word_style_for(creature, signal_of(creature), suggestions.dice);
    } else {
        suggestions.style = syllable_style_for(creature, voice, suggestions.dice);
    }
    return suggestions;
}

std::string next_name(name_suggestions& suggestions) {
    std::string name = candidate(suggestions);
    for (int tries = 1; offends(name) || (tries < fresh_tries && is_recent(suggestions, name));
         ++tries) {
        name = candidate(suggestions);
    }
    suggestions.recent.push_back(name);
    if (suggestions.recent.size() > remembered) suggestions.recent.pop_front();
    return name;
}

std::vector<std::string> first_names(const creature_data_type& creature, std::uint64_t seed,
                                     std::size_t count) {
    name_suggestions suggestions = suggested_names(creature, seed);
    std::vector<std::string> names;
    names.reserve(count);
    while (names.size() < count) names.push_back(next_name(suggestions));
    return names;
}
