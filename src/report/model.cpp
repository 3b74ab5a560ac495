/*
 * Stores the sections and rows that the report walk visits into a report_model's fixed arrays, in
 * the order visited.
 */
#include "report/model.hpp"

#include <cassert>

#include "report/model_walk.hpp"

namespace {

// Keeps each section and line the walk visits, in order.
struct model_keeper {
    report_model& model;

    void section(std::string_view title, std::string_view heading) {
        assert(model.section_count < model.sections.size());
        // A section starts with no rows at the current row count; keep adds each later row to the
        // last section begun, so a section's rows are contiguous.
        model.sections[model.section_count++] = {title, heading, model.row_count, 0};
    }

    void line(const report_row& row, std::span<const report_row> joined) {
        keep(row);
        // Joined rows are stored right after their line's row, the order that joined_rows and
        // lines_in rely on.
        for (const report_row& each : joined) keep(each);
    }

    void keep(const report_row& row) {
        assert(model.row_count < model.rows.size());
        model.rows[model.row_count++] = row;
        ++model.sections[model.section_count - 1].row_count;
    }
};

}  // namespace

void build_model(const creature_data_type& creature, report_model& model) {
    // Counts are reset so a reused model is overwritten, not appended to.
    model.section_count = 0;
    model.row_count = 0;
    model_keeper keeper{model};
    walk_model(creature, model.items, keeper);
}
