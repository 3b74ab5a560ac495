#include "portrait/skin_patterns.hpp"

namespace {

// The marks of a covering on one tile of its pattern.
struct tile {
    int width;
    int height;
    std::string_view marks;  // path data
    std::string_view stroke_width;
    std::string_view opacity;
    bool filled = false;  // the marks are shapes to fill rather than lines
};

tile tile_of(covering kind) {
    switch (kind) {
        case covering::fur:
        case covering::quills:
            return {44, 44, "M8 10l6 12M28 4l6 12M18 28l6 12M38 26l6 12", "4", ".5"};
        case covering::thick_fur:
            return {36, 36, "M5 3l7 16M23 0l7 16M14 18l7 16M32 18l7 16M-4 18l7 16", "4.5", ".55"};
        case covering::thin_fur:
            return {60, 60, "M12 14l4 10M40 38l4 10", "3", ".4"};
        case covering::sleek_fur:
            return {80, 32, "M4 8q20 6 40 3M40 24q20 6 40 3M0 24q-20 6 -40 3", "3", ".45"};
        case covering::feathers:
            return {56, 36, "M0 18q14 20 28 0q14 20 28 0M-28 0q14 20 28 0q14 20 28 0q14 20 28 0",
                    "3.5", ".5"};
        case covering::skin:
            return {92,  92,    "M20 30a6 6 0 1 0 1 0ZM66 70a5 5 0 1 0 1 0ZM70 18a3 3 0 1 0 1 0Z",
                    "0", ".22", true};
        case covering::scales:
            return {40, 28,
                    "M0 14a10 10 0 0 0 20 0a10 10 0 0 0 20 0M-10 28a10 10 0 0 0 20 0a10 10 0 0 0 "
                    "20 0a10 10 0 0 0 20 0",
                    "3", ".5"};
        case covering::heavy_scales:
            return {64, 44,
                    "M0 22a16 16 0 0 0 32 0a16 16 0 0 0 32 0M-16 44a16 16 0 0 0 32 0a16 16 0 0 0 "
                    "32 0a16 16 0 0 0 32 0",
                    "5", ".6"};
        case covering::hide:
            return {72, 56, "M4 12q16 -8 32 0t32 0M12 40q16 -8 32 0t32 0M-20 40q16 -8 32 0", "3.5",
                    ".4"};
        case covering::mucus:
        case covering::slime:
            return {
                100, 80,   "M14 20a14 6 -20 1 0 1 0ZM64 58a10 4 -20 1 0 1 0ZM70 14a5 3 0 1 0 1 0Z",
                "0", ".5", true};
        case covering::hard_carapace:
            return {80, 80, "M40 0q-18 40 0 80M44 0q-18 40 0 80", "6", ".55"};
        case covering::soft_carapace:
            return {56, 56, "M28 0q-12 28 0 56", "4", ".4"};
        case covering::armour:
            return {88, 76, "M22 0l44 0l22 38l-22 38l-44 0l-22 -38ZM66 76l22 0M66 0l22 0", "5",
                    ".55"};
        case covering::bark:
            return {60, 120, "M10 0q12 30 0 60t0 60M36 0q-10 30 0 60t0 60M20 40l10 8M44 92l10 6",
                    "4", ".55"};
        case covering::bare:
            break;
    }
    return {0, 0, "", "0", "0"};
}

}  // namespace

bool is_feathered(covering kind) {
    return kind == covering::feathers;
}

bool is_shelled(covering kind) {
    return kind == covering::hard_carapace || kind == covering::soft_carapace ||
           kind == covering::armour;
}

bool has_pattern(covering kind) {
    return kind != covering::bare;
}

void put_skin_pattern(svg_out& svg, covering kind, std::string_view name, colour ink, int turn) {
    const tile marks = tile_of(kind);
    if (marks.width == 0) return;
    put_text(svg, "<pattern");
    put_id(svg, name);
    put_attribute(svg, "width", marks.width);
    put_attribute(svg, "height", marks.height);
    put_text(svg, " patternUnits=\"userSpaceOnUse\"");
    if (turn != 0) {
        put_text(svg, " patternTransform=\"rotate(");
        put_number(svg, turn);
        put_text(svg, ")\"");
    }
    put_text(svg, "><path d=\"");
    put_text(svg, marks.marks);
    put_text(svg, "\"");
    if (marks.filled) {
        put_attribute(svg, "fill", ink);
    } else {
        put_text(svg, " fill=\"none\"");
        put_attribute(svg, "stroke", ink);
        put_text(svg, " stroke-width=\"");
        put_text(svg, marks.stroke_width);
        put_text(svg, "\" stroke-linecap=\"round\"");
    }
    put_text(svg, " opacity=\"");
    put_text(svg, marks.opacity);
    put_text(svg, "\"/></pattern>");
}

void put_blotch_pattern(svg_out& svg, std::string_view name, colour shade) {
    put_text(svg, "<pattern");
    put_id(svg, name);
    put_text(svg,
             " width=\"180\" height=\"150\" patternUnits=\"userSpaceOnUse\"><path d=\""
             "M20 30q30 -24 50 4t-14 40q-40 4 -36 -44ZM110 80q34 -10 44 18t-30 34q-34 -8 -14 "
             "-52ZM120 10q18 -6 22 10t-18 12q-12 -6 -4 -22Z\"");
    put_attribute(svg, "fill", shade);
    put_text(svg, " opacity=\".55\"/></pattern>");
}
