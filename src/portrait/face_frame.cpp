/*
 * Builds the frame for the face's features: along a present head from back to snout, or else on
 * the torso's last node as a crown facing right.
 */
#include "portrait/face_frame.hpp"

face face_of(const portrait_plan& plan) {
    face result;
    if (plan.head.present) {
        const head_plan& head = plan.head;
        result.forward = normalised(head.snout - head.back);
        // Forward turned counterclockwise on the screen: (unit, 0) gives (0, -unit), upwards.
        result.up = {result.forward.y, -result.forward.x};
        result.centre = between(head.back, head.snout, 1, 2);
        result.length = distance(head.back, head.snout);
        result.height = head.height;
        return result;
    }
    const tube_node& crown = torso_of(plan).nodes[torso_of(plan).count - 1];
    result.centre = crown.at;
    result.forward = {unit, 0};
    result.up = {0, -unit};
    result.length = crown.half_width * 2;
    result.height = crown.half_width * 2;
    result.crown = true;
    return result;
}
