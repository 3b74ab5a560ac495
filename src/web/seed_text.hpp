#pragma once

#include <string>
#include <string_view>

// Seeds cross between the page and the engine as decimal text: a JavaScript number holds whole
// numbers exactly only up to 2^53, and seeds run up to 2^64 - 1. They are read with
// whole_number (core/text.hpp).

// Why `text`, given as `what` ("seed", "first seed"), is no seed.
std::string seed_refusal(std::string_view what, std::string_view text);
