#pragma once

#include <cassert>
#include <cstddef>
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

inline void advance(text_buffer& buffer, std::size_t written) {
    assert(written <= buffer.capacity - buffer.size);
    buffer.size += written;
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
