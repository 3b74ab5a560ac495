#pragma once

#include <cstddef>
#include <cstdint>

// The sixteen generation stages, in the order they run. A field is final once the stage that
// decides it has run, except the attributes, the personality scores and the other-characteristics
// list, which later stages go on adjusting or appending to. Kept beside the record so that every
// layer can say after which stage a field is known.
enum class stage_id : std::uint8_t {
    environment,
    diet,
    metabolism_society,
    size,
    food_chain,
    reproduction,
    body_plan,
    weapons,
    integument,
    communication,
    vision_hearing,
    kinesthetic_taste_smell,
    mental_abilities,
    attributes,
    personality,
    galactic_standing
};

inline constexpr std::size_t stage_count =
    static_cast<std::size_t>(stage_id::galactic_standing) + 1;
