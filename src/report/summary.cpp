/*
 * Builds the one-sentence description of a species by looking up words for its size, build,
 * metabolism, diet, home, feeding method and society, each by the value's position in its field's
 * word table. Traits whose words are empty, such as an average size, are left out of the
 * adjectives.
 */
#include "report/summary.hpp"

#include <cstddef>

#include "report/field_reading.hpp"
#include "report/fields.hpp"

namespace {

bool starts_with_vowel(std::string_view words) {
    return !words.empty() &&
           std::string_view("aeiou").find(words.front()) != std::string_view::npos;
}

template <typename Enum>
std::size_t place_of(Enum value) {
    return static_cast<std::size_t>(value);
}

}  // namespace

std::string_view summary_words(field_id field, std::size_t place) {
    const std::span<const std::string_view> words = info(field).summary_words;
    // A place past the end of the field's words gives an empty view rather than reading beyond the
    // table.
    return place < words.size() ? words[place] : std::string_view();
}

// The fields the summary draws on show a table's values in the table's order, so a value's
// enumerator is its place among them; the home is an ordinary or an unusual environment.
std::string summary_sentence(const creature_data_type& creature) {
    std::string describing;
    for (const std::string_view adjective :
         {summary_words(field_for("size"), place_of(creature.size)),
          summary_words(field_for("build"), place_of(creature.bulk)),
          summary_words(field_for("metabolism"), place_of(creature.metabolism))}) {
        if (adjective.empty()) continue;
        if (!describing.empty()) describing += ", ";
        describing += adjective;
    }
    // The space before the diet goes in only when an adjective came first: "A tall, slight
    // carnivore" but "A carnivore".
    if (!describing.empty()) describing += ' ';
    describing += summary_words(field_for("diet"), place_of(creature.diet));

    // Only a lowercase a, e, i, o or u as first letter counts, so "An omnivore" but "A hyperactive
    // herbivore".
    std::string sentence = starts_with_vowel(describing) ? "An " : "A ";
    sentence += describing;
    sentence += ' ';
    sentence += summary_words(field_for("environment"), field_reading::home_place(creature));
    sentence += " that ";
    sentence += summary_words(field_for("feeding_method"), place_of(creature.feeding_method));
    sentence += " and ";
    sentence += summary_words(field_for("society"), place_of(creature.society));
    sentence += '.';
    return sentence;
}
