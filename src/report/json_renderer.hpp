#pragma once

#include "core/text_buffer.hpp"
#include "report/model.hpp"
#include "report/origin.hpp"

// The report as one JSON object: "name", "seed" (a string of decimal digits, since a seed can
// pass the 2^53 that a JavaScript number holds exactly), "version", then every line's field
// under its key, each key with one type (schemas/creature.schema.json). Numbers are numbers,
// lists are arrays, a flag is true, texts are the values alone. A list is always there, empty
// where the report has no line of it; another field the report leaves out is left out. Where
// the report shows "Many" for a number, KEY_many is true instead of KEY.

enum class json_layout : unsigned char {
    line,      // the whole object on one line, for JSON Lines
    indented,  // two blanks a level, for a file that people read too
};

// Appends the object and a line end to `out`.
void render_json(const report_model& model, const species_origin& origin, json_layout layout,
                 text_buffer& out);
