#include "names/blocklist.hpp"

#include <array>
#include <string>

#include "core/text.hpp"

namespace {

// Whole words and the stems of their variants; any name that holds one is not suggested.
constexpr auto blocked = std::to_array<std::string_view>(
    {// obscenities and insults
     "fuck", "fuk", "phuk", "shit", "cunt", "kunt", "cock", "dick", "piss", "twat", "wank", "slut",
     "whore", "bitch", "bastard", "ass", "arse", "crap", "turd", "poop", "fart", "puke", "retard",
     "spaz", "moron", "idiot", "scum",
     // the body and sex
     "tit", "boob", "cum", "jizz", "spunk", "semen", "sperm", "penis", "vagin", "clit", "anal",
     "anus", "dildo", "porn", "sex", "orgy", "rape", "pussy", "dyke",
     // slurs
     "nigg", "negr", "fag", "kike", "spic", "chink", "gook", "coon", "paki", "jap", "wog", "dago",
     "kafir", "kaffir", "tranny",
     // hatred
     "nazi", "hitler"});

}  // namespace

bool offends(std::string_view name) {
    std::string letters;
    for (const char ch : name) {
        if (ch != ' ' && ch != '-' && ch != '\'') letters += ch;
    }
    letters = lower_case(letters);
    for (const std::string_view word : blocked) {
        if (letters.find(word) != std::string::npos) return true;
    }
    return false;
}
