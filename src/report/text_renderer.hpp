#pragma once

#include "core/creature.hpp"
#include "core/text_buffer.hpp"
#include "report/fields.hpp"

// The text report: labelled lines in two columns, headings and dividers, byte for byte the
// report every seed has always given. It is written as the report model's walk visits each line,
// without keeping the model: a text batch spends most of its time here. Appends to `out`. List
// entries are gathered in `items`, which a batch keeps so that it is not made anew each time.
void render_text(const creature_data_type& creature, item_pool& items, text_buffer& out);
