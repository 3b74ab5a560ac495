/*
 * Tests find_relations on small hand-built casts whose every die is scripted. Each party_spec
 * turns into a relation_party through parties_of. That function fills in the standing, the
 * special-case texts and the home hex, and asks neighbours_of for the party's neighbours among all
 * the cast's systems. Each case lists its dice draws and the relations it expects, in order, and
 * every draw must be used up. The last test checks the reason text attached to each kind of
 * relation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cast/relations.hpp"
#include "cast/sector_layout.hpp"
#include "report/value_sets.hpp"

namespace {

// One species of a small cast: its name, standing, the special cases that bind it, and the hex
// of its home system.
struct party_spec {
    std::string_view name;
    standing_rank rank;
    hex system;
    // An empty text means the species has no such special case.
    std::string_view military = {};
    std::string_view trade = {};
    std::string_view distrusted_as = {};
    bool religious_alliance = false;
};

// Short names for the standing ranks, so the case tables fit on a line.
constexpr standing_rank major = standing_rank::major_race;
constexpr standing_rank notable = standing_rank::notable_patron;
constexpr standing_rank minor_patron = standing_rank::minor_patron;
constexpr standing_rank retired = standing_rank::retired_race;
constexpr standing_rank powerful_client = standing_rank::powerful_client;
constexpr standing_rank average_client = standing_rank::average_client;
constexpr standing_rank new_client = standing_rank::new_weird_or_botched_client;

// The special-case texts put into a party's military and trade fields.
constexpr std::string_view local_power = "is a local military power";
constexpr std::string_view galaxy_power = "is a Galaxy-wide military power";
constexpr std::string_view cartel = "runs a trade cartel";
constexpr std::string_view transfer_point = "controls a minor transfer point";

std::vector<relation_party> parties_of(const std::vector<party_spec>& specs) {
    // All systems are gathered first so that neighbours_of can see every party's hex when it works
    // out party k's neighbours.
    std::vector<hex> systems;
    for (const party_spec& spec : specs) systems.push_back(spec.system);
    std::vector<relation_party> parties;
    for (std::size_t k = 0; k < specs.size(); ++k) {
        const party_spec& spec = specs[k];
        galactic_place place;
        place.rank = spec.rank;
        // Looks up the standing text by the rank's enum value used as an index, so the value set
        // must follow the enum's order.
        place.standing = value_sets::galactic_standing_values[static_cast<std::size_t>(spec.rank)];
        place.military = spec.military;
        place.trade = std::string(spec.trade);
        place.distrusted_as = spec.distrusted_as;
        place.religious_alliance = spec.religious_alliance;
        parties.push_back({spec.name, place, spec.system, neighbours_of(systems, k)});
    }
    return parties;
}

// "patron Zorg Kesh", "patron Zorg beyond", "alliance A B": a relation as the cases expect it.
std::string shown(const std::vector<relation_party>& parties, const relation& r) {
    // A relation with no target is shown as "beyond".
    const std::string to = r.to ? std::string(parties[*r.to].name) : "beyond";
    return std::string(kind_name(r.kind)) + " " + std::string(parties[r.from].name) + " " + to;
}

struct cast_case {
    std::string_view what;
    std::vector<party_spec> cast;
    std::vector<int> draws;  // the cast's dice, exactly
    std::vector<std::string> relations;
};

// A row of systems one hex apart, from (0, 0) eastwards.
hex at(int q) {
    // The r coordinate is 0 throughout, so the distance between at(a) and at(b) is |a - b|.
    return {q, 0};
}

}  // namespace

TEST(Relations, SmallCastsGiveTheRelationsTheRulesSay) {
    // In the case of the 5 and the 6, Kept's 3 leaves an average client at Notable. Up's 5 moves
    // it one more powerful, to Tandu, and Down's 6 one less, to Minor.
    const std::vector<cast_case> cases{
        {"a client takes the only patron, without a die",
         {{"Zorg", average_client, at(0)}, {"Kesh", minor_patron, at(5)}},
         {},
         {"patron Zorg Kesh"}},
        {"a major, powerful or retired race is a patron too",
         {{"Zorg", new_client, at(0)}, {"Elder", retired, at(1)}},
         {},
         {"patron Zorg Elder"}},
        {"without a patron in the cast, a client's patron is beyond the map",
         {{"Zorg", average_client, at(0)}, {"Kesh", new_client, at(1)}},
         {},
         {"patron Zorg beyond", "patron Kesh beyond"}},
        {"the strongest client takes the most powerful patron, the weakest the least",
         {{"Tandu", major, at(0)},
          {"Strong", powerful_client, at(1)},
          {"Weak", new_client, at(2)},
          {"Soro", minor_patron, at(3)}},
         {1, 4},
         {"patron Strong Tandu", "patron Weak Soro"}},
        {"a 5 moves the patron one more powerful, a 6 one less",
         {{"Tandu", major, at(0)},
          {"Notable", notable, at(1)},
          {"Minor", minor_patron, at(2)},
          {"Up", average_client, at(3)},
          {"Down", average_client, at(4)},
          {"Kept", average_client, at(5)}},
         {5, 6, 3},
         {"patron Up Tandu", "patron Down Minor", "patron Kept Notable"}},
        {"a 5 or a 6 past the ends of the patrons keeps the place",
         {{"Tandu", major, at(0)},
          {"Soro", minor_patron, at(1)},
          {"Strong", powerful_client, at(2)},
          {"Weak", new_client, at(3)}},
         {5, 6},
         {"patron Strong Tandu", "patron Weak Soro"}},
        {"of the patrons of the standing chosen, the nearest",
         {{"Far", minor_patron, at(0)},
          {"Near", minor_patron, at(6)},
          {"Zorg", average_client, at(5)}},
         {2},
         {"patron Zorg Near"}},
        {"an alliance is joined by its shortest links",
         {{"A", notable, at(0), {}, {}, {}, true},
          {"B", notable, at(3), {}, {}, {}, true},
          {"C", notable, at(1), {}, {}, {}, true},
          {"Outsider", notable, at(2)}},
         {},
         {"alliance A C", "alliance C B"}},
        {"cartels and transfer points trade; a lone trader trades with no one",
         {{"Cartel", notable, at(0), {}, cartel}, {"Point", notable, at(4), {}, transfer_point}},
         {},
         {"trade Cartel Point"}},
        {"one trade race has no partner",
         {{"Cartel", notable, at(0), {}, cartel}, {"Other", notable, at(1)}},
         {},
         {}},
        {"military powers are rivals, and take an untied neighbour as a rival too",
         {{"Local", notable, at(0), local_power},
          {"Galactic", notable, at(4), galaxy_power},
          {"Next", notable, at(5)}},
         {},
         {"rivalry Local Galactic", "rivalry Galactic Next"}},
        {"a military power whose neighbours are all tied to it takes no neighbour as rival",
         {{"Power", notable, at(0), local_power}, {"Client", average_client, at(1)}},
         {},
         {"patron Client Power"}},
        {"a die chooses among several untied neighbours",
         {{"West", notable, {-1, 0}},
          {"Power", notable, at(0), local_power},
          {"East", notable, at(1)}},
         {5, 2},
         {"rivalry Power East"}},
        {"a race with a Bad Reputation is distrusted by its neighbours, not by those further",
         {{"Left", notable, {-1, 0}},
          {"Shunned", notable, at(0), {}, {}, "has a Bad Reputation"},
          {"Right", notable, at(1)},
          {"Far", notable, at(3)}},
         {},
         {"distrust Left Shunned", "distrust Right Shunned"}},
        {"a Wolfling Race far from the others is distrusted by the nearest",
         {{"Wolf", notable, at(0), {}, {}, "is a Wolfling Race"},
          {"Near", notable, at(3)},
          {"Far", notable, at(5)}},
         {},
         {"distrust Near Wolf"}},
    };
    for (const cast_case& t : cases) {
        SCOPED_TRACE(t.what);
        const std::vector<relation_party> parties = parties_of(t.cast);
        // The scripted dice give the case's draws in order. A case with no draws must be settled
        // without any die.
        dice_type dice = scripted_dice(t.draws);
        std::vector<std::string> got;
        for (const relation& r : find_relations(parties, dice)) got.push_back(shown(parties, r));
        // Both the relations and their order must match exactly.
        EXPECT_EQ(got, t.relations);
        // This fails when a case scripts more draws than the rules used.
        EXPECT_EQ(draws_left(dice), 0u) << "the rules left scripted draws unused";
    }
}

TEST(Relations, EachReasonNamesItsFields) {
    // Zorg's only patron is Kesh. Both trade, and Kesh, with a Bad Reputation, is one hex from
    // Zorg. Zorg, a local power, gets no rival, because its one neighbour is tied to it.
    const std::vector<relation_party> parties = parties_of({
        {"Zorg", average_client, at(0), local_power, cartel},
        {"Kesh", notable, at(1), {}, transfer_point, "has a Bad Reputation"},
    });
    dice_type dice = scripted_dice({});
    const std::vector<relation> relations = find_relations(parties, dice);
    // The relations come in the order patron, trade, distrust. Each reason starts with the field
    // it rests on.
    ASSERT_EQ(relations.size(), 3u);
    EXPECT_EQ(relations[0].reason,
              "galactic_standing: Zorg is an Average Client Race, Kesh a Notable Patron Race");
    EXPECT_EQ(relations[1].reason,
              "special_cases: Zorg runs a trade cartel, Kesh controls a minor transfer point");
    EXPECT_EQ(relations[2].reason,
              "special_cases: Kesh has a Bad Reputation; Zorg is its neighbour on the map");
}
