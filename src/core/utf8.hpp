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

// Whether one whole character is a control character: C0 (0 to 31), DEL (127) or C1 (U+0080
// to U+009F).
bool is_control_char(std::string_view character);
