#include "cast/relations.hpp"

#include <algorithm>
#include <array>

#include "core/text.hpp"

namespace {

// Neighbours a military power may take as its rival: the nearest six it has no tie to, one for
// each face of a die.
constexpr std::size_t rival_choices = 6;

void add(std::vector<relation>& relations, relation_kind kind, std::size_t from,
         std::optional<std::size_t> to, std::string reason) {
    relations.push_back({kind, from, to, std::move(reason)});
}

std::string named(const relation_party& party, std::string_view words) {
    return c(c(party.name, " "), words);
}

// The races that can be patrons, the most powerful first, and of those as powerful the first in
// slot order.
std::vector<std::size_t> possible_patrons(std::span<const relation_party> parties) {
    std::vector<std::size_t> patrons;
    for (std::size_t k = 0; k < parties.size(); ++k) {
        if (!is_client(parties[k].place.rank)) patrons.push_back(k);
    }
    std::stable_sort(patrons.begin(), patrons.end(), [&](std::size_t a, std::size_t b) {
        return parties[a].place.rank < parties[b].place.rank;
    });
    return patrons;
}

// The place of a client's patron among `count` patrons, the most powerful first: the stronger
// the client, the more powerful its patron. The weakness of a client runs from 0 (a Powerful
// Client Race) to 3 (a New, Weird or Botched one) and picks a place as far down the patrons; a
// die then keeps it (1 to 4) or moves it one up (5) or one down (6), where there is one.
std::size_t patron_place(int weakness, std::size_t count, dice_type& dice) {
    if (count == 1) return 0;
    std::size_t place = (static_cast<std::size_t>(weakness) * (count - 1) + 1) / 3;
    const int roll = one_d(dice);
    if (roll == 5 && place > 0) --place;
    if (roll == 6 && place + 1 < count) ++place;
    return place;
}

// Of the patrons of one standing, the nearest on the map to `home`; of those as near, the first
// in slot order.
std::size_t nearest_of_standing(std::span<const relation_party> parties,
                                const std::vector<std::size_t>& patrons, standing_rank standing,
                                hex home) {
    std::optional<std::size_t> nearest;
    for (const std::size_t patron : patrons) {
        if (parties[patron].place.rank != standing) continue;
        if (!nearest || hex_distance(parties[patron].system, home) <
                            hex_distance(parties[*nearest].system, home)) {
            nearest = patron;
        }
    }
    return *nearest;
}

int weakness_of(standing_rank client) {
    return static_cast<int>(client) - static_cast<int>(standing_rank::powerful_client);
}

std::string patron_reason(const relation_party& client, const relation_party& patron) {
    return "galactic_standing: " +
           named(client, "is " + standing_with_article(client.place.standing)) + ", " +
           named(patron, standing_with_article(patron.place.standing));
}

std::string beyond_reason(const relation_party& client) {
    return "galactic_standing: " +
           named(client, "is " + standing_with_article(client.place.standing)) +
           ", and no patron, major, powerful or retired race is in the cast";
}

// Joins the parties that `in_group` picks by the shortest links that join them all (a minimum
// spanning tree over their distances on the map): from the first of them in slot order, the
// shortest link from one already joined to one not yet joined, again and again; of links as
// short, the first in slot order. Each link is a relation of `kind` from the party already
// joined.
template <typename InGroup, typename Reason>
void add_network(std::span<const relation_party> parties, relation_kind kind, InGroup in_group,
                 Reason reason, std::vector<relation>& relations) {
    std::vector<std::size_t> joined;
    std::vector<std::size_t> waiting;
    for (std::size_t k = 0; k < parties.size(); ++k) {
        if (in_group(parties[k])) (joined.empty() ? joined : waiting).push_back(k);
    }
    while (!waiting.empty()) {
        std::size_t best_from = 0;
        auto best_to = waiting.begin();
        int shortest = -1;
        for (const std::size_t from : joined) {
            for (auto to = waiting.begin(); to != waiting.end(); ++to) {
                const int distance = hex_distance(parties[from].system, parties[*to].system);
                if (shortest < 0 || distance < shortest) {
                    shortest = distance;
                    best_from = from;
                    best_to = to;
                }
            }
        }
        add(relations, kind, best_from, *best_to, reason(parties[best_from], parties[*best_to]));
        joined.push_back(*best_to);
        waiting.erase(best_to);
    }
}

// Adds a relation of `kind` between every two of the parties that `in_group` picks, the earlier
// in slot order first.
template <typename InGroup, typename Reason>
void add_every_two(std::span<const relation_party> parties, relation_kind kind, InGroup in_group,
                   Reason reason, std::vector<relation>& relations) {
    for (std::size_t a = 0; a < parties.size(); ++a) {
        if (!in_group(parties[a])) continue;
        for (std::size_t b = a + 1; b < parties.size(); ++b) {
            if (in_group(parties[b])) add(relations, kind, a, b, reason(parties[a], parties[b]));
        }
    }
}

// Whether two races are bound already: rivals, patron and client, or allies.
bool tied(const std::vector<relation>& relations, std::size_t a, std::size_t b) {
    return std::any_of(relations.begin(), relations.end(), [&](const relation& r) {
        const bool between = (r.from == a && r.to == b) || (r.from == b && r.to == a);
        return between && (r.kind == relation_kind::rivalry || r.kind == relation_kind::patron ||
                           r.kind == relation_kind::alliance);
    });
}

// One of `count` choices (at most six), each equally likely: a die rolled until it shows one.
std::size_t choose(std::size_t count, dice_type& dice) {
    if (count == 1) return 0;
    int roll = one_d(dice);
    while (static_cast<std::size_t>(roll) > count) roll = one_d(dice);
    return static_cast<std::size_t>(roll - 1);
}

}  // namespace

