#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/fields.hpp"
#include "web/page_conditions.hpp"
#include "web/page_result.hpp"
#include "web/page_search.hpp"

namespace {

using texts = std::vector<std::string>;

}  // namespace

TEST(PageConditions, CompletesTheKeyBeingTyped) {
    const texts all = condition_completions("");
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), "environment=");  // every rolled key, in the table's order
    EXPECT_EQ(all.size(), field_count - 1);  // all but the name
    EXPECT_EQ(condition_completions("SOC"), texts{"society="});
    EXPECT_EQ(condition_completions("diet=herbivore &").front(), "diet=herbivore & environment=");
    EXPECT_EQ(condition_completions("diet=herbivore&  eye"),
              (texts{"diet=herbivore&  eyes=", "diet=herbivore&  eye_placement="}));
    EXPECT_EQ(condition_completions("iq 5"), texts{});
}

// A value is offered only where the search would take it, so an impossible comparison, or one
// that cannot hold beside the conditions before it, is never offered.
TEST(PageConditions, CompletesTheValueBeingTypedWithWhatCanBeFound) {
    struct completion_case {
        std::string typed;
        texts offered;
    };
    const std::vector<completion_case> cases{
        {"size>=b", {"size>=Big"}},
        {"size >= big & size<", {"size >= big & size<Huge"}},
        {"Society = hive| h", {"Society = hive| Herd", "Society = hive| Hive"}},
        {"iq>", {"iq>4", "iq>5", "iq>6"}},
        {"weight<", {"weight<600"}},  // a wide range offers its ends, and 27 cannot be undercut
        {"chauvinism<-2", {"chauvinism<-2"}},
        {"extra_limbs=m", {"extra_limbs=Many"}},
        {"presentient=", {"presentient=yes", "presentient=no"}},
        {"environment~AQUA", {"environment~Fully Aquatic"}},
        {"poisons=n", {"poisons=None"}},  // a list without entries, as JSON's []
        {"diet>", {}},                    // diet has no order
        {"iq=>", {}},                     // no operator
        {"soceity=h", {}},
        {"name=", {}},
        {"iq>=12 & diet=c", {}},  // nothing can follow a condition no species meets
    };
    for (const auto& each : cases) {
        EXPECT_EQ(condition_completions(each.typed), each.offered) << each.typed;
    }
}

TEST(PageConditions, QuickFiltersShowTheOneConditionOnTheirKey) {
    page_session session;
    quick_filters(session, "");
    EXPECT_EQ(result_of(session),
              "environment\tEnvironment\t\ndiet\tDiet\t\nsociety\tSociety\t\nsize\tSize\t\n");
    for (const char* key : {"environment", "diet", "society", "size"}) {
        EXPECT_TRUE(list_field_values(session, key)) << key;  // each has values to choose from
    }

    // Only a plain key=value the drop-down holds shows: not a list of values, an order or two
    // conditions on one key.
    quick_filters(session,
                  "SOCIETY = hive & size>=big & diet=herbivore|omnivore & environment=desert & "
                  "environment!=forest");
    EXPECT_EQ(result_of(session),
              "environment\tEnvironment\t\ndiet\tDiet\t\nsociety\tSociety\tHive\nsize\tSize\t\n");
}

TEST(PageConditions, AQuickFilterReplacesTheConditionsOnItsKey) {
    struct change_case {
        std::string conditions;
        std::string key;
        std::string value;
        std::string changed;
    };
    const std::vector<change_case> cases{
        {"", "society", "Hive", "society=Hive"},
        {"size>=big", "society", "Hive", "size>=big & society=Hive"},
        {"society=herd &size>=big & SOCIETY!=hive", "society", "Pack or Troop",
         "society=Pack or Troop & size>=big"},
        {"society=herd & size>=big", "society", "", "size>=big"},
        {" & size>=big &", "diet", "", "size>=big"},
        {"society_x=1 & diet=herbivore", "society", "Hive",
         "society_x=1 & diet=herbivore & "
         "society=Hive"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(with_condition(each.conditions, each.key, each.value), each.changed)
            << each.conditions << " with " << each.key << "=" << each.value;
    }
}
