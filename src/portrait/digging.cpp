/*
 * Marks as digging, on each depth layer, the limb that end_limb returns for the digging role:
 * handling limbs when the species has any, else walking ones. The snout is marked only when no
 * layer yields such a limb.
 */
#include "portrait/digging.hpp"

void mark_digging(layout_context& context) {
    portrait_plan& plan = context.plan;
    const limb_role role =
        context.traits.handling_limbs > 0 ? limb_role::handling : limb_role::walking;
    bool marked = false;
    for (const depth layer : {depth::far, depth::body, depth::front}) {
        const limb_part* front = end_limb(plan, role, layer, true);
        if (front == nullptr) continue;
        // The index comes from the pointer's offset into limbs, since end_limb hands back a const
        // pointer.
        plan.limbs[static_cast<std::size_t>(front - plan.limbs.data())].digging = true;
        marked = true;
    }
    if (!marked) plan.digging_snout = true;
}
