#include "report/column_writer.hpp"

#include <charconv>
#include <cstring>

namespace {

constexpr std::size_t colon_column = 45;

// A blank label with its colon: what every labelled line starts from.
constexpr std::string_view blank_label = "                                            : ";
static_assert(blank_label.size() == label_width);

constexpr std::string_view dashes =
    "--------------------------------------------------------------------------------------------"
    "\n";
static_assert(dashes.size() == 92 + 1);

}  // namespace

void start_labelled(text_buffer& out, std::string_view label) {
    if (label.size() >= colon_column) {
        append(out, label);
        end_line(out);
        append(out, blank_label);
        return;
    }
    char* at = room(out, blank_label.size());
    std::memcpy(at, blank_label.data(), blank_label.size());
    std::memcpy(at, label.data(), label.size());
    advance(out, blank_label.size());
}

void put_col(text_buffer& out, std::string_view prefix, std::string_view suffix) {
    start_labelled(out, prefix);
    append(out, suffix);
    end_line(out);
}

void heading(text_buffer& out, std::string_view text) {
    char* at = room(out, text.size() + 1);
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\n';
    advance(out, text.size() + 1);
}

void divider(text_buffer& out) {
    char* at = room(out, dashes.size());
    std::memcpy(at, dashes.data(), dashes.size());
    advance(out, dashes.size());
}

void put_number(text_buffer& out, int value) {
    constexpr std::size_t widest = 11;  // -2147483648
    char* at = room(out, widest);
    advance(out, static_cast<std::size_t>(std::to_chars(at, at + widest, value).ptr - at));
}
