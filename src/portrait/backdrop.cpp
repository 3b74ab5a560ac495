/*
 * Writes the SVG backdrop behind a portrait inside one group: a sky rectangle filled by the sky
 * gradient, then a far layer chosen by habitat, then the ground band, then ground details chosen
 * by habitat. Each helper emits whole path or shape elements through put_text, put_attribute and
 * put_canvas_command. Random variation comes from the shared dice in call order, so the same dice
 * state gives the same picture. draw_backdrop refers to the gradient by its id, so
 * put_sky_gradient must also be written into the defs. ground_line supplies the y where sky meets
 * ground, which the caller passes back in as `ground`.
 */
#include "portrait/backdrop.hpp"

#include <array>
#include <string_view>

#include "portrait/ids.hpp"
#include "portrait/pick.hpp"

namespace {

// Canvas coordinates, written as they are.
void put_xy(svg_out& svg, int x, int y) {
    // Used where the command letter has already been written with put_text, as for the second
    // point of a Q or the relative offsets after q, l, t or a.
    put_canvas_command(svg, '\0', x, y);
}

void command(svg_out& svg, char letter, int x, int y) {
    put_canvas_command(svg, letter, x, y);
}

void open_path(svg_out& svg) {
    put_text(svg, "<path d=\"");
}

// Ends the d attribute started by open_path, so open_path must come first.
void close_filled(svg_out& svg, colour fill) {
    put_text(svg, "\"");
    put_attribute(svg, "fill", fill);
    put_text(svg, "/>");
}

// Fill is none, so open strokes such as blades and ripples are not filled in. Round caps and joins
// soften the ends.
void close_stroked(svg_out& svg, colour ink, int width) {
    put_text(svg, "\" fill=\"none\"");
    put_attribute(svg, "stroke", ink);
    put_attribute(svg, "stroke-width", width);
    put_text(svg, " stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
}

// A band across the whole canvas from `top` to `bottom`, its element opened by `start`.
void rectangle(svg_out& svg, int top, int bottom, colour fill, std::string_view start = "<rect") {
    // No x is written, so the band starts at SVG's default of 0. `start` lets the ground band
    // carry its class.
    put_text(svg, start);
    put_attribute(svg, "y", top);
    put_attribute(svg, "width", canvas.width);
    put_attribute(svg, "height", bottom - top);
    put_attribute(svg, "fill", fill);
    put_text(svg, "/>");
}

// A skyline of `count` humps across the canvas, `high` above the ground line at most, closed
// down to the ground.
void humps(svg_out& svg, int ground, int count, int high, colour fill, dice_type& dice) {
    open_path(svg);
    command(svg, 'M', 0, ground);
    // Integer division can leave a few units at the right edge. On a canvas 1000 wide with 3
    // humps, each is 333 wide and the last ends at 999; the L to canvas.width closes that gap.
    const int width = canvas.width / count;
    int x = 0;
    for (int k = 0; k < count; ++k) {
        // With high 200, each crest rises between about 90 and 200 above the ground line. Each
        // hump ends at ground - high/6, so neighbours meet in a saddle above the ground rather
        // than at it.
        const int top = ground - high * pick(dice, 45, 100) / 100;
        put_text(svg, "Q");
        put_xy(svg, x + width / 2, top);
        put_text(svg, " ");
        put_xy(svg, x + width, ground - high / 6);
        x += width;
    }
    command(svg, 'L', canvas.width, ground);
    put_text(svg, "Z");
    close_filled(svg, fill);
}

// Jagged peaks, `high` above the ground line at most.
void peaks(svg_out& svg, int ground, int count, int high, colour fill, dice_type& dice) {
    open_path(svg);
    command(svg, 'M', 0, ground);
    const int width = canvas.width / count;
    for (int k = 0; k < count; ++k) {
        // Each peak is jittered by at most a fifth of its section's width around the centre, so it
        // stays inside its own section. For the mountains (high 520), peaks reach 260 to 520 above
        // ground and valleys sit 104 above it.
        const int x = width * k + width / 2 + pick(dice, -width / 5, width / 5);
        const int top = ground - high * pick(dice, 50, 100) / 100;
        command(svg, 'L', x, top);
        command(svg, 'L', width * (k + 1), ground - high / 5);
    }
    command(svg, 'L', canvas.width, ground);
    put_text(svg, "Z");
    close_filled(svg, fill);
}

// Tufts of grass or reeds: fans of three blades scattered over the ground, smaller further back.
// Each is a fixed shape from where it grows, so it costs a point.
void tufts(svg_out& svg, int ground, int count, bool tall, colour ink, dice_type& dice) {
    // Relative paths from the point set by M. Each lowercase m returns to the base between blades,
    // so the three blades fan out from one root.
    constexpr std::string_view far_tuft = "q-4 -11 -11 -22m11 22q0 -12 0 -24m0 24q4 -11 11 -22";
    constexpr std::string_view near_tuft = "q-6 -18 -18 -36m18 36q0 -20 0 -40m0 40q6 -18 18 -36";
    constexpr std::string_view reed = "q-8 -40 -22 -80m22 80q0 -45 0 -90m0 90q8 -40 22 -80";
    open_path(svg);
    for (int k = 0; k < count; ++k) {
        // One tuft per equal slice, kept at least 20 short of the slice's right end. Tufts lie 20
        // to 220 below the ground line. Those less than 110 below count as further back and get
        // the small shape; reeds ignore depth.
        const int x = canvas.width * k / count + pick(dice, 0, canvas.width / count - 20);
        const int y = ground + pick(dice, 20, 220);
        command(svg, 'M', x, y);
        put_text(svg, tall ? reed : (y - ground < 110 ? far_tuft : near_tuft));
    }
    close_stroked(svg, ink, 5);
}

// Pebbles or stones: flat rounded shapes lying on the ground, smaller further back.
void stones(svg_out& svg, int ground, int count, colour fill, dice_type& dice) {
    open_path(svg);
    for (int k = 0; k < count; ++k) {
        // The 90 margin covers the near stone's 76-unit width. As with tufts, stones less than 110
        // below ground get the smaller shape.
        const int x = canvas.width * k / count + pick(dice, 0, canvas.width / count - 90);
        const int y = ground + pick(dice, 30, 200);
        command(svg, 'M', x, y);
        put_text(svg, y - ground < 110 ? "q22 -28 44 0Z" : "q38 -48 76 0Z");
    }
    close_filled(svg, fill);
}

// Ripples or drifts: long low curves over the ground.
void ripples(svg_out& svg, int ground, int count, colour ink, dice_type& dice) {
    open_path(svg);
    for (int k = 0; k < count; ++k) {
        // Rows are spaced evenly from 40 below the ground line toward 20 above the canvas bottom.
        // With count 3, k = 0, 1, 2 place rows at ground + 40 plus 0, one third and two thirds of
        // the depth in between.
        const int y = ground + 40 + (canvas.height - ground - 60) * k / count;
        // The q and the t that mirrors its control point make a 640-unit wave, starting anywhere
        // from just off the left edge to mid-canvas.
        const int x = pick(dice, -100, canvas.width / 2);
        command(svg, 'M', x, y);
        put_text(svg, "q");
        put_xy(svg, 160, -24);
        put_text(svg, " ");
        put_xy(svg, 320, 0);
        put_text(svg, "t");
        put_xy(svg, 320, 0);
    }
    close_stroked(svg, ink, 4);
}

// Trees behind the clearing: trunks under round crowns, in two sizes, each drawn from where it
// stands.
void trees(svg_out& svg, int ground, const palette& colours, dice_type& dice) {
    // Places and sizes are drawn first because trunks and crowns are two separate paths that must
    // agree. The darker trunks are written first, so the crowns cover their tops.
    std::array<int, 7> places;
    std::array<bool, 7> tall;
    for (std::size_t k = 0; k < places.size(); ++k) {
        places[k] = 240 * static_cast<int>(k) + pick(dice, 0, 120);
        tall[k] = pick(dice, 0, 1) == 1;
    }
    open_path(svg);
    for (std::size_t k = 0; k < places.size(); ++k) {
        command(svg, 'M', places[k] - 14, ground);
        put_text(svg, tall[k] ? "l4 -380h20l4 380Z" : "l4 -300h20l4 300Z");
    }
    close_filled(svg, darker(colours.distance, 25));
    open_path(svg);
    for (std::size_t k = 0; k < places.size(); ++k) {
        const int radius = tall[k] ? 160 : 130;
        // A tall crown centred 480 above ground with radius 160 reaches down to 320, past the
        // trunk top at 380. A short one (400, 130) reaches to 270, past its trunk top at 300. The
        // two half-circle arcs from the leftmost point draw a full circle.
        command(svg, 'M', places[k] - radius, ground - (tall[k] ? 480 : 400));
        put_text(svg, tall[k] ? "a160 160 0 1 1 320 0a160 160 0 1 1 -320 0"
                              : "a130 130 0 1 1 260 0a130 130 0 1 1 -260 0");
    }
    close_filled(svg, colours.distance);
}

// The sea behind the shore, to the horizon.
void sea(svg_out& svg, int ground, const palette& colours) {
    // The sea is a band 170 high that ends at the ground line. The strokes are lighter highlights
    // in three rows, 45 apart.
    rectangle(svg, ground - 170, ground, colours.distance);
    open_path(svg);
    for (int k = 0; k < 3; ++k) {
        const int y = ground - 130 + 45 * k;
        command(svg, 'M', 60 + 170 * k, y);
        put_text(svg, "h");
        put_number(svg, 220 + 60 * k);
        command(svg, 'M', 900 - 120 * k, y + 20);
        put_text(svg, "h");
        put_number(svg, 260);
    }
    close_stroked(svg, lighter(colours.distance, 35), 4);
}

// A burrow's mound with its dark mouth.
void burrow(svg_out& svg, int ground, const palette& colours, dice_type& dice) {
    // The mound is a quadratic from x to x + 300, 70 below the ground line, with its control point
    // 190 higher. Its crest is therefore 95 above the ends, 25 above the ground line. The mouth is
    // centred under the crest.
    const int x = pick(dice, 60, 260);
    open_path(svg);
    command(svg, 'M', x, ground + 70);
    put_text(svg, "q");
    put_xy(svg, 150, -190);
    put_text(svg, " ");
    put_xy(svg, 300, 0);
    put_text(svg, "Z");
    close_filled(svg, darker(colours.ground, 12));
    put_text(svg, "<ellipse");
    put_attribute(svg, "cx", x + 150);
    put_attribute(svg, "cy", ground + 40);
    put_attribute(svg, "rx", 70);
    put_attribute(svg, "ry", 38);
    put_text(svg, " fill=\"#2b2119\"/>");
}

// Pools of standing water.
void pools(svg_out& svg, int ground, const palette& colours, dice_type& dice) {
    // Three pools, each 50 lower and 520 further right than the last, with jittered position and
    // size.
    for (int k = 0; k < 3; ++k) {
        put_text(svg, "<ellipse");
        put_attribute(svg, "cx", 250 + 520 * k + pick(dice, -80, 80));
        put_attribute(svg, "cy", ground + 60 + 50 * k);
        put_attribute(svg, "rx", pick(dice, 140, 240));
        put_attribute(svg, "ry", pick(dice, 24, 40));
        put_attribute(svg, "fill", colours.distance);
        put_text(svg, "/>");
    }
}

// The deep: shafts of light from above, weed rising from the sea floor, bubbles.
void deep_water(svg_out& svg, int ground, const palette& colours, dice_type& dice) {
    // Each shaft is a quadrilateral from the top edge: 90 wide at y 0, widening to 240 at y 900.
    // It is closed by hand to give a faint white fill rather than a palette colour.
    open_path(svg);
    for (int k = 0; k < 4; ++k) {
        const int x = 200 + 380 * k + pick(dice, -60, 60);
        command(svg, 'M', x, 0);
        put_text(svg, "l");
        put_xy(svg, 90, 0);
        put_text(svg, "l");
        put_xy(svg, 160, 900);
        put_text(svg, "l");
        put_xy(svg, -240, 0);
        put_text(svg, "Z");
    }
    put_text(svg, "\" fill=\"#fff\" fill-opacity=\".07\"/>");
    open_path(svg);
    // Each weed rises from 20 below the ground line. The q and its mirrored t make an S-curve
    // `high` tall in all.
    for (int k = 0; k < 6; ++k) {
        const int x = 100 + 260 * k + pick(dice, -60, 60);
        const int high = pick(dice, 200, 420);
        command(svg, 'M', x, ground + 20);
        put_text(svg, "q");
        put_xy(svg, -40, -high / 3);
        put_text(svg, " ");
        put_xy(svg, 0, -high / 2);
        put_text(svg, "t");
        put_xy(svg, 0, -high / 2);
    }
    close_stroked(svg, colours.detail, 12);
    open_path(svg);
    // Bubbles are circles made of two arcs of radius r, placed between 80 from the top and 100
    // above the sea floor.
    for (int k = 0; k < 7; ++k) {
        const int x = pick(dice, 40, canvas.width - 40);
        const int y = pick(dice, 80, ground - 100);
        const int r = pick(dice, 5, 12);
        command(svg, 'M', x - r, y);
        put_text(svg, "a");
        put_xy(svg, r, r);
        put_text(svg, " 0 1 0 ");
        put_xy(svg, 2 * r, 0);
        put_text(svg, "a");
        put_xy(svg, r, r);
        put_text(svg, " 0 1 0 ");
        put_xy(svg, -2 * r, 0);
    }
    close_stroked(svg, lighter(colours.sky_top, 40), 3);
}

// Crystals of another world, and its moons.
void crystals(svg_out& svg, int ground, const palette& colours, dice_type& dice) {
    open_path(svg);
    for (int k = 0; k < 6; ++k) {
        // Each crystal is a leaning four-point shard 80 wide at its base, with its tip `high`
        // above the ground.
        const int x = 120 + 270 * k + pick(dice, -50, 50);
        const int high = pick(dice, 120, 320);
        command(svg, 'M', x - 40, ground);
        command(svg, 'L', x - 10, ground - high);
        command(svg, 'L', x + 20, ground - high + 40);
        command(svg, 'L', x + 40, ground);
        put_text(svg, "Z");
    }
    close_filled(svg, colours.distance);
    // The radius doubles as the key for each moon's position: a large moon and a smaller one lower
    // and to the right.
    for (const int r : {70, 34}) {
        put_text(svg, "<circle");
        put_attribute(svg, "cx", r == 70 ? 1320 : 1480);
        put_attribute(svg, "cy", r == 70 ? 200 : 320);
        put_attribute(svg, "r", r);
        put_attribute(svg, "fill", lighter(colours.sky_low, 30));
        put_text(svg, "/>");
    }
}

}  // namespace

int ground_line(habitat home) {
    // The ocean's floor sits lower than every other habitat's, leaving more water above it.
    return home == habitat::ocean ? 1090 : 960;
}

void put_sky_gradient(svg_out& svg, const palette& colours) {
    put_text(svg, "<linearGradient");
    put_id(svg, portrait_ids::sky);
    put_text(svg, " x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\"");
    put_attribute(svg, "stop-color", colours.sky_top);
    put_text(svg, "/><stop offset=\"1\"");
    put_attribute(svg, "stop-color", colours.sky_low);
    put_text(svg, "/></linearGradient>");
}

void draw_backdrop(svg_out& svg, habitat home, int ground, const palette& colours,
                   dice_type& dice) {
    // For the ocean, the gradient fills the whole canvas height as water. Elsewhere it stops at
    // the ground line.
    put_text(svg, "<g class=\"backdrop\"><rect");
    put_attribute(svg, "width", canvas.width);
    put_attribute(svg, "height", home == habitat::ocean ? canvas.height : ground);
    put_text(svg, " fill=\"");
    put_url(svg, portrait_ids::sky);
    put_text(svg, "\"/>");
    // The far layer is written before the ground band, so the band covers anything drawn below the
    // ground line. The sea uses no dice, so it draws nothing from them.
    switch (home) {
        case habitat::desert:
            humps(svg, ground, 3, 200, colours.distance, dice);
            break;
        case habitat::tundra:
            humps(svg, ground, 4, 90, colours.distance, dice);
            break;
        case habitat::grassland:
            humps(svg, ground, 3, 140, colours.distance, dice);
            break;
        case habitat::forest:
            trees(svg, ground, colours, dice);
            break;
        case habitat::seashore:
            sea(svg, ground, colours);
            break;
        case habitat::ice:
            peaks(svg, ground, 5, 160, colours.distance, dice);
            break;
        case habitat::mountains:
            peaks(svg, ground, 4, 520, colours.distance, dice);
            break;
        case habitat::burrows:
            humps(svg, ground, 4, 110, colours.distance, dice);
            break;
        case habitat::swamp:
            humps(svg, ground, 6, 170, colours.distance, dice);
            break;
        case habitat::ocean:
            deep_water(svg, ground, colours, dice);
            break;
        case habitat::exotic:
            crystals(svg, ground, colours, dice);
            break;
    }
    // the ground the species stands on, marked for the checks that measure the picture
    rectangle(svg, ground, canvas.height, colours.ground, "<rect class=\"ground\"");
    // Details come after the band so they sit on top of it. Their dice draws follow those of the
    // far layer.
    switch (home) {
        case habitat::desert:
            ripples(svg, ground, 3, colours.detail, dice);
            break;
        case habitat::tundra:
        case habitat::mountains:
            stones(svg, ground, 6, colours.detail, dice);
            break;
        case habitat::grassland:
        case habitat::forest:
            tufts(svg, ground, 9, false, colours.detail, dice);
            break;
        case habitat::seashore:
            ripples(svg, ground, 3, colours.detail, dice);
            break;
        case habitat::ice:
            ripples(svg, ground, 3, colours.detail, dice);
            break;
        case habitat::burrows:
            burrow(svg, ground, colours, dice);
            break;
        case habitat::swamp:
            pools(svg, ground, colours, dice);
            tufts(svg, ground, 8, true, colours.detail, dice);
            break;
        case habitat::ocean:
            stones(svg, ground, 5, colours.detail, dice);
            break;
        case habitat::exotic:
            tufts(svg, ground, 6, false, colours.detail, dice);
            break;
    }
    // Closes the group opened with the sky rectangle.
    put_text(svg, "</g>");
}
