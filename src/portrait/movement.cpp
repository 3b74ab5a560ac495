/*
 * Adds a part for each way of moving the traits set. Several may apply to one species, and each
 * adds its own parts in this order.
 */
#include "portrait/movement.hpp"

#include "portrait/digging.hpp"
#include "portrait/fins.hpp"
#include "portrait/membranes.hpp"
#include "portrait/wings.hpp"

void add_movement_parts(layout_context& context) {
    const portrait_traits& traits = context.traits;
    if (traits.winged_flight) add_wings(context);
    if (traits.glider) add_membranes(context);
    if (traits.fully_aquatic || traits.swimmer || traits.amphibious) add_fins(context);
    if (traits.tunneller) mark_digging(context);
}
