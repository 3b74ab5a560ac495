#include "web/seed_text.hpp"

#include "core/text.hpp"

std::string seed_refusal(std::string_view what, std::string_view text) {
    return c(c(c(c(c("the ", what), " '"), text), "' is not a whole number from 0 to "),
             largest_whole_number);
}
