#pragma once

#include "core/creature.hpp"
#include "portrait/palette.hpp"
#include "portrait/plan.hpp"
#include "portrait/skin.hpp"
#include "portrait/svg_writer.hpp"

// Drawing a laid-out species: what every drawing step needs.
struct portrait_drawing {
    svg_out& svg;
    const creature_data_type& creature;
    const portrait_plan& plan;
    const palette& colours;
    skin covering;
    int stroke = 8;  // the width of the outlines, in canvas units
    int pieces = 0;  // the pieces given an id so far, each drawn twice (its outline, itself)
};

// The ids of the shared pieces in the portrait's <defs>.
namespace portrait_ids {
inline constexpr std::string_view far_side = "f";
inline constexpr std::string_view body = "b";
inline constexpr std::string_view front = "a";
inline constexpr std::string_view shade = "g";
inline constexpr std::string_view texture = "t";
inline constexpr std::string_view second_texture = "u";
inline constexpr std::string_view blotches = "c";
inline constexpr std::string_view eye = "e";
inline constexpr std::string_view far_eye = "d";
inline constexpr std::string_view sky = "s";
inline constexpr std::string_view front_half = "m";
}  // namespace portrait_ids

// The group of the parts in one layer, and whether there are any.
std::string_view group_of(depth layer);
bool has_layer(const portrait_plan& plan, depth layer);

// Whether the species has this natural weapon, or this natural poison.
bool has_weapon(const creature_data_type& creature, std::string_view weapon);
bool has_poison(const creature_data_type& creature, std::string_view poison);

// The groups of the species' parts, far side, body and front, into the <defs>; each part marked
// for what it is (class="limb walking", "limb handling", "limb extra").
void put_part_groups(portrait_drawing& drawing);

// The species itself, back to front.
void draw_species(portrait_drawing& drawing);

// The ends of the limbs in one layer: hooves, paws, hands, flukes, feeler knobs, claws. Every
// foot standing on the ground is one shared foot, put into the <defs> by put_feet.
void draw_limb_ends(portrait_drawing& drawing, depth layer);
void put_feet(portrait_drawing& drawing);

// The head's features, or the dome's for a radial species: mouth, teeth, eyes, horns.
void draw_face(portrait_drawing& drawing);
void put_eye_symbols(portrait_drawing& drawing);

// The weapons that are not on the face: a clubbed tail, a stinger, barbs along the back.
void draw_body_weapons(portrait_drawing& drawing);

// Wings, gliding membranes and fins of one layer.
void draw_wings(portrait_drawing& drawing, depth layer);
void draw_membranes(portrait_drawing& drawing, depth layer);
void draw_fins(portrait_drawing& drawing, depth layer);
