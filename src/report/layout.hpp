#pragma once

#include <ostream>

#include "core/creature.hpp"

// Writes the whole report of a finished creature, section by section.
void write_report(std::ostream& out, const creature_data_type& creature);
