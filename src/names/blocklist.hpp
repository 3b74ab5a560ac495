#pragma once

#include <string_view>

// Whether a name would read as offensive in English: whether its letters, in lower case and
// with the spaces, hyphens and apostrophes between them taken out, hold any word of a short
// blocklist of insults, slurs and obscenities. Taking the marks out catches a word split across
// syllables ("Shi't-Ka"); that the list blocks some harmless names too ("Kassa") costs a made-up
// name nothing.
bool offends(std::string_view name);
