/*
 * Holds the display texts for a species' natural weapons, natural poisons and extraordinary
 * weapons. Each enum indexes its array in declaration order and ends with a none sentinel whose
 * text is empty, checked by a static_assert on the array size. unarmed_text is a separate
 * constant, so a species with none of the three shows "None" rather than an empty entry.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// A species' natural weapons, its poisons, and any extraordinary weapon.

enum class weapon_type : std::uint8_t {
    large_horns_or_tusks,
    spear,
    smashing_tail,
    butting_horns,
    horns,
    blunt_teeth,
    sharp_teeth,
    small_claws,
    fangs,
    large_claws,
    // The empty text for none is distinct from unarmed_text; reading the array for none never
    // yields "None".
    none
};
inline constexpr std::array<std::string_view, 11> natural_weapons{
    "Large Horns or Tusks", "Spear",       "Smashing Tail", "Butting Horns", "Horns", "Blunt Teeth",
    "Sharp Teeth",          "Small Claws", "Fangs",         "Large Claws",   ""};
static_assert(natural_weapons.size() == static_cast<std::size_t>(weapon_type::none) + 1);

// What a species without any weapon, poison or extraordinary weapon shows for its weapons.
inline constexpr std::string_view unarmed_text = "None";

// A poison that can be delivered through the skin says so.
enum class poison_type : std::uint8_t {
    // Each poison that also comes as a skin agent has that variant directly before its plain form,
    // worded the same plus "(skin agent)".
    poison_barbs_skin_agent,
    poison_barbs,
    irritant_stench_spray,
    poison_sweat_skin_agent,
    poison_sweat,
    poison_fangs,
    corrosive_fangs,
    stinger,
    poison_spit_skin_agent,
    poison_spit,
    corrosive_spit,
    none
};
inline constexpr std::array<std::string_view, 12> natural_poisons{
    "Poison barbs (skin agent)",
    "Poison barbs",
    "Irritant stench spray (mist cloud)",
    "Poison sweat (skin agent)",
    "Poison sweat",
    "Poison fangs",
    "Corrosive fangs",
    "Stinger",
    "Poison spit or squirt (skin agent)",
    "Poison spit or squirt",
    "Corrosive spit or squirt",
    ""};
static_assert(natural_poisons.size() == static_cast<std::size_t>(poison_type::none) + 1);

enum class extraordinary_weapon_type : std::uint8_t {
    illusion,
    ink,
    smoke,
    deafen,
    sonic_blast,
    flash,
    electrical_charge,
    lightning_missile,
    none
};
inline constexpr std::array<std::string_view, 9> extraordinary_weapons{"Illusion",
                                                                       "Ink",
                                                                       "Smoke",
                                                                       "Deafen",
                                                                       "Sonic Blast",
                                                                       "Flash",
                                                                       "Electrical Charge",
                                                                       "Lightning Missile (Laser)",
                                                                       ""};
static_assert(extraordinary_weapons.size() ==
              static_cast<std::size_t>(extraordinary_weapon_type::none) + 1);
