/*
 * Writes labelled report lines so that each value begins in the same column, padding or wrapping
 * the label as needed.
 */
#include "report/column_writer.hpp"

#include <cstring>

namespace {

constexpr std::size_t colon_column = 45;

// A blank label with its colon: what every labelled line starts from.
constexpr std::string_view blank_label = "                                            : ";
static_assert(blank_label.size() == label_width);

}  // namespace

void start_labelled(text_buffer& out, std::string_view label) {
    // A label of 45 characters or more would overwrite the colon, so it gets a line of its own.
    if (label.size() >= colon_column) {
        append(out, label);
        end_line(out);
        append(out, blank_label);
        return;
    }
    char* at = room(out, blank_label.size());
    std::memcpy(at, blank_label.data(), blank_label.size());
    // The label overwrites the start of the blank copy: "Diet" leaves 40 blanks before ": ".
    std::memcpy(at, label.data(), label.size());
    advance(out, blank_label.size());
}

void put_col(text_buffer& out, std::string_view prefix, std::string_view suffix) {
    start_labelled(out, prefix);
    append(out, suffix);
    end_line(out);
}
