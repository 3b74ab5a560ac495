#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cast/sector_layout.hpp"
#include "cast/standing.hpp"
#include "core/dice.hpp"

// How the species of a cast stand to one another, read from their galactic standings and special
// cases and from where their home systems lie. Each relation says why, naming the fields it comes
// from, so that a game master can disagree with it. Where a rule leaves a choice open (which
// patron, which neighbour), the cast's own dice decide, never a species' dice.
//
//   patron    every client race has a patron among the cast's patron, major, powerful or retired
//             races: of a standing the more powerful for the stronger client, and of the patrons
//             of that standing the nearest on the map; without one in the cast, a power beyond
//             the map (from the client to its patron)
//   alliance  the members of a Major Religious Alliance form one alliance, joined by the shortest
//             links on the map that join them all
//   trade     the races that run a trade cartel or control a transfer point are trade partners,
//             joined as the alliance is
//   rivalry   every two military powers, and each military power with one neighbour it has no tie
//             to (from the military power)
// An alliance or the trade races are joined by as few lines as join them all, rather than a line
// for every two, which would cover the map of a large cast.
//   distrust  every neighbour of a race with a Bad Reputation, or of a Wolfling Race (from the
//             neighbour to the race it distrusts)

enum class relation_kind : std::uint8_t { patron, alliance, trade, rivalry, distrust };

// "patron", "alliance", "trade", "rivalry" or "distrust".
std::string_view kind_name(relation_kind kind);

struct relation {
    relation_kind kind{};
    std::size_t from = 0;
    std::optional<std::size_t> to;  // none: a patron beyond the map
    std::string reason;
};

// What the rules read of one species of the cast.
struct relation_party {
    std::string_view name;
    galactic_place place;
    hex system;                           // its home system on the map
    std::vector<std::size_t> neighbours;  // the nearest first (neighbours_of)
};

// Every relation among the parties, in the order of the rules above, each rule's in slot order.
std::vector<relation> find_relations(std::span<const relation_party> parties, dice_type& dice);

// The rules one by one, each adding its relations. Used by tests.
void add_patrons(std::span<const relation_party> parties, dice_type& dice,
                 std::vector<relation>& relations);
void add_alliance(std::span<const relation_party> parties, std::vector<relation>& relations);
void add_trade(std::span<const relation_party> parties, std::vector<relation>& relations);
void add_military_rivalries(std::span<const relation_party> parties,
                            std::vector<relation>& relations);
void add_neighbour_rivalries(std::span<const relation_party> parties, dice_type& dice,
                             std::vector<relation>& relations);
void add_distrust(std::span<const relation_party> parties, std::vector<relation>& relations);
