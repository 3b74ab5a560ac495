#pragma once

#include "portrait/plan.hpp"

// Where the face is: the head of a bilateral species, the crown of a radial one. The eyes, the
// mouth and the horns are placed in its frame.
struct face {
    point centre;    // of the skull or the crown
    point forward;   // unit vector towards the snout (or the viewer's right)
    point up;        // unit vector towards the crown
    int length = 0;  // the head's length, or the crown's width
    int height = 0;
    bool crown = false;

    // `along` percent of the length forward of the centre, `rise` percent of the height up.
    point at(int along, int rise) const {
        return centre + scaled(forward, percent(length, along), unit) +
               scaled(up, percent(height, rise), unit);
    }
};

face face_of(const portrait_plan& plan);
