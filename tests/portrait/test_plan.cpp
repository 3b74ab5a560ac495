#include "portrait/plan.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// The plan's lists have a fixed size: one more piece than a list holds is refused with an error
// naming the list, and nothing is written past it.

TEST(PortraitPlan, AFullListRefusesOneMore) {
    portrait_plan plan;
    tube shape;
    add_node(shape, {0, 0}, 10);
    add_node(shape, {100, 0}, 10);
    for (std::size_t k = 0; k < plan.limbs.size(); ++k) {
        add_limb(plan, shape, limb_role::walking, depth::body);
    }
    EXPECT_EQ(plan.limb_count, static_cast<int>(plan.limbs.size()));
    try {
        add_limb(plan, shape, limb_role::extra, depth::front);
        FAIL() << "a 25th limb was added";
    } catch (const std::length_error& error) {
        EXPECT_NE(std::string(error.what()).find("limbs"), std::string::npos) << error.what();
    }
    EXPECT_EQ(plan.limb_count, static_cast<int>(plan.limbs.size()));

    while (shape.count < static_cast<int>(shape.nodes.size())) add_node(shape, {0, 0}, 1);
    EXPECT_THROW(add_node(shape, {0, 0}, 1), std::length_error);
    EXPECT_EQ(shape.count, static_cast<int>(shape.nodes.size()));
}
