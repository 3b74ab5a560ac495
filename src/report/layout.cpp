#include "report/layout.hpp"

#include "report/text_renderer.hpp"

// Renders one creature's text report into a fresh buffer and returns it as a string.
std::string report_text(const creature_data_type& creature) {
    item_pool items;
    text_buffer out;
    render_text(creature, items, out);
    return std::string(view(out));
}
