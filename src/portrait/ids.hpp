#pragma once

#include <string_view>

// The ids of the shared pieces in the portrait's <defs>, each written after the portrait's own
// prefix (svg_out::id_prefix), so that several portraits in one page do not clash.
namespace portrait_ids {
inline constexpr std::string_view far_side = "f";
inline constexpr std::string_view body = "b";
inline constexpr std::string_view front = "a";
inline constexpr std::string_view shade = "g";
inline constexpr std::string_view texture = "t";
inline constexpr std::string_view second_texture = "u";
inline constexpr std::string_view blotches = "c";
inline constexpr std::string_view markings = "k";
inline constexpr std::string_view eye = "e";
inline constexpr std::string_view far_eye = "d";
inline constexpr std::string_view sky = "s";
inline constexpr std::string_view front_half = "m";
inline constexpr std::string_view front_half_fade = "h";  // the gradient the mask is made of
inline constexpr std::string_view foot = "p";
inline constexpr std::string_view digging_foot = "q";
inline constexpr std::string_view digits = "d";  // followed by the piece's number: "d0", "d1", ...
}  // namespace portrait_ids
