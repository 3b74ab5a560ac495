/*
 * Answers with the default name and marks input as ended; neither descriptor is read.
 */
#include "report/name_entry.hpp"

name_answer get_string(int /*in_fd*/, int /*out_fd*/, std::string_view the_string) {
    return name_answer{.name = std::string(the_string), .input_ended = true};
}
