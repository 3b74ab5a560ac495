#include "report/layout.hpp"

#include "report/model.hpp"
#include "report/text_renderer.hpp"

std::string report_text(const creature_data_type& creature) {
    report_model model;
    build_model(creature, model);
    text_buffer out;
    render_text(model, out);
    return std::string(view(out));
}
