#pragma once

#include "core/dice.hpp"

// A whole number from low to high, each equally likely, from the portrait's own dice (never the
// species' dice): what the record leaves open, a shade, a proportion, a stride.
int pick(dice_type& dice, int low, int high);
