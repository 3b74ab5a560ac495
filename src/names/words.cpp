/*
 * Builds names for voiceless species out of whole words. word_style_for is called once per
 * species: it fills one word list for each slot letter its signal's forms use, drawing from the
 * dice, and weights that signal's forms by size and by whether the species lives in a hive.
 * worded_name is then called for each name with that same style. It picks one form and fills its
 * slots, so every name of a species draws from the same few words.
 */
#include "names/words.hpp"

#include "names/home.hpp"
#include "names/lists.hpp"

namespace {

// The forms of one kind of name, from short to long, and those that repeat a word, for hives.
struct form_set {
    // Two forms per length; forms_for decides how often each length comes up by adding a length's
    // pair more than once or leaving it out.
    std::array<std::string_view, 2> shortest;
    std::array<std::string_view, 2> longer;
    std::array<std::string_view, 2> longest;
    // Added to a hive's forms and no one else's, written twice so it weighs as much as two forms.
    std::string_view repeating;
};

// What others call a voiceless species: q quiet words, a what it is, l its places, h hushes.
constexpr form_set exonym_forms{{"%q %a", "%l-%a"},
                                {"%q %l-%a", "%a of the %l"},
                                {"%q %a of the %l", "%l-%a of the %l"},
                                "%h-%H %a"};
// A scent: j how it smells, s of what.
constexpr form_set scent_forms{{"%j %s", "%s-%s"},
                               {"%s-after-%s", "%s-under-%s"},
                               {"%j %s-after-%s", "%j %s-and-%s"},
                               "%j-%J %s"};
// A colour pattern: c colours, p patterns, n rhythms.
constexpr form_set colour_forms{
    {"%c-%p", "%c-%p"}, {"%c-%p-%n", "%c-%c-%p"}, {"%c-%c-%p-%n", "%c-%p-%n"}, "%p-%P-%c"};
// A call-sign: w what the signal sounds like, d numbers, k letters.
constexpr form_set call_sign_forms{
    {"%w %d", "%k-%d"}, {"%w %d-%d", "%k-%d-%k"}, {"%w %k-%d-%d", "%w %d-%d-%d"}, "%w %d-%D"};

// Any signal the switch does not list gets the exonym forms, as none does.
const form_set& forms_of(signal_kind signal) {
    switch (signal) {
        case signal_kind::pheromones:
            return scent_forms;
        case signal_kind::colour_patterns:
            return colour_forms;
        case signal_kind::radio:
            return call_sign_forms;
        case signal_kind::none:
            break;
    }
    return exonym_forms;
}

// letter must be 'a' to 'z'. For example, 'q' - 'a' = 16 picks the seventeenth list.
std::vector<std::string_view>& slot(word_style& style, char letter) {
    return style.slot_words[static_cast<std::size_t>(letter - 'a')];
}

// Appends rather than replaces, so calls for the same letter add to its list. The exonym 'l' slot,
// for example, gets home places and then water places.
void add_words(word_style& style, char letter, dice_type& dice, std::string_view list,
               std::size_t count) {
    const std::vector<std::string_view> choices = entries(list);
    for (const std::string_view word : pick_distinct(dice, choices, count)) {
        slot(style, letter).push_back(word);
    }
}

// What a voiceless species is, as others see it: by how it eats and moves and lives.
void add_exonym_words(word_style& style, const creature_data_type& creature, dice_type& dice) {
    // The exonym form "%h-%H %a" says its hush twice. With one word in 'h', that gives "Hush-Hush
    // Watchers" whichever word was drawn.
    add_words(style, 'q', dice, "Silent Still Hushed Quiet Mute Soundless Voiceless", 2);
    add_words(style, 'h', dice, "Hush Still Mute", 1);
    // Two places from the species' home, plus one of water's for a species that lives by it, so
    // 'l' holds two or three entries.
    add_words(style, 'l', dice, home_colour_of(creature).places, 2);
    if (lives_by_water(creature)) add_words(style, 'l', dice, water_colour.places, 1);
    // Two general words, then one more for its diet, one for each way it moves and one for a hive.
    // A swimming carnivore hive has 2 + 1 + 1 + 1 = 5.
    add_words(style, 'a', dice, "Watchers Folk Dwellers Strangers Kin Wanderers Sleepers Shadows",
              2);
    // A diet the switch does not list adds no word of its own.
    switch (creature.diet) {
        case diet_type::carnivore:
            add_words(style, 'a', dice, "Stalkers Hunters Lurkers", 1);
            break;
        case diet_type::omnivore:
            add_words(style, 'a', dice, "Foragers Hunters Roamers", 1);
            break;
        case diet_type::herbivore:
            add_words(style, 'a', dice, "Grazers Foragers Browsers", 1);
            break;
        case diet_type::ergivore:
            add_words(style, 'a', dice, "Baskers Sunlings Gleamers", 1);
            break;
    }
    // Either trait adds the same single word; having both does not add a second.
    if (creature.fully_aquatic || creature.swimmer)
        add_words(style, 'a', dice, "Drifters Swimmers", 1);
    if (creature.winged_flight || creature.glider) add_words(style, 'a', dice, "Gliders Wings", 1);
    if (creature.tunneller) add_words(style, 'a', dice, "Delvers Diggers", 1);
    if (creature.brachiator) add_words(style, 'a', dice, "Climbers Leapers", 1);
    if (creature.society == society_type::hive) add_words(style, 'a', dice, "Swarm Hive Host", 1);
}

// Each branch fills just the letters its own form set writes: j and s for scents; c, p and n for
// colour patterns; w, k and d for call-signs.
void add_signal_words(word_style& style, const creature_data_type& creature, signal_kind signal,
                      dice_type& dice) {
    switch (signal) {
        case signal_kind::pheromones:
            add_words(style, 'j', dice,
                      "Bitter Sour Sweet Sharp Warm Old Green Faint Heavy Dry Pale", 2);
            add_words(style, 's', dice,
                      "Musk Amber Resin Smoke Honey Pepper Clove Ash Myrrh Sage Mint Copper Rust "
                      "Petal Bark",
                      2);
            // The 's' slot gets two stock scents, two of the home's and one of water's for a
            // species that lives by it: four or five in all.
            add_words(style, 's', dice, home_colour_of(creature).scents, 2);
            if (lives_by_water(creature)) add_words(style, 's', dice, water_colour.scents, 1);
            return;
        case signal_kind::colour_patterns:
            add_words(style, 'c', dice,
                      "Blue Red Gold Green Violet Amber White Silver Crimson Teal Ochre Indigo "
                      "Rose Umber",
                      3);
            add_words(style, 'p', dice,
                      "Flicker Flash Pulse Ripple Stripe Band Blink Shimmer Wave Flare Glow "
                      "Spiral Bloom",
                      3);
            // Asks for nine, the whole rhythm list, so each species' patterns may use every
            // rhythm.
            add_words(style, 'n', dice, "Once Twice Thrice Slow Quick Fading Rising Long Steady",
                      9);
            return;
        case signal_kind::radio:
            add_words(style, 'w', dice,
                      "Carrier Static Pulse Hum Beacon Chirp Hiss Sweep Tone Burst Drift Crackle",
                      2);
            add_words(style, 'k', dice, "Kay Zed Vee Ex Tee Em Ar Oh", 2);
            // Asks for twelve, the whole number list, so every call-sign number stays possible.
            add_words(style, 'd', dice,
                      "One Two Three Four Five Six Seven Eight Nine Ten Eleven Twelve", 12);
            return;
        case signal_kind::none:
            add_exonym_words(style, creature, dice);
            return;
    }
}

// The forms a species' size calls for: longer names for the largest, shorter for the smallest;
// and, for a hive, forms that say a word twice.
std::vector<std::string_view> forms_for(const creature_data_type& creature, const form_set& set) {
    // Medium sizes get shortest and longer, four forms at one in four each. Small or smaller adds
    // shortest again, giving six forms, four of them short. Huge or larger drops shortest for
    // longer and longest. A small hive has 6 + 2 = 8 forms, two of them repeating.
    std::vector<std::string_view> forms;
    const auto add = [&forms](const auto& list) {
        forms.insert(forms.end(), list.begin(), list.end());
    };
    // Relies on size_type's enumerators being declared from small to large.
    if (creature.size >= size_type::huge) {
        add(set.longer);
        add(set.longest);
    } else {
        add(set.shortest);
        add(set.longer);
        if (creature.size <= size_type::small) add(set.shortest);
    }
    if (creature.society == society_type::hive) forms.insert(forms.end(), 2, set.repeating);
    return forms;
}

}  // namespace

