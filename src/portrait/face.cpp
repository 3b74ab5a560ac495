/*
 * Draws every feature of the face in one frame from face_of: the mouth, then horns, pincers and
 * digging plate, then the eyes last, so that they are painted over the rest. The mouth point
 * chosen here only seats the pincers.
 */
#include "portrait/face.hpp"

#include "portrait/eyes.hpp"
#include "portrait/face_frame.hpp"
#include "portrait/horns.hpp"
#include "portrait/marked_paths.hpp"
#include "portrait/mouth.hpp"

namespace {

// A limbless species with claws bears them as pincers at its mouth.
void draw_pincers(portrait_drawing& drawing, const face& where, point mouth) {
    const armament& weapons = drawing.traits.weapons;
    if (has_main_limbs(drawing.plan)) return;
    if (!weapons.small_claws && !weapons.large_claws) return;
    // facing is the frame's forward direction in degrees, so pincers at +30 and +60 point forward
    // and down on the screen.
    const int facing = angle_of({}, where.forward);
    const int size = percent(where.height, weapons.large_claws ? 90 : 55);
    open_marked(drawing, "weapon claws");
    put_horn(drawing, mouth, facing + 30, -70, size, percent(where.height, 12));
    put_horn(drawing, mouth, facing + 60, -70, size, percent(where.height, 12));
    close_finely(drawing, drawing.colours.ivory);
}

void draw_digging_plate(portrait_drawing& drawing, const face& where) {
    if (!drawing.plan.digging_snout) return;
    const int facing = angle_of({}, where.forward);
    open_marked(drawing, "digging");
    put_horn(drawing, where.at(30, 30), facing + 20, 40, percent(where.length, 50),
             percent(where.height, 22));
    close_finely(drawing, drawing.colours.horn);
}

}  // namespace

void draw_face(portrait_drawing& drawing) {
    const face where = face_of(drawing.plan);
    point mouth = where.at(50, -18);
    if (where.crown) {
        mouth = where.at(0, -26);
        if (shows_mouth(drawing.traits)) {
            draw_mouth(drawing, where, where.at(-18, -22), where.at(18, -22));
        }
    } else if (shows_mouth(drawing.traits)) {
        // A carnivore's mouth starts 10 percent of the length behind the centre, others' 10
        // percent ahead, so its gape is wider: with length 200, from -20 to 96 rather than 20 to
        // 96.
        const int reach = drawing.traits.diet == diet_type::carnivore ? -10 : 10;
        draw_mouth(drawing, where, where.at(reach, -16), where.at(48, -12));
    }
    draw_horns(drawing, where);
    draw_pincers(drawing, where, mouth);
    draw_digging_plate(drawing, where);
    draw_eyes(drawing, where);
}
