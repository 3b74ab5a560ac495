/*
 * Holds the display texts for a species' size and bulk, each enum indexing its array in
 * declaration order. Neither enum has a none value, so the static_asserts count from giant and
 * bulky. Both run from smallest to largest, which comparisons such as size >= size_type::huge rely
 * on.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// How big a species is and how heavily it is built.

enum class size_type : std::uint8_t { tiny, small, short_, average, tall, big, huge, giant };
inline constexpr std::array<std::string_view, 8> sizes{"Tiny", "Small", "Short", "Average",
                                                       "Tall", "Big",   "Huge",  "Giant"};
static_assert(sizes.size() == static_cast<std::size_t>(size_type::giant) + 1);

enum class bulk_type : std::uint8_t { slight, light, average, heavy, bulky };
inline constexpr std::array<std::string_view, 5> bulks{"Slight", "Light", "Average", "Heavy",
                                                       "Bulky"};
static_assert(bulks.size() == static_cast<std::size_t>(bulk_type::bulky) + 1);
