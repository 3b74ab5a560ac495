/*
 * Runs the trait search the way the search tests need it. Condition texts are parsed, with any
 * parse error reported as a non-fatal test failure, and a search is run while every matched seed
 * and the last progress report are kept.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "search/seed_search.hpp"

// The trait search as tests run it: conditions from their expressions, and every match kept.

inline std::vector<condition> conditions_of(const std::vector<std::string>& expressions) {
    std::vector<condition> conditions;
    for (const auto& expression : expressions) {
        const parsed_condition parsed = parse_condition(expression);
        EXPECT_EQ(parsed.error, "") << expression;
        conditions.push_back(parsed.parsed);
    }
    return conditions;
}

struct scan_result {
    std::vector<std::uint64_t> seeds;
    search_progress progress;
};

inline scan_result scan(const search_request& request) {
    scan_result result;
    result.progress = search(
        request,
        [&](std::uint64_t seed) {
            // Seeds are kept in the order the search reports them, which the tests compare with a
            // brute-force list.
            result.seeds.push_back(seed);
            return true;
        },
        [](const search_progress&) {});
    return result;
}
