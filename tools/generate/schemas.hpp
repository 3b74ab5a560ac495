#pragma once

#include <string>

// The JSON Schemas of what the program writes in JSON, from the field table: every field under
// its key with one type, and the values and bounds the tables produce (draft 2020-12).

// schemas/creature.schema.json: one species, as --format json writes it.
std::string species_schema();

// schemas/stats.schema.json: the summary --stats --format json writes.
std::string stats_schema();
