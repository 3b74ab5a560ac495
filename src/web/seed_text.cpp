#include "web/seed_text.hpp"

#include <charconv>

std::optional<std::uint64_t> seed_from_text(std::string_view text) {
    // from_chars alone would take a leading minus sign; a seed is digits only.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return seed;
}