std::string_view kind_name(relation_kind kind) {
    constexpr std::array<std::string_view, 5> names{"patron", "alliance", "trade", "rivalry",
                                                    "distrust"};
    return names[static_cast<std::size_t>(kind)];
}

void add_patrons(std::span<const relation_party> parties, dice_type& dice,
                 std::vector<relation>& relations) {
    const std::vector<std::size_t> patrons = possible_patrons(parties);
    for (std::size_t k = 0; k < parties.size(); ++k) {
        const relation_party& client = parties[k];
        if (!is_client(client.place.rank)) continue;
        if (patrons.empty()) {
            add(relations, relation_kind::patron, k, std::nullopt, beyond_reason(client));
            continue;
        }
        const standing_rank standing =
            parties[patrons[patron_place(weakness_of(client.place.rank), patrons.size(), dice)]]
                .place.rank;
        const std::size_t patron = nearest_of_standing(parties, patrons, standing, client.system);
        add(relations, relation_kind::patron, k, patron, patron_reason(client, parties[patron]));
    }
}

void add_alliance(std::span<const relation_party> parties, std::vector<relation>& relations) {
    add_network(
        parties, relation_kind::alliance,
        [](const relation_party& party) { return party.place.religious_alliance; },
        [](const relation_party& a, const relation_party& b) {
            return c(c(c("special_cases: ", a.name), " and "), b.name) +
                   " are members of a Major Religious Alliance";
        },
        relations);
}

void add_trade(std::span<const relation_party> parties, std::vector<relation>& relations) {
    add_network(
        parties, relation_kind::trade,
        [](const relation_party& party) { return !party.place.trade.empty(); },
        [](const relation_party& a, const relation_party& b) {
            return "special_cases: " + named(a, a.place.trade) + ", " + named(b, b.place.trade);
        },
        relations);
}

void add_military_rivalries(std::span<const relation_party> parties,
                            std::vector<relation>& relations) {
    add_every_two(
        parties, relation_kind::rivalry,
        [](const relation_party& party) { return !party.place.military.empty(); },
        [](const relation_party& a, const relation_party& b) {
            return "special_cases: " + named(a, a.place.military) + ", " +
                   named(b, b.place.military);
        },
        relations);
}

void add_neighbour_rivalries(std::span<const relation_party> parties, dice_type& dice,
                             std::vector<relation>& relations) {
    for (std::size_t k = 0; k < parties.size(); ++k) {
        const relation_party& power = parties[k];
        if (power.place.military.empty()) continue;
        std::vector<std::size_t> untied;
        for (const std::size_t neighbour : power.neighbours) {
            if (untied.size() < rival_choices && !tied(relations, k, neighbour)) {
                untied.push_back(neighbour);
            }
        }
        if (untied.empty()) continue;
        const std::size_t rival = untied[choose(untied.size(), dice)];
        add(relations, relation_kind::rivalry, k, rival,
            "special_cases: " + named(power, power.place.military) + "; " +
                named(parties[rival], "is its neighbour on the map"));
    }
}

void add_distrust(std::span<const relation_party> parties, std::vector<relation>& relations) {
    for (std::size_t k = 0; k < parties.size(); ++k) {
        const relation_party& distrusted = parties[k];
        if (distrusted.place.distrusted_as.empty()) continue;
        for (const std::size_t neighbour : distrusted.neighbours) {
            add(relations, relation_kind::distrust, neighbour, k,
                "special_cases: " + named(distrusted, distrusted.place.distrusted_as) + "; " +
                    named(parties[neighbour], "is its neighbour on the map"));
        }
    }
}

std::vector<relation> find_relations(std::span<const relation_party> parties, dice_type& dice) {
    std::vector<relation> relations;
    add_patrons(parties, dice, relations);
    add_alliance(parties, relations);
    add_trade(parties, relations);
    add_military_rivalries(parties, relations);
    add_neighbour_rivalries(parties, dice, relations);
    add_distrust(parties, relations);
    return relations;
}
