#include "report/summary.hpp"

#include <algorithm>
#include <span>

namespace {

// A report value and the words the summary puts in its place.
struct phrase {
    std::string_view value;
    std::string_view words;
};

constexpr phrase size_phrases[] = {
    {"Tiny", "tiny"}, {"Small", "small"}, {"Short", "short"}, {"Average", ""},
    {"Tall", "tall"}, {"Big", "big"},     {"Huge", "huge"},   {"Giant", "giant"},
};

constexpr phrase build_phrases[] = {
    {"Slight", "slight"}, {"Light", "lightly built"}, {"Average", ""},
    {"Heavy", "heavy"},   {"Bulky", "bulky"},
};

constexpr phrase metabolism_phrases[] = {
    {"Cold-Blooded", "cold-blooded"},
    {"Warm-Blooded", "warm-blooded"},
    {"Hyperactive", "hyperactive"},
};

constexpr phrase diet_phrases[] = {
    {"Carnivore", "carnivore"},
    {"Omnivore", "omnivore"},
    {"Herbivore", "herbivore"},
    {"Ergivore", "ergivore"},
};

constexpr phrase environment_phrases[] = {
    {"Desert", "of the desert"},
    {"Tundra or Steppe", "of the tundra"},
    {"Grassland or other Open Country", "of the open grasslands"},
    {"Forest", "of the forest"},
    {"Seashore", "of the seashore"},
    {"Ice Desert", "of the ice deserts"},
    {"Mountains or Cliffside", "of the mountains and cliffs"},
    {"Burrower", "of underground burrows"},
    {"Swamp or Bog", "of the swamps and bogs"},
    {"Fully Aquatic", "of the open water"},
    {"Exotic Environment", "of an exotic environment"},
};

constexpr phrase feeding_phrases[] = {
    {"Stalker", "hunts by stalking"},
    {"Chaser", "runs its prey down"},
    {"Scavenger", "scavenges"},
    {"Pouncer", "hunts by pouncing"},
    {"Herder", "herds its prey"},
    {"Trapper", "traps its prey"},
    {"Gatherer/Hunter", "gathers as well as hunts"},
    {"Opportunist Browser", "browses on whatever it finds"},
    {"Hunter/Browser", "hunts as well as browses"},
    {"Grazer", "grazes"},
    {"Browser", "browses"},
    {"Saprophytic", "feeds on decaying matter"},
    {"Gatherer", "gathers its food"},
    {"Pure", "lives on energy alone"},
    {"Mixed", "feeds on energy as well as food"},
    {"Rooted", "draws energy while rooted"},
    {"Tapper", "taps sources of energy"},
};

constexpr phrase society_phrases[] = {
    {"Solitary", "lives alone"},
    {"Pair-Bonding", "lives in bonded pairs"},
    {"Family Group", "lives in family groups"},
    {"Pack or Troop", "lives in packs or troops"},
    {"Herd", "lives in herds"},
    {"Hive", "lives in a hive"},
};

std::span<const phrase> phrases_of(field_id field) {
    switch (field) {
        case field_id::size:
            return size_phrases;
        case field_id::build:
            return build_phrases;
        case field_id::metabolism:
            return metabolism_phrases;
        case field_id::diet:
            return diet_phrases;
        case field_id::environment:
            return environment_phrases;
        case field_id::feeding_method:
            return feeding_phrases;
        case field_id::society:
            return society_phrases;
        default:
            return {};
    }
}

std::string_view value_in(const report_model& model, field_id field) {
    const auto rows = rows_of(model);
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [field](const report_row& row) { return row.field == field; });
    return row == rows.end() ? std::string_view() : row->value.text;
}

bool starts_with_vowel(std::string_view words) {
    return !words.empty() &&
           std::string_view("aeiou").find(words.front()) != std::string_view::npos;
}

}  // namespace

std::string_view summary_words(field_id field, std::string_view value) {
    for (const phrase& entry : phrases_of(field)) {
        if (entry.value == value) return entry.words;
    }
    return {};
}

std::string summary_sentence(const report_model& model) {
    const auto words = [&model](field_id field) {
        return summary_words(field, value_in(model, field));
    };
    std::string describing;
    for (const field_id field : {field_id::size, field_id::build, field_id::metabolism}) {
        const std::string_view adjective = words(field);
        if (adjective.empty()) continue;
        if (!describing.empty()) describing += ", ";
        describing += adjective;
    }
    if (!describing.empty()) describing += ' ';
    describing += words(field_id::diet);

    std::string sentence = starts_with_vowel(describing) ? "An " : "A ";
    sentence += describing;
    sentence += ' ';
    sentence += words(field_id::environment);
    sentence += " that ";
    sentence += words(field_id::feeding_method);
    sentence += " and ";
    sentence += words(field_id::society);
    sentence += '.';
    return sentence;
}
