#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// Texts joined from fixed texts when the program is compiled, for the values that combine
// others ("Combined Fur and Skin", "Species has 4 genetically determined castes"). Each text is
// stored once, in a static table, so a value's text is a view of it: nothing is composed while
// a species is generated or reported, and nothing allocates.

// The digit of a number from 0 to 9, as a piece of a joined text.
constexpr std::string_view digit_text(std::size_t number) {
    return std::string_view("0123456789").substr(number, 1);
}

// Room for `count` texts of at most `width` characters each.
template <std::size_t count, std::size_t width>
struct joined_texts {
    std::array<std::array<char, width>, count> chars{};
    std::array<std::size_t, count> sizes{};
};

// A table whose text i is the pieces `pieces_of(i)` gives, one after another. A text longer
// than `width` does not compile.
template <std::size_t count, std::size_t width, typename Pieces>
consteval joined_texts<count, width> join_texts(Pieces pieces_of) {
    joined_texts<count, width> table;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t size = 0;
        for (const std::string_view piece : pieces_of(i)) {
            if (size + piece.size() > width) throw "a joined text is longer than its table's width";
            for (const char c : piece) table.chars[i][size++] = c;
        }
        table.sizes[i] = size;
    }
    return table;
}

// The texts of a joined table, as a display table: `table` must be a static constant.
template <std::size_t count, std::size_t width>
consteval std::array<std::string_view, count> texts_of(const joined_texts<count, width>& table) {
    std::array<std::string_view, count> texts;
    for (std::size_t i = 0; i < count; ++i) texts[i] = {table.chars[i].data(), table.sizes[i]};
    return texts;
}

// Several lists of texts one after another, as one list: the values of a field that shows
// values of more than one table.
template <std::size_t... sizes>
consteval std::array<std::string_view, (sizes + ...)> concatenated(
    std::span<const std::string_view, sizes>... lists) {
    std::array<std::string_view, (sizes + ...)> all;
    std::size_t at = 0;
    for (const auto list : {std::span<const std::string_view>(lists)...}) {
        for (const std::string_view text : list) all[at++] = text;
    }
    return all;
}
