#pragma once

#include <cstdint>
#include <string_view>

#include "web/page_session.hpp"

// The most names one call gives: the page asks for one more each time Suggest is pressed.
inline constexpr std::uint64_t most_suggestions = 100'000;

// The first `count` suggested names of the species that `seed` (decimal text) makes, one a line,
// as `xenogen --seed SEED --suggest COUNT` prints them; or why there are none.
bool suggest_names(page_session& session, std::string_view seed, std::uint64_t count);
