/*
 * Writes the start and end of class-marked path elements; a part's path data goes between
 * open_marked and one of the close functions, and each close function first ends the d attribute
 * with its quote.
 */
#include "portrait/marked_paths.hpp"

void open_marked(portrait_drawing& drawing, std::string_view mark) {
    put_text(drawing.svg, "<path class=\"");
    put_text(drawing.svg, mark);
    put_text(drawing.svg, "\" d=\"");
}

void close_painted(portrait_drawing& drawing, colour fill, std::string_view opacity) {
    svg_out& svg = drawing.svg;
    put_text(svg, "\"");
    put_attribute(svg, "fill", fill);
    // An empty opacity leaves the attribute out, so the fill stays fully opaque.
    if (!opacity.empty()) {
        put_text(svg, " fill-opacity=\"");
        put_text(svg, opacity);
        put_text(svg, "\"");
    }
    put_attribute(svg, "stroke", drawing.colours.outline);
    put_attribute(svg, "stroke-width", drawing.stroke);
    put_text(svg, " stroke-linejoin=\"round\"/>");
}

void close_finely(portrait_drawing& drawing, colour fill) {
    svg_out& svg = drawing.svg;
    put_text(svg, "\"");
    put_attribute(svg, "fill", fill);
    put_attribute(svg, "stroke", drawing.colours.outline);
    // Three quarters of the full outline: a stroke of 8 gives 6.
    put_attribute(svg, "stroke-width", drawing.stroke * 3 / 4);
    put_text(svg, " stroke-linejoin=\"round\"/>");
}

void close_lines(portrait_drawing& drawing, colour ink, int width) {
    svg_out& svg = drawing.svg;
    put_text(svg, "\" fill=\"none\"");
    put_attribute(svg, "stroke", ink);
    put_attribute(svg, "stroke-width", width);
    put_text(svg, " stroke-linecap=\"round\"/>");
}
