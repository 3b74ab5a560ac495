/*
 * Builds the message for seed text that whole_number does not read, ending with
 * largest_whole_number.
 */
#include "web/seed_text.hpp"

#include "core/text.hpp"

std::string seed_refusal(std::string_view what, std::string_view text) {
    std::string refusal = "the ";
    refusal.append(what).append(" '").append(text).append("' is not a whole number from 0 to ");
    return refusal.append(largest_whole_number);
}
