/*
 * Lists the special mental abilities a species may have as an enumeration with its display table.
 * A psionic power's text carries its power level and any Psi Shield that comes with it.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// A species' special mental ability: a talent, or one of the psionic powers.

enum class mental_ability_type : std::uint8_t {
    absolute_timing,
    intuition,
    lightning_calculator,
    eidetic_memory,
    absolute_direction,
    telesend_and_telereceive,
    // Telesend appears at two powers, 8 here and 6 in telesend_6, each a value with its own text.
    telesend_8,
    telereceive,
    precognition,
    clairvoyance,
    emotion_sense,
    danger_sense,
    psionic_resistance,
    luck,
    psi_static,
    telekinesis,
    telesend_6,
    sleep,
    mental_blow,
    telereceive_and_telecontrol,
    // none is last, so before_none(mental_abilities) gives the twenty abilities without the empty
    // text.
    none
};
inline constexpr std::array<std::string_view, 21> mental_abilities{
    "Absolute Timing",
    "Intuition",
    "Lightning Calculator",
    "Eidetic Memory 1",
    "Absolute Direction",
    "Telesend and Telereceive power 6, Psi Shield power 3",
    "Telesend power 8, Psi Shield power 4",
    "Telereceive power 8, Psi Shield power 4",
    "Precognition power 6, Psi Shield power 3",
    "Clairvoyance/Clairaudience power 6, Psi Shield power 3",
    "Emotion Sense power 8",
    "Danger Sense",
    "Psionic Resistance power 10",
    "Luck, Psi Shield power 6",
    "Psi Static power 10",
    "Telekinesis power 8",
    "Telesend power 6",
    "Sleep power 6, Psi Shield power 3",
    "Mental Blow power 10, Psi Shield power 5",
    "Telereceive and Telecontrol power 8, Psi Shield power 4",
    ""};
static_assert(mental_abilities.size() == static_cast<std::size_t>(mental_ability_type::none) + 1);
