#pragma once

#include "core/text_buffer.hpp"
#include "report/model.hpp"
#include "report/origin.hpp"

// The report as a Markdown document: the name as the title, a one-sentence summary of the
// species, a section for each of the report's, and a footer with the seed, the version and the
// command that makes the species again. Appends to `out`.
void render_markdown(const report_model& model, const creature_data_type& creature,
                     const species_origin& origin, text_buffer& out);
