#pragma once

#include <string_view>

// The texts of a species' means of communication. The communication stage stores them; whatever
// needs to know how a species speaks (its suggested names) compares with them.

// `voice_box` is one of the first two, or the third followed by a frequency range.
inline constexpr std::string_view no_voice_box = "No Voice Box";
inline constexpr std::string_view emotions_only_voice_box =
    "Grunts, Purrs and Howls only (emotions only)";
inline constexpr std::string_view ordinary_voice_box = "Ordinary Voice Box; ";

inline constexpr std::string_view subsonic_range = "Very Low Frequency Range (subsonic)";
inline constexpr std::string_view human_range = "Normal Frequency Range (human-like)";
inline constexpr std::string_view ultrasonic_range = "Very High Frequency Range (ultrasonic)";
inline constexpr std::string_view extraordinary_range = "Extraordinary Frequency Range";

// `special_comms` is one of these, or empty.
inline constexpr std::string_view pheromone_signals = "Pheromones or other chemical methods";
inline constexpr std::string_view colour_signals = "Colour patterns or cillia flickers";
inline constexpr std::string_view radio_signals = "Radio frequency communications";
