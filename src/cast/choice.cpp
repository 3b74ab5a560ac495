#include "cast/choice.hpp"

#include <algorithm>

namespace {

// How many seeds go by between the reports of a role's progress.
constexpr std::uint64_t progress_every = 65536;

bool taken(const std::vector<cast_slot>& slots, std::uint64_t seed) {
    return std::any_of(slots.begin(), slots.end(),
                       [seed](const cast_slot& slot) { return slot.seed == seed; });
}

// The first seed from `first` on, within `max_tries`, whose species meets the role and is not in
// the cast yet.
std::optional<std::uint64_t> fill_role(const cast_request& request, std::size_t role,
                                       const std::vector<cast_slot>& slots,
                                       const role_progress& progress) {
    creature_data_type scratch;
    item_pool items;
    const std::vector<condition>& conditions = request.roles[role].conditions;
    for (std::uint64_t tried = 0; tried < request.max_tries; ++tried) {
        if (progress && tried % progress_every == progress_every - 1) progress(role, tried);
        const std::uint64_t seed = request.seed + tried;  // wraps modulo 2^64
        if (!taken(slots, seed) && seed_matches(seed, conditions, scratch, items)) return seed;
    }
    return std::nullopt;
}

}  // namespace

cast_choice choose_cast(const cast_request& request, const role_progress& progress) {
    cast_choice choice;
    for (std::size_t role = 0; role < request.roles.size(); ++role) {
        const std::optional<std::uint64_t> seed = fill_role(request, role, choice.slots, progress);
        if (!seed) {
            choice.unmet = role;
            return choice;
        }
        choice.slots.push_back({*seed, role});
    }
    for (std::uint64_t next = request.seed; choice.slots.size() < request.size; ++next) {
        if (!taken(choice.slots, next)) choice.slots.push_back({next, std::nullopt});
    }
    return choice;
}
