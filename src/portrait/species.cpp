/*
 * Paints the species by calling each part's drawer in a fixed back-to-front order: far depth
 * first, then body depth with the tail weapons and back spikes, then front depth. Later output
 * covers earlier output in the SVG.
 */
#include "portrait/species.hpp"

#include "portrait/body_layers.hpp"
#include "portrait/extra_limbs.hpp"
#include "portrait/face.hpp"
#include "portrait/fins.hpp"
#include "portrait/limb_ends.hpp"
#include "portrait/membranes.hpp"
#include "portrait/spikes.hpp"
#include "portrait/tail.hpp"
#include "portrait/wings.hpp"

void draw_species(portrait_drawing& drawing) {
    draw_wings(drawing, depth::far);
    draw_membranes(drawing, depth::far);
    draw_fins(drawing, depth::far);
    draw_body_layer(drawing, depth::far);
    draw_limb_ends(drawing, depth::far);
    draw_fins(drawing, depth::body);
    draw_body_layer(drawing, depth::body);
    draw_limb_ends(drawing, depth::body);
    draw_tail_weapons(drawing);
    draw_back_spikes(drawing);
    // a radial species' face is on its crown, which the limbs in front of it may cross
    const bool crowned = !drawing.plan.head.present;
    // With a head, the face goes under the fringe and the front limbs. Without one, it waits until
    // after the front limb ends so it sits on top of them.
    if (!crowned) draw_face(drawing);
    draw_fringe(drawing);
    draw_body_layer(drawing, depth::front);
    draw_limb_ends(drawing, depth::front);
    if (crowned) draw_face(drawing);
    draw_membranes(drawing, depth::front);
    draw_fins(drawing, depth::front);
    draw_wings(drawing, depth::front);
}
