/*
 * Turns a covering into the SVG the portrait lays over a body. tile_of gives each covering one
 * tile of marks. put_skin_pattern writes that tile as a <pattern> in user-space units, turned to
 * the body's slant. put_blotch_pattern writes one fixed tile of chameleon blotches in a given
 * shade. edge_of says how the covering shows along the body's outline. A bare covering gets a
 * zero-sized tile, so it gets no pattern, and the default edge.
 */
#include "portrait/skin_patterns.hpp"

namespace {

// The marks of a covering on one tile of its pattern, bold enough to tell one covering from
// another on a printed card: some 27 canvas units are a millimetre there.
struct tile {
    // The tile's size in pattern units; a width of 0 stands for a covering with no marks, and
    // put_skin_pattern stops on it.
    int width;
    int height;
    std::string_view marks;  // path data
    // Both are copied into the attributes as text, such as "6" or ".5".
    std::string_view stroke_width;
    std::string_view opacity;
    bool filled = false;  // the marks are shapes to fill rather than lines
    bool glossy = false;  // light glints rather than dark marks
};

tile tile_of(covering kind) {
    switch (kind) {
        case covering::fur:
            return {64, 64, "M10 12l9 20M42 2l9 20M26 36l9 20M58 32l9 20", "6", ".5"};
        case covering::quills:
            return {64, 64, "M6 10l22 10M38 2l22 10M22 36l22 10M54 30l22 10", "6", ".55"};
        case covering::thick_fur:
            // Marks may run past a tile's edge, because the pattern cuts each tile at its edge.
            // Here the stroke from x 48 to 58 is cut at 54, and the one from -8 to 2 supplies the
            // cut part on the next tile.
            return {54, 54, "M6 2l10 26M34 0l10 26M20 26l10 26M48 26l10 26M-8 26l10 26", "7",
                    ".55"};
        case covering::thin_fur:
            return {84, 84, "M16 20l6 16M58 56l6 16", "5", ".45"};
        case covering::sleek_fur:
            return {110, 44, "M4 10q28 8 56 4M56 32q28 8 56 4M0 32q-28 8 -56 4", "5", ".45"};
        case covering::feathers:
            // rows of rounded feather tips, each with its shaft
            return {80, 50,
                    "M0 25q20 30 40 0q20 30 40 0M-20 0q20 30 40 0q20 30 40 0q20 30 40 0"
                    "M20 28v13M60 28v13M0 3v13M40 3v13M80 3v13",
                    "5", ".6"};
        case covering::skin:
            // Filled dots: each arc runs from a point to one unit beside it, which draws a
            // near-full circle. The stroke width "0" is never written, because filled marks are
            // not stroked.
            return {110, 110,   "M24 36a7 7 0 1 0 1 0ZM80 84a6 6 0 1 0 1 0ZM84 22a4 4 0 1 0 1 0Z",
                    "0", ".25", true};
        case covering::scales:
            return {56, 40,
                    "M0 20a14 14 0 0 0 28 0a14 14 0 0 0 28 0M-14 40a14 14 0 0 0 28 0a14 14 0 0 0 "
                    "28 0a14 14 0 0 0 28 0",
                    "5", ".55"};
        case covering::heavy_scales:
            return {88, 60,
                    "M0 30a22 22 0 0 0 44 0a22 22 0 0 0 44 0M-22 60a22 22 0 0 0 44 0a22 22 0 0 0 "
                    "44 0a22 22 0 0 0 44 0",
                    "8", ".6"};
        case covering::hide:
            return {104, 80, "M6 18q24 -12 48 0t48 0M18 58q24 -12 48 0t48 0M-30 58q24 -12 48 0",
                    "6", ".45"};
        case covering::mucus:
        case covering::slime:
            // Mucus and slime share one tile, which is filled and glossy, so their marks are white
            // glints whatever ink is given.
            return {
                120, 96,   "M18 24a16 7 -20 1 0 1 0ZM76 70a12 5 -20 1 0 1 0ZM84 16a6 3 0 1 0 1 0Z",
                "0", ".5", true,
                true};
        case covering::hard_carapace:
            return {96, 96, "M48 0q-20 48 0 96", "9", ".55"};
        case covering::soft_carapace:
            return {72, 72, "M36 0q-14 36 0 72", "6", ".45"};
        case covering::armour:
            return {120, 104, "M30 0h60l30 52l-30 52h-60l-30 -52ZM90 104h30M90 0h30", "7", ".6"};
        case covering::bark:
            return {80, 150, "M14 0q16 38 0 75t0 75M48 0q-14 38 0 75t0 75M26 50l14 10M58 116l14 8",
                    "6", ".55"};
        case covering::bare:
            break;
    }
    // Bare falls through to the empty zero-width tile.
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
    // For an empty tile nothing is written, so no element with `name` exists.
    if (marks.width == 0) return;
    put_text(svg, "<pattern");
    put_id(svg, name);
    put_attribute(svg, "width", marks.width);
    put_attribute(svg, "height", marks.height);
    put_text(svg, " patternUnits=\"userSpaceOnUse\"");
    // With no slant the patternTransform attribute is left out altogether.
    if (turn != 0) {
        put_text(svg, " patternTransform=\"rotate(");
        put_number(svg, turn);
        put_text(svg, ")\"");
    }
    put_text(svg, "><path d=\"");
    put_text(svg, marks.marks);
    put_text(svg, "\"");
    // Filled marks take only a fill, which is white when glossy. Lined marks get no fill and a
    // round-capped stroke in `ink`.
    if (marks.filled) {
        put_attribute(svg, "fill", marks.glossy ? colour{255, 255, 255} : ink);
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

// The furs and quills get tufts with the default outline; fur's tufts, for example, have radius 13
// and spacing 20. Hide, heavy scales, bark and the shells get no tufts and a heavier outline, for
// example 170 percent for hide. Every other covering, bare included, gets {0, 0, 100}.
covering_edge edge_of(covering kind) {
    switch (kind) {
        case covering::fur:
            return {13, 20};
        case covering::thick_fur:
            return {17, 22};
        case covering::thin_fur:
            return {8, 18};
        case covering::quills:
            return {10, 24};
        case covering::hide:
            return {0, 0, 170};
        case covering::heavy_scales:
        case covering::bark:
            return {0, 0, 135};
        case covering::hard_carapace:
        case covering::soft_carapace:
        case covering::armour:
            return {0, 0, 155};
        default:
            break;
    }
    return {};
}
