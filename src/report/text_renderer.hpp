#pragma once

#include "core/text_buffer.hpp"
#include "report/model.hpp"

// The text report: labelled lines in two columns, headings and dividers, byte for byte the
// report every seed has always given. Appends to `out`.
void render_text(const report_model& model, text_buffer& out);
