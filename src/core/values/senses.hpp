/*
 * Holds the display texts for a species' senses: vision and where its eyes sit, hearing, the
 * kinesthetic sense, taste and smell, plus a list of special abilities for the first three. Every
 * enum indexes a parallel array of texts in declaration order and ends with a none enumerator
 * whose text is empty. The static_assert after each array checks there is exactly one text per
 * enumerator up to none. A new value therefore needs its text at the same position, before none.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// How well a species sees, hears, feels its own body, tastes and smells.

// A burrower that cannot see stands below the vision table's lowest band.
enum class vision_type : std::uint8_t {
    // The lowest band that is actually rolled, with its own text; it differs from none, the unset
    // sentinel shown as empty text.
    virtually_blind,
    motion_only,
    poor,
    average,
    good,
    excellent,
    extraordinary,
    astonishing,
    none
};
inline constexpr std::array<std::string_view, 9> visions{
    "Virtually Blind (can sense the presence of light but nothing else)",
    "Motion detection only",
    "Poor",
    "Average",
    "Good (human range)",
    "Excellent",
    "Extraordinary (hawk-like)",
    "Astonishing",
    ""};
static_assert(visions.size() == static_cast<std::size_t>(vision_type::none) + 1);

// all_around_non_binocular and all_around differ only in whether the text names Non-Binocular
// Vision.
enum class eye_placement_type : std::uint8_t {
    narrow,
    front,
    wide,
    stalks,
    all_around_non_binocular,
    all_around,
    none
};
inline constexpr std::array<std::string_view, 7> eye_placements{
    "Narrow Field of View; has Binocular Vision but cannot have Peripheral Vision",
    "Front (as for humans); has Binocular Vision",
    "Wide; has Peripheral Vision and Non-Binocular Vision",
    "Eyes on Stalks; has Peripheral Vision and can look around corners",
    "All-Around 360 Degree Vision and Non-Binocular Vision",
    "All-Around 360 Degree Vision",
    ""};
static_assert(eye_placements.size() == static_cast<std::size_t>(eye_placement_type::none) + 1);

enum class special_vision_type : std::uint8_t {
    spectrum_vision,
    infravision,
    night_vision,
    nictating_membrance,
    colour_blind,
    telescopic_vision,
    polarized_eyes,
    independantly_focusable_eyes,
    field_sense,
    none
};
inline constexpr std::array<std::string_view, 10> special_visions{
    "Spectrum Vision", "Infravision",
    "Night Vision",    "Nictating Membrance",
    "Colour-Blind",    "Telescopic Vision",
    "Polarized Eyes",  "Independantly Focusable Eyes",
    "Field Sense",     ""};
static_assert(special_visions.size() == static_cast<std::size_t>(special_vision_type::none) + 1);

// There is no value for no hearing at all; the lowest shown band is poor, and none is only the
// unset sentinel.
enum class hearing_type : std::uint8_t { poor, average, good, excellent, none };
inline constexpr std::array<std::string_view, 5> hearings{"Poor", "Average (human-level)",
                                                          "Good (dog-like)", "Excellent", ""};
static_assert(hearings.size() == static_cast<std::size_t>(hearing_type::none) + 1);

enum class special_hearing_type : std::uint8_t { directional, subsonic, ultrasonic, sonar, none };
inline constexpr std::array<std::string_view, 5> special_hearings{
    "Directional Hearing (as humans)", "Hears into the Subsonic", "Hears into the Ultrasonic",
    "Sonar (as dolphins or bats)", ""};
static_assert(special_hearings.size() == static_cast<std::size_t>(special_hearing_type::none) + 1);

enum class kinesthetic_type : std::uint8_t { poor, average, good, excellent, none };
inline constexpr std::array<std::string_view, 5> kinesthetic_senses{
    "Poor", "Average (human-level)", "Good (as cats or monkeys)", "Excellent (born acrobats)", ""};
static_assert(kinesthetic_senses.size() == static_cast<std::size_t>(kinesthetic_type::none) + 1);

// Metabolism control is shown with a power that follows the kinesthetic sense.
enum class special_kinesthetic_type : std::uint8_t {
    full_coordination,
    hibernation,
    // Each power level is its own enumerator with its own text, not a separate field.
    // rapid_healing_and_metabolism_control is a single value for the combination, not two
    // features.
    metabolism_control_2,
    metabolism_control_3,
    metabolism_control_4,
    metabolism_control_8,
    rapid_healing,
    rapid_healing_and_metabolism_control,
    none
};
inline constexpr std::array<std::string_view, 9> special_kinesthetics{
    "Full Coordination",
    "Can (or must) hibernate under certain conditions; this is Metabolism Control with "
    "Limitations",
    "Metabolism Control; Power 2",
    "Metabolism Control; Power 3",
    "Metabolism Control; Power 4",
    "Metabolism Control; Power 8",
    "Species can guide its healing processes (Rapid Healing)",
    "Rapid Healing and Metabolism Control; can control own immune systems and more; increase HT "
    "by IQ/4 for fighting diease and healing",
    ""};
static_assert(special_kinesthetics.size() ==
              static_cast<std::size_t>(special_kinesthetic_type::none) + 1);

// no_sense is a real result with the text "No sense of Taste"; none is the unset sentinel and
// shows as empty text.
enum class taste_type : std::uint8_t { no_sense, poor, average, good, excellent, none };
inline constexpr std::array<std::string_view, 6> tastes{
    "No sense of Taste",
    "Poor",
    "Average (as human)",
    "Good",
    "Excellent; with training can determine exact chemical makeup of substances",
    ""};
static_assert(tastes.size() == static_cast<std::size_t>(taste_type::none) + 1);

// As with taste, no_sense shows a text while none shows nothing.
enum class smell_type : std::uint8_t { no_sense, poor, average, good, excellent, none };
inline constexpr std::array<std::string_view, 6> smells{
    "No sense of Smell",
    "Poor",
    "Average (as human)",
    "Good; can track by scent",
    "Excellent; Bloodhound level; can track by scent and detect and identify very weak scents",
    ""};
static_assert(smells.size() == static_cast<std::size_t>(smell_type::none) + 1);
