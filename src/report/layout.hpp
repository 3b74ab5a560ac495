#pragma once

#include <string>

#include "core/creature.hpp"

// The whole text report of a finished creature, built through its report model. Used by tests.
std::string report_text(const creature_data_type& creature);
