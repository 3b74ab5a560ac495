#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/creature.hpp"
#include "core/text_buffer.hpp"

// The species' portrait: an SVG picture drawn from its record alone, its body plan, limbs,
// eyes, covering, way of moving and weapons, in front of its home, with a human beside it for
// scale and the species' name as its title. What the record leaves open (shades, proportions, a
// stride) comes from the portrait's own dice, seeded from the species' seed, so the same seed
// gives the same picture, byte for byte, everywhere. Each part the record counts is marked:
// class="limb walking", "limb handling", "limb extra", "eye", "wing", "fin", "membrane",
// "digging", "fringe" (many extra limbs), "weapon ..."; and so are the picture's frames, for
// the checks that measure them: the species drawn ("species"), its ground ("ground"), the scale
// panel ("panel") with its ground line ("baseline") and the species' silhouette ("silhouette").

// The picture as one <svg> element with no XML declaration, so that it can stand in an HTML
// page as it is; its ids start with "x" and the seed, so several in one page do not clash.
void write_portrait(const creature_data_type& creature, std::uint64_t seed, text_buffer& out);

std::string portrait(const creature_data_type& creature, std::uint64_t seed);

// The species' silhouette as its portrait draws it, body and limbs, for a small mark of the
// species (on a sector map): an SVG <symbol> with the id `id` and the species centred in a square
// viewBox, filled with the colour of the <use> that shows it.
void write_silhouette(const creature_data_type& creature, std::uint64_t seed, std::string_view id,
                      text_buffer& out);
