#include "search/seed_search.hpp"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "search/seed_match.hpp"

namespace {

// Seeds are handed to the threads in blocks; a block's matches are taken in block order.
constexpr std::uint64_t block_size = 4096;

struct block_plan {
    const search_request& request;
    std::uint64_t count;  // blocks that cover max_tries seeds

    std::uint64_t first_try(std::uint64_t block) const { return block * block_size; }
    std::uint64_t size(std::uint64_t block) const {
        return std::min(block_size, request.max_tries - first_try(block));
    }
    std::uint64_t seed(std::uint64_t block, std::uint64_t offset) const {
        return request.first_seed + first_try(block) + offset;  // wraps modulo 2^64
    }
};

block_plan plan_for(const search_request& request) {
    // Rounded up without adding first, which would wrap for max_tries near 2^64.
    const std::uint64_t whole_blocks = request.max_tries / block_size;
    return {request, whole_blocks + (request.max_tries % block_size != 0 ? 1 : 0)};
}

// The offsets of the seeds of one block whose species meet every condition.
std::vector<std::uint64_t> test_block(const block_plan& plan, std::uint64_t block) {
    creature_data_type creature;
    item_pool items;
    std::vector<std::uint64_t> matches;
    for (std::uint64_t offset = 0; offset < plan.size(block); ++offset) {
        if (seed_matches(plan.seed(block, offset), plan.request.conditions, creature, items)) {
            matches.push_back(offset);
        }
    }
    return matches;
}

// What the caller does with a finished block, in block order; false when the search is over.
struct match_taker {
    const block_plan& plan;
    const match_handler& on_match;
    const progress_handler& on_progress;
    search_progress progress;

    bool take(std::uint64_t block, const std::vector<std::uint64_t>& matches) {
        for (const std::uint64_t offset : matches) {
            ++progress.found;
            progress.tried = plan.first_try(block) + offset + 1;
            if (!on_match(plan.seed(block, offset))) return false;
            if (progress.found == plan.request.wanted) return false;
        }
        progress.tried = plan.first_try(block) + plan.size(block);
        on_progress(progress);
        return true;
    }
};

search_progress search_alone(match_taker& taker) {
    for (std::uint64_t block = 0; block < taker.plan.count; ++block) {
        if (!taker.take(block, test_block(taker.plan, block))) break;
    }
    return taker.progress;
}

// Blocks tested by worker threads, at most `window` blocks ahead of the caller, so memory stays
// the same however long the search runs. A block whose seeds fail at the first stages takes well
// under a millisecond, so the window is wide: a thread that waits to be woken on a busy machine
// must not leave the others idle.
struct shared_blocks {
    std::mutex lock;
    std::condition_variable changed;
    std::uint64_t next_block = 0;  // the next block a worker takes
    std::uint64_t taken = 0;       // blocks the caller has taken the matches of
    std::uint64_t window = 0;
    std::vector<std::vector<std::uint64_t>> results;  // block b's matches at b % window
    std::vector<bool> ready;
    bool stop = false;
    std::exception_ptr failure;
};

void work(shared_blocks& shared, const block_plan& plan) {
    std::unique_lock<std::mutex> held(shared.lock);
    for (;;) {
        shared.changed.wait(held, [&] {
            return shared.stop || shared.next_block >= plan.count ||
                   shared.next_block < shared.taken + shared.window;
        });
        if (shared.stop || shared.next_block >= plan.count) return;
        const std::uint64_t block = shared.next_block++;
        held.unlock();
        std::vector<std::uint64_t> matches;
        try {
            matches = test_block(plan, block);
        } catch (...) {
            held.lock();
            shared.failure = std::current_exception();
            shared.stop = true;
            shared.changed.notify_all();
            return;
        }
        held.lock();
        shared.results[block % shared.window] = std::move(matches);
        shared.ready[block % shared.window] = true;
        shared.changed.notify_all();
    }
}

// Waits for block `block` and takes its matches; false when a worker failed.
bool wait_for(shared_blocks& shared, std::uint64_t block, std::vector<std::uint64_t>& matches) {
    std::unique_lock<std::mutex> held(shared.lock);
    const std::uint64_t slot = block % shared.window;
    shared.changed.wait(held, [&] { return shared.ready[slot] || shared.failure; });
    if (shared.failure) return false;
    matches = std::move(shared.results[slot]);
    shared.ready[slot] = false;
    shared.taken = block + 1;
    shared.changed.notify_all();
    return true;
}

search_progress search_in_parallel(match_taker& taker, unsigned jobs) {
    shared_blocks shared;
    shared.window = 64 * std::uint64_t{jobs};
    shared.results.resize(shared.window);
    shared.ready.resize(shared.window);
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < jobs; ++i) {
        workers.emplace_back([&shared, &taker] { work(shared, taker.plan); });
    }
    std::vector<std::uint64_t> matches;
    for (std::uint64_t block = 0; block < taker.plan.count; ++block) {
        if (!wait_for(shared, block, matches) || !taker.take(block, matches)) break;
    }
    {
        const std::lock_guard<std::mutex> held(shared.lock);
        shared.stop = true;
    }
    shared.changed.notify_all();
    workers.clear();  // joins
    if (shared.failure) std::rethrow_exception(shared.failure);
    return taker.progress;
}

}  // namespace

search_progress search(const search_request& request, const match_handler& on_match,
                       const progress_handler& on_progress) {
    const block_plan plan = plan_for(request);
    match_taker taker{plan, on_match, on_progress, {}};
    if (request.wanted == 0) return {};
    if (request.jobs <= 1) return search_alone(taker);
    return search_in_parallel(taker, request.jobs);
}
