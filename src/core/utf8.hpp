#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 as names and messages need it: whole characters, no overlong forms, no surrogates,
// nothing beyond U+10FFFF.

// How many bytes a UTF-8 character starting with `lead` has, or 0 when `lead` starts none.
// ASCII bytes are characters of their own and give 1.
std::size_t utf8_length(unsigned char lead);

// Whether `next` may follow `so_far`, the first bytes of one multi-byte character.
bool continues_utf8(std::string_view so_far, unsigned char next);

// The byte length of the valid character at the start of `text`, or 0 when none starts there.
std::size_t first_char_length(std::string_view text);

// How many bytes at the end of `text` begin a character that more bytes may still complete, or 0.
std::size_t unfinished_char_length(std::string_view text);

// Whether one whole character is a control character: C0 (0 to 31), DEL (127) or C1 (U+0080
// to U+009F).
bool is_control_char(std::string_view character);

// The code point of one whole, valid character.
char32_t code_point(std::string_view character);

// Whether one whole character is a noncharacter, which text passed between programs may not hold
// (XML refuses it, so a portrait holding one is no picture): U+FDD0 to U+FDEF, and the last two
// code points of every plane, U+FFFE and U+FFFF to U+10FFFE and U+10FFFF.
bool is_noncharacter(std::string_view character);

// Whether one whole character is Unicode white space: the space, the controls from tab to
// carriage return, U+0085, the no-break space U+00A0, U+1680, U+2000 to U+200A, U+2028,
// U+2029, U+202F, U+205F and U+3000.
bool is_white_space(std::string_view character);
