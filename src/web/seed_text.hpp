#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Seeds cross between the page and the engine as decimal text: a JavaScript number holds whole
// numbers exactly only up to 2^53, and seeds run up to 2^64 - 1.

// The seed that `text` spells: decimal digits only, from 0 to 18446744073709551615.
std::optional<std::uint64_t> seed_from_text(std::string_view text);

// The largest seed, as the page tells it in an error message.
inline constexpr std::string_view largest_seed_text = "18446744073709551615";
