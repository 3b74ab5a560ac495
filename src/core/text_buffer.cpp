/*
 * Grows a buffer to the largest of the bytes needed, twice its capacity and 4096, copying over
 * only the bytes already written.
 */
#include "core/text_buffer.hpp"

#include <algorithm>
#include <cstring>

void grow(text_buffer& buffer, std::size_t needed) {
    const std::size_t capacity = std::max({needed, 2 * buffer.capacity, std::size_t{4096}});
    std::unique_ptr<char[]> bytes(new char[capacity]);  // left unset: it is written before read
    if (buffer.size > 0) std::memcpy(bytes.get(), buffer.bytes.get(), buffer.size);
    buffer.bytes = std::move(bytes);
    buffer.capacity = capacity;
}
