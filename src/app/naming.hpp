#pragma once

#include <string>

#include "core/creature.hpp"

// The interactive naming step: prompts for the name on the console, asks again while the name
// is refused or its report file cannot be created, and writes NAME.txt. Returns the exit status.
int name_and_save_interactively(creature_data_type& creature);

// Writes NAME.txt for a named creature; returns the exit status, with a message on failure.
int save_report(const creature_data_type& creature);

// Why a name cannot be used for a report file, or empty when it can.
std::string name_refusal(const std::string& name);
