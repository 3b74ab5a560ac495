/*
 * Draws the face's weapons as curling tubes, each group in its own marked path closed in its
 * colour. Horns and tusks both appear only for a non-herbivore with both horns and large horns or
 * tusks.
 */
#include "portrait/horns.hpp"

#include "portrait/marked_paths.hpp"
#include "portrait/smooth_paths.hpp"

void put_horn(portrait_drawing& drawing, point root, int angle, int curl, int length, int width) {
    // width / 8 + 1 is at least 1 for any width from 0 up.
    put_tube(drawing.svg, curling_tube(root, angle, curl, length, width, width / 8 + 1, 4));
}

void draw_horns(portrait_drawing& drawing, const face& where) {
    const armament& weapons = drawing.traits.weapons;
    const int h = where.height;
    const int facing = angle_of({}, where.forward);
    const bool large = weapons.large_horns_or_tusks;
    // A herbivore's large weapons become large horns instead of tusks.
    const bool tusks = large && drawing.traits.diet != diet_type::herbivore;
    if (weapons.horns || (large && !tusks)) {
        open_marked(drawing, "weapon horns");
        // At height 100, large horns are 160 long and 16 wide, plain ones 80 and 11.
        const int length = percent(h, large ? 160 : 80);
        const int width = percent(h, large ? 16 : 11);
        if (where.crown) {
            // one to each side of the crown, sweeping outwards
            put_horn(drawing, where.at(-28, 36), 250, -50, length, width);
            put_horn(drawing, where.at(28, 36), 290, 50, length, width);
        } else {
            // With facing 0 these leave at 250 and 260 degrees, up and back, since 270 points up.
            put_horn(drawing, where.at(-10, 40), facing - 110, large ? 70 : 40, length, width);
            put_horn(drawing, where.at(6, 44), facing - 100, large ? 60 : 35, length, width);
        }
        close_finely(drawing, drawing.colours.ivory);
    }
    if (weapons.butting_horns) {
        // a ram's curl beside the skull, or one at each side of a crown
        open_marked(drawing, "weapon horns");
        if (where.crown) {
            put_horn(drawing, where.at(-34, 30), 200, -250, percent(h, 80), percent(h, 14));
            put_horn(drawing, where.at(34, 30), 340, 250, percent(h, 80), percent(h, 14));
        } else {
            put_horn(drawing, where.at(-8, 40), facing - 150, 290, percent(h, 130), percent(h, 20));
        }
        close_finely(drawing, darker(drawing.colours.ivory, 18));
    }
    if (tusks) {
        open_marked(drawing, "weapon tusks");
        // Tusks grow from below the front of the face, turned 40 degrees below the facing.
        put_horn(drawing, where.at(34, -30), facing + 40, -150, percent(h, 110), percent(h, 12));
        close_finely(drawing, drawing.colours.ivory);
    }
    if (weapons.spear) {
        open_marked(drawing, "weapon spear");
        // The spear has no curl and scales with the face's length, not its height.
        put_horn(drawing, where.at(40, 0), facing - 4, 0, percent(where.length, 120),
                 percent(h, 10));
        close_finely(drawing, drawing.colours.ivory);
    }
}
