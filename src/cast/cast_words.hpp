#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "cast/cast.hpp"
#include "report/report_format.hpp"

// The words every form of a cast shares: what a species is to the others, and the command that
// makes the cast again.

// A member's relations in short, for an index of the cast: "client of Kesh; patron of Leek and
// Kirkir; in a religious alliance with Haol; trades with Song; rival of Namek; distrusted by
// Gruurn", or empty. Each name is written by `name_text` (escaped, or as a link), the rest is
// plain words.
std::string ties_text(const species_cast& cast, std::size_t member,
                      const std::function<std::string(std::size_t)>& name_text);

// The same as a sentence: "Client of Kesh; trades with Song.", or empty.
std::string ties_sentence(const species_cast& cast, std::size_t member,
                          const std::function<std::string(std::size_t)>& name_text);

// One relation as a sentence's start: "Kirkir is a client of Burg-Burg", "Leek and Namek are
// rivals", with the names written by `name_text`.
std::string relation_text(const relation& r,
                          const std::function<std::string(std::size_t)>& name_text);

// xenogen --cast 12 --seed 7 --role 'society=hive' --name 'Vaelin Drift', and the format when
// one is given that is not the cast's default, html. Each word is quoted for sh, bash, zsh and
// fish alike.
std::string cast_command(const species_cast& cast, std::optional<report_format> format = {});

// "12 species from seed 7"
std::string cast_line(const species_cast& cast);
