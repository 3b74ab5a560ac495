#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// A growable run of bytes that a renderer writes into directly: room(n) makes sure n bytes can
// be written at the end and returns where they go; advance(n) keeps n of them. Written this
// way, a report costs a few copies per line and no allocation once the buffer has grown.
struct text_buffer {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0;
};

// Makes the buffer hold at least `needed` bytes, keeping what it holds.
void grow(text_buffer& buffer, std::size_t needed);

inline char* room(text_buffer& buffer, std::size_t wanted) {
    if (buffer.capacity - buffer.size < wanted) [[unlikely]]
        grow(buffer, buffer.size + wanted);
    return buffer.bytes.get() + buffer.size;
}

// Neither checks that what was written stays within the room made: a check a call, on the text
// report's path, would cost a text batch some 2% of its instructions. The text report checks
// it once a report instead (render_text), and the sanitizer build catches any write past it.
inline void advance(text_buffer& buffer, std::size_t written) {
    buffer.size += written;
}

// Keeps what has been written at the end up to `end`, which lies in the room last made.
inline void advance_to(text_buffer& buffer, const char* end) {
    buffer.size = static_cast<std::size_t>(end - buffer.bytes.get());
}

// Copies `text` to `at` and returns the end of the copy. A report's texts are short, and a call
// to memcpy costs more than copying them: a text of up to 64 bytes is copied as two fixed-size
// pieces that overlap in the middle (the first and the last 4, 8, 16 or 32 bytes), which the
// compiler turns into a few moves and which read nothing outside the text. The sizes are told
// apart by halving, the short ones first: most of a report's texts are short. (Told apart from
// the middle sizes out, as they were, a text batch took some 150 more instructions a species.)
[[gnu::always_inline]] inline char* copy_text(char* at, std::string_view text) {
    const char* from = text.data();
    const std::size_t size = text.size();
    if (size <= 16) {
        if (size >= 8) {
            std::memcpy(at, from, 8);
            std::memcpy(at + size - 8, from + size - 8, 8);
        } else if (size >= 4) {
            std::memcpy(at, from, 4);
            std::memcpy(at + size - 4, from + size - 4, 4);
        } else if (size > 0) {
            at[0] = from[0];
            at[size / 2] = from[size / 2];
            at[size - 1] = from[size - 1];
        }
    } else if (size <= 32) {
        std::memcpy(at, from, 16);
        std::memcpy(at + size - 16, from + size - 16, 16);
    } else if (size <= 64) {
        std::memcpy(at, from, 32);
        std::memcpy(at + size - 32, from + size - 32, 32);
    } else {
        std::memcpy(at, from, size);
    }
    return at + size;
}

inline void append(text_buffer& buffer, std::string_view text) {
    char* at = room(buffer, text.size());
    text.copy(at, text.size());
    advance(buffer, text.size());
}

inline std::string_view view(const text_buffer& buffer) {
    return {buffer.bytes.get(), buffer.size};
}

inline void clear(text_buffer& buffer) {
    buffer.size = 0;
}
