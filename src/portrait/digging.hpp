#pragma once

#include "portrait/layout_context.hpp"

// A tunneller digs with the claws of its handling limbs, or else of its foremost legs, or else
// with a plate on its snout: marks the frontmost such limb on each side as digging, or the
// snout. The limbs must be laid out first.
void mark_digging(layout_context& context);
