#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// How a species' body is laid out, what its limbs end in, and how it moves.

// The first of the ways a species moves that applies, in this order.
enum class movement_type : std::uint8_t {
    brachiator,
    swimmer,
    fully_aquatic,
    amphibious,
    glider,
    winged_flight,
    tunneller,
    bog_dweller,
    walker
};
inline constexpr std::array<std::string_view, 9> movement_methods{
    "Brachiator (monkey-like)",
    "Swimmer (like an otter)",
    "Fully Aquatic (fish or whale-like)",
    "Amphibious (like a seal or frog)",
    "Glider",
    "Winged Flight",
    "Tunneller",
    "Bog Dweller; combined walking and swimming",
    "Walker"};
static_assert(movement_methods.size() == static_cast<std::size_t>(movement_type::walker) + 1);

enum class symmetry_type : std::uint8_t { bilateral, radial };
inline constexpr std::array<std::string_view, 2> symmetries{"Bilateral", "Radial"};
static_assert(symmetries.size() == static_cast<std::size_t>(symmetry_type::radial) + 1);

enum class posture_type : std::uint8_t {
    horizontal,
    centauroid,
    semi_upright,
    upright,
    invertebrate
};
inline constexpr std::array<std::string_view, 5> postures{
    "Horizontal", "Centauroid", "Semi-Upright", "Upright", "Invertebrate"};
static_assert(postures.size() == static_cast<std::size_t>(posture_type::invertebrate) + 1);

// What a species with so many extra limbs that they are not counted shows in place of their
// number (many_extra_limbs).
inline constexpr std::string_view many_limbs_text = "Many";

// What walking and handling limbs end in; handling limbs end in the last four.
enum class limb_type : std::uint8_t {
    large_fluke,
    running_hooves,
    cloven_hoof,
    walking_paws,
    grasping_paws,
    crude_hands,
    hands,
    none
};
inline constexpr std::array<std::string_view, 8> limb_types{
    "Large Fluke",   "Running Hooves", "Cloven Hoof", "Walking Paws",
    "Grasping Paws", "Crude Hands",    "Hands",       ""};
static_assert(limb_types.size() == static_cast<std::size_t>(limb_type::none) + 1);

// How strong, deft and sensitive the extra limbs are.
enum class limb_strength : std::uint8_t { flimsy, weak, fair, strong, none };
inline constexpr std::array<std::string_view, 5> limb_strengths{
    "Flimsy (as feelers); ST 1", "Weak (as human lips); ST 2", "Fair (as monkey tail); ST -4",
    "Strong (as elephant's trunk); ST as primary limbs", ""};
static_assert(limb_strengths.size() == static_cast<std::size_t>(limb_strength::none) + 1);

enum class limb_dexterity : std::uint8_t { crude, fair, excellent, none };
inline constexpr std::array<std::string_view, 4> limb_dexterities{
    "Crude; DX -4", "Fair; DX as primary limbs", "Excellent; DX +2", ""};
static_assert(limb_dexterities.size() == static_cast<std::size_t>(limb_dexterity::none) + 1);

enum class limb_sensitivity : std::uint8_t { crude, fair, excellent, fair_with_sense, none };
inline constexpr std::array<std::string_view, 5> limb_sensitivities{
    "Crude", "Fair", "Excellent",
    "Fair; has excellent other sense (usually taste or smell) built in", ""};
static_assert(limb_sensitivities.size() == static_cast<std::size_t>(limb_sensitivity::none) + 1);
