#pragma once

#include <string_view>

#include "core/creature.hpp"
#include "core/text_buffer.hpp"
#include "report/model.hpp"
#include "report/origin.hpp"

// The report as a printable HTML card: one self-contained document (inline CSS, no script, no
// external URL or font) whose cards each fit one A4 page and one US-Letter page, a page break
// between one card and the next, each card with the species' portrait inline beside its title.
// A document is its start, one or more cards and its end.

// `more_style` follows the cards' style, for a document with more in it than cards.
void start_html_document(text_buffer& out, std::string_view title,
                         std::string_view more_style = {});

// The card of the species that `model` reports, whose record `creature` is drawn for its portrait;
// with an `id`, the card has that id, for a link to it.
void render_html_card(const report_model& model, const creature_data_type& creature,
                      const species_origin& origin, text_buffer& out, std::string_view id = {});

void end_html_document(text_buffer& out);
