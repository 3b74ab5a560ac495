#include "names/syllables.hpp"

#include <algorithm>

#include "names/home.hpp"
#include "names/lists.hpp"

namespace {

// The sounds of a voice and how many syllables its names have. "_" is an open ending.
struct voice_sounds {
    std::string_view onsets;
    std::string_view vowels;
    std::string_view codas;
    int fewest;
    int most;
};

// Grunts, purrs and howls: a syllable or two, each a growl of its own.
constexpr voice_sounds emotions_only_sounds{.onsets = "gr hr kr br g h m w r b gr hr",
                                            .vowels = "u o a uu oo au ao u o",
                                            .codas = "rr mm rk rg gh k hm ng rr mm _",
                                            .fewest = 1,
                                            .most = 2};
// Very low: long and rolling, voiced consonants and back vowels, drawn out.
constexpr voice_sounds subsonic_sounds{.onsets = "m n b d g v w l r gr br dr m n",
                                       .vowels = "o u a oo uu ou au oa o u",
                                       .codas = "m n l r rn rm ng nd _ _",
                                       .fewest = 3,
                                       .most = 4};
constexpr voice_sounds human_sounds{.onsets = "b d f g h k l m n p r s t v z th sh br dr kr tr st",
                                    .vowels = "a e i o u a e o ai",
                                    .codas = "n r l s th k m nd rk st _ _ _",
                                    .fewest = 2,
                                    .most = 3};
// Very high: short and clipped, voiceless consonants and front vowels, every syllable closed.
constexpr voice_sounds ultrasonic_sounds{.onsets = "t k p s ts ch z sk sp t k",
                                         .vowels = "i i e ee ie i e",
                                         .codas = "t k p ts x ck k t",
                                         .fewest = 1,
                                         .most = 2};
// An extraordinary range: a low word and a high syllable, so the low part's count.
constexpr voice_sounds extraordinary_low_part{subsonic_sounds.onsets, subsonic_sounds.vowels,
                                              subsonic_sounds.codas, 2, 2};

const voice_sounds& sounds_of(voice_kind voice) {
    switch (voice) {
        case voice_kind::emotions_only:
            return emotions_only_sounds;
        case voice_kind::subsonic:
            return subsonic_sounds;
        case voice_kind::ultrasonic:
            return ultrasonic_sounds;
        case voice_kind::extraordinary:
            return extraordinary_low_part;
        case voice_kind::none:
        case voice_kind::human:
            break;
    }
    return human_sounds;
}

// The consonants a signal besides sound lends a voiced species' names: the hiss of a scent, the
// flicker of a pattern, the buzz of a radio.
std::string_view signal_onsets(signal_kind signal) {
    switch (signal) {
        case signal_kind::pheromones:
            return "s sh z";
        case signal_kind::colour_patterns:
            return "fl gl";
        case signal_kind::radio:
            return "z x";
        case signal_kind::none:
            break;
    }
    return {};
}

void add(std::vector<std::string_view>& to, dice_type& dice, std::string_view list,
         std::size_t count) {
    const std::vector<std::string_view> choices = entries(list);
    for (const std::string_view entry : pick_distinct(dice, choices, count)) {
        to.push_back(entry == "_" ? std::string_view{} : entry);
    }
}

sound_palette voice_palette(dice_type& dice, const voice_sounds& voice) {
    sound_palette palette;
    add(palette.onsets, dice, voice.onsets, 5);
    add(palette.vowels, dice, voice.vowels, 3);
    add(palette.codas, dice, voice.codas, 3);
    return palette;
}

sound_palette species_palette(dice_type& dice, const voice_sounds& voice,
                              const creature_data_type& creature) {
    sound_palette palette = voice_palette(dice, voice);
    const home_colour& home = home_colour_of(creature);
    add(palette.onsets, dice, home.onsets, 2);
    add(palette.codas, dice, home.codas, 1);
    if (lives_by_water(creature)) {
        add(palette.onsets, dice, water_colour.onsets, 1);
        add(palette.codas, dice, water_colour.codas, 1);
    }
    add(palette.onsets, dice, signal_onsets(signal_of(creature)), 1);
    return palette;
}

// A coda that closes a syllable, for a voice whose syllables are all closed.
std::string_view closing_coda(dice_type& dice, const sound_palette& sounds) {
    std::string_view coda;
    while (coda.empty()) coda = pick(dice, sounds.codas);  // every palette holds a consonant
    return coda;
}

// One word: each syllable an onset and a vowel (the first of a name of several syllables,
// `starts_name`, may start on its vowel), now and then a lone consonant between syllables where the
// next starts with a lone consonant too, and a coda at the end, which `closed` makes a consonant.
// `say_first_twice` repeats the first syllable, which then has its onset; a closed word of one
// syllable is said twice whole.
std::string word(dice_type& dice, const sound_palette& sounds, int syllables, bool closed,
                 bool starts_name, bool say_first_twice) {
    if (syllables == 1 && closed && say_first_twice) {  // a click said twice: Tiktik
        const std::string once = word(dice, sounds, 1, true, false, false);
        return once + once;
    }
    std::vector<std::string_view> onsets;
    for (int i = 0; i < syllables; ++i) onsets.push_back(pick(dice, sounds.onsets));
    // Said twice and then a third time reads as a stutter: Veveveaf.
    while (say_first_twice && syllables > 1 && onsets[1] == onsets[0] && sounds.onsets.size() > 1) {
        onsets[1] = pick(dice, sounds.onsets);
    }
    if (starts_name && !say_first_twice && chance(dice, 1, 5)) onsets.front() = {};
    std::string text;
    for (int i = 0; i < syllables; ++i) {
        std::string syllable(onsets[i]);
        syllable += pick(dice, sounds.vowels);
        if (i == 0 && say_first_twice) text += syllable;
        if (i + 1 < syllables && onsets[i + 1].size() == 1 && chance(dice, 1, 3)) {
            const std::string_view coda = pick(dice, sounds.codas);
            if (coda.size() == 1) syllable += coda;
        }
        text += syllable;
    }
    text += closed ? closing_coda(dice, sounds) : pick(dice, sounds.codas);
    return text;
}

// `parts` joined by `joint`.
std::string joined(const std::vector<std::string>& parts, char joint) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += joint;
        text += part;
    }
    return text;
}

