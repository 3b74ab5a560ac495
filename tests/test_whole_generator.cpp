#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "core/creature.hpp"
#include "report/fields.hpp"
#include "report/layout.hpp"
#include "report/shown_values.hpp"
#include "stages/driver.hpp"

// What must hold for every species the generator can make, checked in one pass over a million
// seeds in CI and over the first 100,000 on a developer's machine, where the test loop should stay
// quick; XENOGEN_SWEEP_SEEDS sets another count (the sanitizer build's tests use fewer).

namespace {

std::uint64_t seed_count() {
    if (const char* count = std::getenv("XENOGEN_SWEEP_SEEDS")) return std::stoull(count);
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true" ? 1'000'000 : 100'000;
}

const std::set<std::string_view> headings{
    "CREATURE'S DIET",
    "CREATURE'S SIZE AND BULK",
    "CREATURE'S REPRODUCTIVE STRATEGY",
    "CREATURE'S BODY PLAN",
    "CREATURE'S NATURAL WEAPONS",
    "CREATURE'S MEANS OF COMMUNICATION",
    "CREATURE'S SENSES",
    "CREATURE'S PERSONALITY TRAITS",
    "CREATURE'S STATISTICS",
    "OTHER CHARACTERISTICS",
    "CREATURE'S 'FAMILY TIES' (OPTIONAL)",
};

bool is_labelled(std::string_view line) {
    if (line.size() < 46 || line.substr(44, 2) != ": ") return false;
    const std::string_view label = line.substr(0, 44);
    return label.find_last_not_of(' ') != std::string_view::npos;
}

// Every report line is a heading, a divider, or a labelled line with its colon in column 45.
std::string first_bad_line(const std::string& report) {
    std::string_view rest = report;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        if (end == std::string_view::npos) return "unterminated last line";
        const std::string_view line = rest.substr(0, end);
        const bool ok =
            headings.count(line) > 0 || line == std::string(92, '-') || is_labelled(line);
        if (!ok) return std::string(line);
        rest.remove_prefix(end + 1);
    }
    return {};
}

std::string_view last_line(const std::string& report) {
    const std::string_view text(report.data(), report.size() - 1);
    return text.substr(text.rfind('\n') + 1);
}

void check_naturals(const creature_data_type& cr) {
    for (const int natural : {cr.st, cr.dx, cr.ht, cr.iq, cr.avg_weight, cr.num_limbs,
                              cr.walking_limbs, cr.handling_limbs, cr.num_extra_limbs,
                              cr.poison_potency, cr.number_of_eyes, cr.num_other}) {
        ASSERT_GE(natural, 0);
    }
    ASSERT_GE(cr.iq, 4);
    ASSERT_LE(cr.iq, 7);
    ASSERT_LT(cr.num_other, other_capacity);
}

template <typename Value>
bool no_entry(Value entry) {
    return entry == Value::none;
}

template <typename Value>
bool repeats_an_entry(const repeat_list<Value>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (!no_entry(list[i]) && list[i] == list[j]) return true;
        }
    }
    return false;
}

// Five lists are filled at positions 1 and 2 only; a repeat is removed, so no entry stands twice.
void check_repeat_lists(const creature_data_type& cr) {
    ASSERT_TRUE(no_entry(cr.reprod_spec[2]));
    ASSERT_TRUE(no_entry(cr.natural_weapons[2]));
    ASSERT_TRUE(no_entry(cr.natural_poisons[2]));
    ASSERT_TRUE(no_entry(cr.special_vision[2]));
    ASSERT_TRUE(no_entry(cr.special_hearing[2]));
    ASSERT_FALSE(repeats_an_entry(cr.natural_weapons));
    ASSERT_FALSE(repeats_an_entry(cr.special_vision));
    ASSERT_FALSE(repeats_an_entry(cr.special_hearing));
    ASSERT_FALSE(repeats_an_entry(cr.special_cases));
}

// A species shows only what the field table declares for it: a value of a field's values, or a
// number between its bounds. The table's witnesses (test_field_values.cpp) show that it
// declares nothing that no species shows.
void check_field_values(const creature_data_type& creature) {
    for (std::size_t at = 0; at < field_count; ++at) {
        if (!fields[at].rolled) continue;
        for (const std::string& shown : shown_values(creature, static_cast<field_id>(at))) {
            ASSERT_TRUE(declares(fields[at], shown))
                << fields[at].key << " shows '" << shown << "'";
        }
    }
}

}  // namespace

TEST(WholeGenerator, EverySpeciesKeepsItsInvariantsShowsDeclaredValuesAndReportsInColumns) {
    const std::uint64_t seeds = seed_count();
    creature_data_type creature;
    for (std::uint64_t seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        generate_species(creature, seed);
        check_naturals(creature);
        check_repeat_lists(creature);
        check_field_values(creature);
        const std::string report = report_text(creature);
        ASSERT_EQ(first_bad_line(report), "");
        ASSERT_EQ(last_line(report).substr(0, 13), "Racial Wealth");
        if (HasFatalFailure()) return;
    }
}

// The test and sanitizer builds keep assert on, so that the invariants the code asserts are
// checked whenever the tests run.
TEST(WholeGenerator, RunsWithAssertionsOn) {
#ifdef NDEBUG
    ADD_FAILURE() << "NDEBUG is defined: this build checks no assertion";
#endif
}