word_style word_style_for(const creature_data_type& creature, signal_kind signal, dice_type& dice) {
    word_style style;
    add_signal_words(style, creature, signal, dice);
    // Words are drawn before forms are made. Forms take no dice, so the dice state after this call
    // depends on the words alone.
    style.forms = forms_for(creature, forms_of(signal));
    return style;
}

std::string worded_name(const word_style& style, dice_type& dice) {
    // A form listed twice in style.forms is picked twice as often.
    const std::string_view form = pick(dice, style.forms);
    // Kept for one name alone, so repeats and the rule against saying a word twice in a row never
    // reach across names.
    std::array<std::string_view, 26> last{};
    std::string name;
    for (std::size_t at = 0; at < form.size(); ++at) {
        // Every character but a slot is copied as it stands, and so is a '%' that ends the form.
        if (form[at] != '%' || at + 1 == form.size()) {
            name += form[at];
            continue;
        }
        const char letter = form[++at];
        // An upper-case slot writes the word its lower-case letter last took in this name. In "%w
        // %d-%D", that gives a call-sign like "Carrier Nine-Nine".
        const bool repeats = letter >= 'A' && letter <= 'Z';
        // Forms must use letters alone after '%'; any other character would index past the 26
        // lists.
        const auto index = static_cast<std::size_t>(repeats ? letter - 'A' : letter - 'a');
        if (repeats) {
            name += last[index];
            continue;
        }
        const std::vector<std::string_view>& words = style.slot_words[index];
        std::string_view word = pick(dice, words);
        while (words.size() > 1 && word == last[index]) word = pick(dice, words);
        // Recorded both for a later upper-case repeat and for the next redraw of this letter.
        last[index] = word;
        name += word;
    }
    return name;
}