// Words start with a capital, but not the syllables after an apostrophe. (The sounds are all
// lower-case ASCII letters.)
std::string capitalised(std::string text) {
    bool word_start = true;
    for (char& ch : text) {
        if (word_start && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        word_start = ch == '-' || ch == ' ';
    }
    return text;
}

// No letter three times running ("mooo" reads "moo"), however the syllables met.
std::string without_triples(const std::string& text) {
    std::string kept;
    for (const char ch : text) {
        const std::size_t n = kept.size();
        if (n >= 2 && kept[n - 1] == ch && kept[n - 2] == ch) continue;
        kept += ch;
    }
    return kept;
}

// A hive's names say their first syllable twice, which counts as one of their syllables.
std::string raw_name(const syllable_style& style, dice_type& dice, int syllables) {
    const bool twice = style.repeats_first;
    if (twice && syllables > 1) --syllables;
    const sound_palette& sounds = style.sounds;
    std::vector<std::string> parts;
    switch (style.voice) {
        case voice_kind::emotions_only:  // a growl a word: Gruk-Hrumm, or in a hive Hrum-Hrum
            for (int i = 0; i < syllables; ++i) {
                parts.push_back(word(dice, sounds, 1, true, i == 0 && syllables > 1, false));
            }
            if (twice) parts.insert(parts.begin(), parts.front());
            return joined(parts, '-');
        case voice_kind::ultrasonic:  // a click a syllable: Tik'sek, or in a hive Tiktik'sek
            for (int i = 0; i < syllables; ++i) {
                parts.push_back(
                    word(dice, sounds, 1, true, i == 0 && syllables > 1, twice && i == 0));
            }
            return joined(parts, '\'');
        case voice_kind::subsonic:  // long words, a long name in two: Moorun-Dalobo
            if (syllables < 4) return word(dice, sounds, syllables, false, true, twice);
            parts.push_back(word(dice, sounds, syllables / 2, false, true, twice));
            parts.push_back(word(dice, sounds, syllables - syllables / 2, false, false, false));
            return joined(parts, '-');
        case voice_kind::extraordinary:  // low and high at once: Oruum'tik, or Tik'oruum
            parts.push_back(word(dice, sounds, syllables, false, true, twice));
            parts.push_back(word(dice, style.high_sounds, 1, true, false, false));
            if (chance(dice, 1, 3)) std::swap(parts.front(), parts.back());
            return joined(parts, '\'');
        case voice_kind::none:
        case voice_kind::human:
            break;
    }
    return word(dice, sounds, syllables, false, true, twice);
}

}  // namespace

syllable_style syllable_style_for(const creature_data_type& creature, voice_kind voice,
                                  dice_type& dice) {
    const voice_sounds& sounds = sounds_of(voice);
    syllable_style style{.voice = voice,
                         .sounds = species_palette(dice, sounds, creature),
                         .high_sounds = {},
                         .fewest = sounds.fewest,
                         .most = sounds.most,
                         .repeats_first = creature.society == society_type::hive};
    if (voice == voice_kind::extraordinary) {
        style.high_sounds = voice_palette(dice, ultrasonic_sounds);
    }
    if (creature.size >= size_type::huge) {
        ++style.fewest;
        ++style.most;
    } else if (creature.size <= size_type::small) {
        style.most = std::max(style.fewest, style.most - 1);
    }
    return style;
}

std::string syllabic_name(const syllable_style& style, dice_type& dice) {
    const auto choices = static_cast<std::size_t>(style.most - style.fewest + 1);
    const int syllables = style.fewest + static_cast<int>(draw_below(dice, choices));
    return capitalised(without_triples(raw_name(style, dice, syllables)));
}
