/*
 * Renders a cast as one document string by handing a fresh buffer to the writer for the requested
 * format.
 */
#include "cast/cast_documents.hpp"

#include "cast/sector_map.hpp"

std::string cast_document(const species_cast& cast, report_format format, json_layout layout) {
    text_buffer out;
    switch (format) {
        case report_format::html:
            write_cast_html(cast, out);
            break;
        case report_format::json:
            write_cast_json(cast, layout, out);
            break;
        case report_format::text:
            write_cast_text(cast, out);
            break;
        case report_format::svg:
            write_sector_map(cast, out);
            break;
        case report_format::markdown:
            // a folder of notes, not one document: cast_notes
            break;
    }
    // For markdown nothing is written, so an empty string comes back.
    return std::string(view(out));
}
