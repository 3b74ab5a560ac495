#pragma once

#include <ostream>
#include <string>

#include "core/creature.hpp"

// Writes the whole report of a finished creature, section by section.
void write_report(std::ostream& out, const creature_data_type& creature);

// The whole report as text.
std::string report_text(const creature_data_type& creature);
