// The trait search and the statistics over many species.

#include <memory>

#include "api/matches.hpp"
#include "api/requests.hpp"
#include "report/stats.hpp"
#include "stages/driver.hpp"

// The first seed is options.from or, when that is absent, a seed from the clock. for_each_match
// gets the wanted count and the try limit and calls back once for each matching seed, so seeds
// holds the matches in the order it reports them.
std::vector<std::uint64_t> xenogen::search(std::string_view conditions,
                                           const search_options& options) {
    const std::vector<condition> wanted = conditions_from(conditions);
    std::vector<std::uint64_t> seeds;
    for_each_match(options.from.value_or(clock_seed()), wanted, options.count, options.max_tries,
                   [&](std::uint64_t seed) { seeds.push_back(seed); });
    return seeds;
}

std::string xenogen::stats(std::string_view conditions, const stats_options& options) {
    const report_format format = report_format_of(options.format);
    // Of the valid formats, only text and json are accepted. Any other is refused by the name
    // format_name gives it.
    if (format != report_format::text && format != report_format::json) {
        refuse("the statistics are written as text or json, not " +
               std::string(format_name(options.format)));
    }
    const std::vector<condition> wanted = conditions_from(conditions);
    require_some(options.count, "the count of species");
    stats_origin origin{.first_seed = options.from.value_or(clock_seed()),
                        .tried = options.count,
                        .searched = !wanted.empty()};
    // creature and scratch are reused for every counted species rather than made anew for each
    // seed.
    const auto counted = std::make_unique<species_stats>();
    creature_data_type creature;
    item_pool scratch;
    const auto count_species = [&](std::uint64_t seed) {
        generate_species(creature, seed);
        add_species(*counted, creature, scratch);
    };
    // With no conditions, each of count consecutive seeds is counted and tried stays count: count
    // 3 from seed 10 counts seeds 10, 11 and 12. With conditions, tried becomes the number of
    // seeds for_each_match looked at.
    if (wanted.empty()) {
        for (std::uint64_t k = 0; k < options.count; ++k) count_species(origin.first_seed + k);
    } else {
        origin.tried = for_each_match(origin.first_seed, wanted, options.count, options.max_tries,
                                      count_species);
    }
    return format == report_format::json ? stats_json(*counted, origin)
                                         : stats_text(*counted, origin);
}
