#pragma once

#include <cstddef>
#include <string>

#include "cast/cast.hpp"
#include "core/text_buffer.hpp"

// The sector map of a cast: an SVG picture of its home systems on a hex grid, under the sector's
// name. Each system is a disc in the colour of the species' home environment, larger for a great
// race and smaller for a client, with the species' silhouette on it and its name below; a line
// joins two systems for each relation (a client's patron beyond the map is an arrow to an empty
// ring), and a legend tells the lines, the discs and the colours apart. Whole numbers only, so
// the same cast gives the same bytes everywhere. Each system is marked class="system", each
// relation's line class="relation KIND".

// Whether the map shows the sector's name over it, as it does unless a page around it does.
enum class map_title : bool { shown, left_out };

// The map as one <svg> element with no XML declaration, so that it opens as a file and stands in
// an HTML page as it is; its ids start with "m" and the cast's seed. Its <title> is the sector's
// name either way.
void write_sector_map(const species_cast& cast, text_buffer& out,
                      map_title title = map_title::shown);

std::string sector_map(const species_cast& cast);

// A member's mark as the map shows it (its disc and silhouette), as a small <svg> element for an
// index in the same HTML page as the map, whose silhouettes it uses.
void write_species_mark(const species_cast& cast, std::size_t member, text_buffer& out);
