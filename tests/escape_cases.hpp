#pragma once

#include <string>
#include <string_view>

#include "core/text_buffer.hpp"

// A text and what an escaping function must write for it.
struct escape_case {
    std::string text;
    std::string escaped;
};

// What `put` (one of the put_* escaping functions) writes for `text`.
template <typename Put>
std::string written(Put put, std::string_view text) {
    text_buffer out;
    put(out, text);
    return std::string(view(out));
}
