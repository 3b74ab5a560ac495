/*
 * Calls a handler for each species of a run, either over consecutive seeds or over the seeds that
 * a search on jobs_for threads finds meeting the --where conditions. Both paths draw a progress
 * line on standard error unless --quiet is given. The handler receives a seed and its index in the
 * run, and returns false to stop. The returned species_run carries how many seeds were tried, and
 * an exit status of 1 when a search that was not stopped found too few.
 */
#include "app/creature_source.hpp"

#include <unistd.h>

#include <algorithm>
#include <thread>

#include "app/messages.hpp"
#include "app/progress_line.hpp"
#include "core/text.hpp"
#include "search/seed_search.hpp"

namespace {

// The threads a search uses: as many as asked for, or one a core.
unsigned jobs_for(const options_type& options) {
    if (options.jobs > 0) return options.jobs;
    // hardware_concurrency may report 0 when it cannot tell, so at least one thread is used.
    return std::max(1u, std::thread::hardware_concurrency());
}

// How many species go by between looks at the clock for the progress line.
constexpr std::uint64_t progress_every = 1024;

species_run plain_run(const options_type& options, std::uint64_t first_seed,
                      const species_handler& each) {
    progress_line progress = start_progress_line(STDERR_FILENO, !options.quiet);
    species_run run;
    for (std::uint64_t k = 0; k < options.count; ++k) {
        // run.tried counts only seeds whose handler returned true, since a stop breaks before it
        // is updated.
        if (!each(first_seed + k, k)) break;  // the seed wraps modulo 2^64
        run.tried = k + 1;
        // Redraws after every 1024th species, that is when k + 1 is 1024, 2048 and so on.
        if (k % progress_every == progress_every - 1) {
            update(progress, STDERR_FILENO, [&](double seconds) {
                return batch_progress_text(k + 1, options.count, seconds);
            });
        }
    }
    finish(progress, STDERR_FILENO);
    return run;
}

species_run search_run(const options_type& options, std::uint64_t first_seed,
                       const species_handler& each) {
    progress_line progress = start_progress_line(STDERR_FILENO, !options.quiet);
    bool stopped = false;
    std::uint64_t k = 0;
    const search_progress searched = search(
        {.first_seed = first_seed,
         .conditions = options.conditions,
         .wanted = options.count,
         .max_tries = options.max_tries.value_or(default_max_tries),
         .jobs = jobs_for(options)},
        [&](std::uint64_t seed) {
            finish(progress, STDERR_FILENO);  // a match may write to the terminal
            // k counts the matches handed to the handler, not the seeds tried, so indices run 0,
            // 1, 2 over matches.
            stopped = !each(seed, k++);
            return !stopped;
        },
        [&](const search_progress& so_far) {
            update(progress, STDERR_FILENO, [&](double seconds) {
                return search_progress_text(so_far.tried, so_far.found, seconds);
            });
        });
    finish(progress, STDERR_FILENO);
    species_run run{.status = 0, .tried = searched.tried};
    // A stop by the handler is not a shortfall. Only a search that ran out of tries short of the
    // count complains, for example "found 3 of 5 in 1,000,000 tries".
    if (!stopped && searched.found < options.count) {
        complain("found " + grouped_number(searched.found) + " of " +
                 grouped_number(options.count) + " in " + grouped_number(searched.tried) +
                 " tries");
        run.status = 1;
    }
    return run;
}

}  // namespace

species_run for_each_species(const options_type& options, std::uint64_t first_seed,
                             const species_handler& each) {
    // An empty condition list means every seed is wanted, so no search or threads are needed.
    if (options.conditions.empty()) return plain_run(options, first_seed, each);
    return search_run(options, first_seed, each);
}
