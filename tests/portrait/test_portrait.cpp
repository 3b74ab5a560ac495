#include "portrait/portrait.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "portrait/backdrop.hpp"
#include "portrait/framing.hpp"
#include "portrait/layout.hpp"
#include "portrait/plan.hpp"
#include "portrait/scale_panel.hpp"
#include "stages/driver.hpp"
#include "text_search.hpp"

// The portrait is checked against records made by hand, one for every body plan the tables can
// roll (each symmetry and posture, each split of limbs, extra limbs from none to "many") under
// every way of moving, with the other traits it draws varied from record to record: what the
// record counts is marked that many times, and the anatomy holds together. The real generator's
// species are checked the same way, through a real XML parser, by tests/checks/portraits.

namespace {

enum class movement {
    walker,
    winged,
    glider,
    aquatic,
    swimmer,
    amphibious,
    tunneller,
    climber,
    bog
};
constexpr std::array all_movements{movement::walker,    movement::winged,  movement::glider,
                                   movement::aquatic,   movement::swimmer, movement::amphibious,
                                   movement::tunneller, movement::climber, movement::bog};

void set_movement(creature_data_type& creature, movement how) {
    creature.environment = environment_type::grassland;
    switch (how) {
        case movement::walker:
            break;
        case movement::winged:
        case movement::glider:
            creature.environment = environment_type::unusual;
            creature.unusual_env = unusual_env_type::mountains_cliff;
            creature.secondary_env = environment_type::forest;
            creature.winged_flight = how == movement::winged;
            creature.glider = how == movement::glider;
            break;
        case movement::aquatic:
            creature.environment = environment_type::unusual;
            creature.unusual_env = unusual_env_type::aquatic;
            creature.fully_aquatic = true;
            break;
        case movement::swimmer:
        case movement::amphibious:
            creature.environment = environment_type::seashore;
            creature.secondary_env = environment_type::desert;
            creature.swimmer = how == movement::swimmer;
            creature.amphibious = how == movement::amphibious;
            break;
        case movement::tunneller:
            creature.environment = environment_type::unusual;
            creature.unusual_env = unusual_env_type::burrower;
            creature.tunneller = true;
            break;
        case movement::climber:
            creature.environment = environment_type::forest;
            creature.brachiator = true;
            break;
        case movement::bog:
            creature.environment = environment_type::unusual;
            creature.unusual_env = unusual_env_type::swamp_bog;
            creature.bog_dweller = true;
            break;
    }
}

// The walking and handling limbs of `limbs` main limbs in a posture, as the tables split them.
std::array<int, 2> split(posture_type posture, int limbs, bool four_hands) {
    switch (posture) {
        case posture_type::horizontal:
            return {limbs, 0};
        case posture_type::centauroid:
            return four_hands ? std::array{limbs - 4, 4} : std::array{limbs - 2, 2};
        case posture_type::semi_upright:
            return limbs >= 2 ? std::array{limbs - 2, 2} : std::array{0, limbs};
        case posture_type::upright:
            return limbs >= 2 ? std::array{2, limbs - 2} : std::array{limbs, 0};
        case posture_type::invertebrate:
            break;
    }
    return {0, limbs};
}

constexpr std::array<limb_type, 6> walking_types{
    limb_type::running_hooves, limb_type::cloven_hoof, limb_type::walking_paws,
    limb_type::grasping_paws,  limb_type::crude_hands, limb_type::large_fluke};
constexpr std::array<limb_type, 4> handling_types{limb_type::walking_paws, limb_type::grasping_paws,
                                                  limb_type::crude_hands, limb_type::hands};
constexpr std::array<limb_strength, 4> strengths{limb_strength::flimsy, limb_strength::weak,
                                                 limb_strength::fair, limb_strength::strong};
constexpr std::array<eye_placement_type, 6> placements{eye_placement_type::narrow,
                                                       eye_placement_type::front,
                                                       eye_placement_type::wide,
                                                       eye_placement_type::stalks,
                                                       eye_placement_type::all_around_non_binocular,
                                                       eye_placement_type::all_around};
constexpr std::array<weapon_type, 12> weapons{weapon_type::large_horns_or_tusks,
                                              weapon_type::spear,
                                              weapon_type::smashing_tail,
                                              weapon_type::butting_horns,
                                              weapon_type::horns,
                                              weapon_type::blunt_teeth,
                                              weapon_type::none,
                                              weapon_type::sharp_teeth,
                                              weapon_type::small_claws,
                                              weapon_type::fangs,
                                              weapon_type::large_claws,
                                              weapon_type::none};
constexpr std::array<poison_type, 4> poisons{poison_type::stinger, poison_type::poison_barbs,
                                             poison_type::poison_fangs, poison_type::none};
constexpr std::array<covering_type, 8> coverings{{
    {integument_type::fur},
    {integument_type::feathers_for_habitat},
    {integument_type::heavy_scales},
    {integument_type::hard_carapace},
    {integument_type::coat_of_slime},
    {.first = integument_type::scales, .chameleon = true},
    {.first = integument_type::skin, .second = integument_type::thick_fur},
    {integument_type::none},
}};

// A record of one body plan, its other drawn traits chosen by `k`, each by its own divisor so
// that they come together in every combination.
creature_data_type body_plan(symmetry_type symmetry, posture_type posture, int limbs,
                             int extra_limbs, movement how, int k) {
    creature_data_type creature;
    creature.symmetry = symmetry;
    creature.posture = posture;
    const auto [walking, handling] = split(posture, limbs, k % 2 == 1 && limbs >= 8);
    creature.num_limbs = limbs;
    creature.walking_limbs = walking;
    creature.handling_limbs = handling;
    creature.walk_limb_type = walking_types[k % walking_types.size()];
    creature.hand_limb_type = handling_types[k / 6 % handling_types.size()];
    creature.num_extra_limbs = extra_limbs;
    creature.ext_limb_st = strengths[k / 4 % strengths.size()];
    set_movement(creature, how);
    creature.size = static_cast<size_type>(k % 7);
    creature.bulk = static_cast<bulk_type>(k / 3 % 5);
    creature.diet = static_cast<diet_type>(k / 3 % 4);
    creature.number_of_eyes = 1 + k / 11 % 12;
    creature.blind = k % 13 == 0;
    creature.eye_placement = placements[k / 7 % placements.size()];
    creature.natural_weapons = {weapons[k % weapons.size()], weapons[(k / 2 + 5) % weapons.size()],
                                weapon_type::none};
    creature.natural_poisons = {poisons[k / 2 % poisons.size()], poison_type::none,
                                poison_type::none};
    creature.integument = coverings[k / 5 % coverings.size()];
    return creature;
}

std::vector<creature_data_type> every_body_plan() {
    struct plan_kind {
        symmetry_type symmetry;
        posture_type posture;
        int fewest_limbs;
    };
    constexpr std::array<plan_kind, 7> kinds{{
        {symmetry_type::bilateral, posture_type::horizontal, 0},
        {symmetry_type::bilateral, posture_type::centauroid, 6},
        {symmetry_type::bilateral, posture_type::semi_upright, 0},
        {symmetry_type::bilateral, posture_type::upright, 0},
        {symmetry_type::radial, posture_type::invertebrate, 0},
        {symmetry_type::radial, posture_type::semi_upright, 0},
        {symmetry_type::radial, posture_type::upright, 0},
    }};
    std::vector<creature_data_type> records;
    int k = 0;
    for (const plan_kind& kind : kinds) {
        for (const int limbs : {0, 1, 2, 3, 4, 6, 7, 8, 12}) {
            if (limbs < kind.fewest_limbs) continue;
            for (const int extra : {0, 1, 4, 9, many_extra_limbs}) {
                for (const movement how : all_movements) {
                    records.push_back(
                        body_plan(kind.symmetry, kind.posture, limbs, extra, how, k++));
                }
            }
        }
    }
    return records;
}

template <typename Value>
bool has(const repeat_list<Value>& list, Value entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// The words of a mark, or of a class attribute's value: "limb walking" is {"limb", "walking"}.
std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        if (end > 0) words.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

// How many elements of `svg` are marked `mark`: their class holds each of its words.
std::size_t marked(const std::string& svg, std::string_view mark) {
    const std::vector<std::string_view> wanted = words_of(mark);
    std::size_t count = 0;
    constexpr std::string_view attribute = "class=\"";
    for (auto at = svg.find(attribute); at != std::string::npos; at = svg.find(attribute, at + 1)) {
        const std::size_t start = at + attribute.size();
        const std::vector<std::string_view> words =
            words_of(std::string_view(svg).substr(start, svg.find('"', start) - start));
        const bool all = std::all_of(wanted.begin(), wanted.end(), [&](std::string_view word) {
            return std::find(words.begin(), words.end(), word) != words.end();
        });
        if (all) ++count;
    }
    return count;
}

// The weapon marks a record's weapons must show: each weapon with a shape, by its mark.
std::vector<std::string> weapon_marks(const creature_data_type& creature) {
    std::vector<std::string> marks;
    using enum weapon_type;
    const repeat_list<weapon_type>& weapon = creature.natural_weapons;
    const repeat_list<poison_type>& poison = creature.natural_poisons;
    if (has(weapon, horns) || has(weapon, butting_horns)) marks.push_back("weapon horns");
    if (has(weapon, spear)) marks.push_back("weapon spear");
    if (has(weapon, smashing_tail)) marks.push_back("weapon tail");
    if (has(weapon, sharp_teeth) || has(weapon, blunt_teeth)) marks.push_back("weapon teeth");
    if (has(weapon, fangs) || has(poison, poison_type::poison_fangs)) {
        marks.push_back("weapon fangs");
    }
    if (has(weapon, small_claws) || has(weapon, large_claws)) marks.push_back("weapon claws");
    if (has(poison, poison_type::stinger)) marks.push_back("weapon stinger");
    if (has(poison, poison_type::poison_barbs)) marks.push_back("weapon barbs");
    return marks;
}

void expect_marks_match_the_record(const creature_data_type& creature, const std::string& svg) {
    EXPECT_EQ(marked(svg, "limb walking"), static_cast<std::size_t>(creature.walking_limbs));
    EXPECT_EQ(marked(svg, "limb handling"), static_cast<std::size_t>(creature.handling_limbs));
    const bool many = creature.num_extra_limbs == many_extra_limbs;
    EXPECT_EQ(marked(svg, "limb extra"),
              static_cast<std::size_t>(many ? 0 : creature.num_extra_limbs));
    EXPECT_EQ(marked(svg, "fringe"), many ? 1u : 0u);
    EXPECT_EQ(marked(svg, "eye"), static_cast<std::size_t>(creature.number_of_eyes));
    EXPECT_EQ(marked(svg, "wing") > 0, creature.winged_flight);
    EXPECT_EQ(marked(svg, "membrane") > 0, creature.glider);
    EXPECT_EQ(marked(svg, "fin") > 0,
              creature.swimmer || creature.amphibious || creature.fully_aquatic);
    EXPECT_EQ(marked(svg, "digging") > 0, creature.tunneller);
    for (const std::string& mark : weapon_marks(creature)) {
        EXPECT_GT(marked(svg, mark), 0u) << mark;
    }
    if (has(creature.natural_weapons, weapon_type::large_horns_or_tusks)) {
        EXPECT_GT(marked(svg, "weapon horns") + marked(svg, "weapon tusks"), 0u);
    }
}

// The distance from `p` to the segment from `a` to `b`, and how far along it the nearest point
// lies, in thousandths.
struct nearest {
    std::int64_t distance;
    int along;
};

nearest nearest_on(point p, point a, point b) {
    const std::int64_t dx = b.x - a.x;
    const std::int64_t dy = b.y - a.y;
    const std::int64_t length = dx * dx + dy * dy;
    std::int64_t along = length == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) * 1000 / length;
    along = std::clamp<std::int64_t>(along, 0, 1000);
    const point at{static_cast<int>(a.x + dx * along / 1000),
                   static_cast<int>(a.y + dy * along / 1000)};
    return {distance(p, at), static_cast<int>(along)};
}

// Whether `p` lies inside the tube's outline, give or take a tenth of its width.
bool inside(const tube& shape, point p) {
    for (int k = 0; k + 1 < shape.count; ++k) {
        const tube_node& from = shape.nodes[k];
        const tube_node& to = shape.nodes[k + 1];
        const nearest near = nearest_on(p, from.at, to.at);
        const int width = from.half_width + (to.half_width - from.half_width) * near.along / 1000;
        if (near.distance <= width + width / 10 + 1) return true;
    }
    return false;
}

bool on_some_part(const portrait_plan& plan, point p, int parts) {
    for (int k = 0; k < parts; ++k) {
        if (inside(plan.parts[k].shape, p)) return true;
    }
    return false;
}

// Everything is attached: each body part grows from one laid out before it, each limb from the
// body; the feet of a species on the ground stand on it (a radial body's on the ground seen from
// above, at or in front of the ground line); and the picture holds it all, clear of the panel.
void expect_whole_anatomy(const creature_data_type& creature, std::uint64_t seed) {
    dice_type dice = feature_dice(seed, "portrait");
    const portrait_traits traits = traits_of(creature);
    const portrait_plan plan = lay_out(traits, dice);
    for (int k = 1; k < plan.part_count; ++k) {
        EXPECT_TRUE(on_some_part(plan, plan.parts[k].shape.nodes[0].at, k)) << "part " << k;
    }
    for (int k = 0; k < plan.limb_count; ++k) {
        const limb_part& limb = plan.limbs[k];
        EXPECT_TRUE(on_some_part(plan, limb.shape.nodes[0].at, plan.part_count)) << "limb " << k;
        if (limb.role != limb_role::walking) continue;
        EXPECT_EQ(limb.on_ground, !plan.airborne) << "limb " << k;
        if (!limb.on_ground) continue;
        const int sole = tube_end(limb.shape).y + limb.end_size;
        if (creature.symmetry == symmetry_type::bilateral) {
            EXPECT_EQ(sole, 0) << "limb " << k;
        } else {
            EXPECT_GE(sole, 0) << "limb " << k;
            EXPECT_LE(sole, plan.size / 2) << "limb " << k;
        }
    }
    const box extent = bounds(plan);
    const species_placement placed = place_species(extent, ground_line(traits.home), plan.airborne);
    const int ground = placed.ground;
    text_buffer unused;
    const svg_out frame{unused, placed.frame, {}};
    const point top_left = canvas_point(frame, {extent.left, extent.top});
    const point bottom_right = canvas_point(frame, {extent.right, extent.bottom});
    EXPECT_GE(top_left.x, 0);
    EXPECT_GE(top_left.y, 0);
    EXPECT_LE(bottom_right.x, canvas.width);
    EXPECT_LE(bottom_right.y, canvas.height);
    EXPECT_TRUE(top_left.x >= scale_panel.right || top_left.y >= scale_panel.bottom)
        << "the species overlaps the scale panel";
    if (!plan.airborne) {
        EXPECT_LE(canvas_point(frame, {0, extent.top}).y, ground);
    }
}

}  // namespace

TEST(Portrait, MarksWhatTheRecordCountsForEveryBodyPlan) {
    const std::vector<creature_data_type> records = every_body_plan();
    for (std::size_t k = 0; k < records.size(); ++k) {
        const creature_data_type& creature = records[k];
        SCOPED_TRACE("record " + std::to_string(k) + ": symmetry " +
                     std::to_string(static_cast<int>(creature.symmetry)) + ", posture " +
                     std::to_string(static_cast<int>(creature.posture)) + ", walking " +
                     std::to_string(creature.walking_limbs) + ", handling " +
                     std::to_string(creature.handling_limbs) + ", extra " +
                     std::to_string(creature.num_extra_limbs));
        expect_marks_match_the_record(creature, portrait(creature, k));
        expect_whole_anatomy(creature, k);
        if (HasFailure()) return;
    }
}

// One <svg> element on one line, the same bytes for the same seed; a stream of portraits can be
// cut apart at its empty lines.
TEST(Portrait, IsOneElementOnOneLineTheSameForTheSameSeed) {
    const creature_data_type creature = generate_species(7);
    const std::string picture = portrait(creature, 7);
    EXPECT_EQ(picture.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"portrait\"", 0), 0u);
    EXPECT_EQ(picture.substr(picture.size() - 7), "</svg>\n");
    EXPECT_EQ(count_of(picture, "\n"), 1u);
    EXPECT_EQ(portrait(creature, 7), picture);
    EXPECT_NE(portrait(creature, 8), picture)
        << "the portrait's own dice vary what the record leaves open";
    EXPECT_TRUE(contains(picture, "id=\"x7-b\""));
}

TEST(Portrait, TheNameIsItsTitleEscaped) {
    struct name_case {
        std::string name;
        std::string title;
    };
    const std::vector<name_case> cases{
        {"Zorg", "Zorg"},
        {"<b>&amp; ]]> \"q\" it's", "&lt;b&gt;&amp;amp; ]]&gt; &quot;q&quot; it&#39;s"},
        {std::string("a\x01z\x7f\xc3\xa9\tb", 8), "a\xEF\xBF\xBDz\x7f\xc3\xa9\tb"},
    };
    for (const auto& [name, title] : cases) {
        creature_data_type creature = generate_species(7);
        creature.name = name;
        EXPECT_TRUE(contains(portrait(creature, 7), "<title>" + title + "</title>")) << title;
    }
}

namespace {

// A walking bilateral species of average size in `posture`, of `bulk` build.
creature_data_type walker(posture_type posture, bulk_type bulk) {
    const int limbs = posture == posture_type::centauroid ? 6 : 4;
    creature_data_type creature =
        body_plan(symmetry_type::bilateral, posture, limbs, 0, movement::walker, 1);
    creature.size = size_type::average;
    creature.bulk = bulk;
    creature.natural_weapons = {};
    creature.natural_poisons = {};
    return creature;
}

int length_of(const tube& shape) {
    int length = 0;
    for (int k = 1; k < shape.count; ++k) {
        length += distance(shape.nodes[k - 1].at, shape.nodes[k].at);
    }
    return length;
}

struct proportions {
    int stoutness;  // the body's girth against its torso's length, in thousandths
    int neck;       // from the top of the torso (a centauroid's upright one) to the head
    int tail;
};

proportions proportions_of(const creature_data_type& creature, std::uint64_t seed) {
    dice_type dice = feature_dice(seed, "portrait");
    const portrait_plan plan = lay_out(traits_of(creature), dice);
    const tube& torso = torso_of(plan);
    const bool centauroid = creature.posture == posture_type::centauroid;
    const tube& upper = centauroid ? plan.parts[1].shape : torso;
    return {plan.girth * 1000 / length_of(torso), distance(tube_end(upper), plan.head.back),
            plan.tail < 0 ? 0 : length_of(plan.parts[plan.tail].shape)};
}

}  // namespace

// Within each posture the body takes its build from the record (a bulky body stouter than a
// slight one) and the length of its neck and tail from the portrait's dice.
TEST(Portrait, BodiesVaryWithBuildAndDiceWithinEachPosture) {
    for (const posture_type posture : {posture_type::horizontal, posture_type::centauroid,
                                       posture_type::semi_upright, posture_type::upright}) {
        SCOPED_TRACE("posture " + std::to_string(static_cast<int>(posture)));
        const proportions slight = proportions_of(walker(posture, bulk_type::slight), 1);
        const proportions bulky = proportions_of(walker(posture, bulk_type::bulky), 1);
        EXPECT_GT(bulky.stoutness, slight.stoutness * 3 / 2);
        proportions shortest{0, 1 << 30, 1 << 30};
        proportions longest{};
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            const proportions body = proportions_of(walker(posture, bulk_type::average), seed);
            shortest = {0, std::min(shortest.neck, body.neck), std::min(shortest.tail, body.tail)};
            longest = {0, std::max(longest.neck, body.neck), std::max(longest.tail, body.tail)};
        }
        EXPECT_GT(longest.neck, shortest.neck * 3 / 2) << shortest.neck << " to " << longest.neck;
        if (posture != posture_type::upright) {
            EXPECT_GT(longest.tail, shortest.tail * 3 / 2)
                << shortest.tail << " to " << longest.tail;
        }
    }
}

namespace {

// What tells a covering apart in a portrait: the marks of its texture, and how the body's edge is
// drawn (the outline's width, a fringe of tufts).
struct covering_look {
    std::string marks;
    std::string mark_width;
    std::string outline_width;
    bool tufted = false;
};

// The text of the attribute `name` in the first element of `svg` that has it, or "".
std::string attribute_of(std::string_view svg, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t found = svg.find(key);
    if (found == std::string_view::npos) return {};
    const std::size_t start = found + key.size();
    return std::string(svg.substr(start, svg.find('"', start) - start));
}

covering_look look_of(const std::string& svg, std::uint64_t seed) {
    const std::string prefix = "x" + std::to_string(seed) + "-";
    const std::size_t texture = svg.find("<pattern id=\"" + prefix + "t\"");
    const std::size_t outline = svg.find("<use href=\"#" + prefix + "b\" fill=\"none\"");
    covering_look look;
    if (texture != std::string::npos) {
        const std::string_view pattern =
            std::string_view(svg).substr(texture, svg.find("</pattern>", texture) - texture);
        look.marks = attribute_of(pattern, "d");
        look.mark_width = attribute_of(pattern, "stroke-width");
    }
    look.outline_width = attribute_of(std::string_view(svg).substr(outline), "stroke-width");
    look.tufted = contains(svg, "stroke-dasharray");
    return look;
}

}  // namespace

// Fur, feathers, scales, hide, shell and skin each look their own at card size: each has marks
// of its own, drawn no finer than 5 canvas units (about a fifth of a millimetre on a printed
// card) or filled, or an edge of its own.
TEST(Portrait, EachCoveringHasALookOfItsOwn) {
    using enum integument_type;
    const std::vector<integument_type> coverings{fur,        feathers,      scales,
                                                 thick_hide, hard_carapace, skin};
    std::vector<covering_look> looks;
    for (const integument_type integument : coverings) {
        const std::string_view name = display(integuments, integument);
        creature_data_type creature = generate_species(25);
        creature.integument = {integument};
        const covering_look look = look_of(portrait(creature, 25), 25);
        EXPECT_FALSE(look.marks.empty()) << name;
        EXPECT_TRUE(look.mark_width.empty() || std::stoi(look.mark_width) >= 5) << name;
        for (std::size_t k = 0; k < looks.size(); ++k) {
            const bool same = looks[k].marks == look.marks &&
                              looks[k].outline_width == look.outline_width &&
                              looks[k].tufted == look.tufted;
            EXPECT_FALSE(same) << name << " looks like " << display(integuments, coverings[k]);
        }
        looks.push_back(look);
    }
    EXPECT_TRUE(looks[0].tufted) << "fur has a fringe of tufts";
    EXPECT_GT(std::stoi(looks[3].outline_width), std::stoi(looks[5].outline_width))
        << "a thick hide is outlined heavier than skin";
}

// The silhouette is the portrait's body and limbs, laid out by the same dice: a path for each.
TEST(PortraitSilhouette, DrawsEachPartAndLimbOfThePortrait) {
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const creature_data_type creature = generate_species(seed);
        dice_type dice = feature_dice(seed, "portrait");
        const portrait_plan plan = lay_out(traits_of(creature), dice);
        text_buffer out;
        write_silhouette(creature, seed, "s<1>", out);
        const std::string symbol(view(out));
        EXPECT_TRUE(symbol.starts_with("<symbol id=\"s&lt;1&gt;\" viewBox=\"0 0 200 200\">"));
        EXPECT_TRUE(symbol.ends_with("</symbol>"));
        EXPECT_EQ(count_of(symbol, "<path "),
                  static_cast<std::size_t>(plan.part_count + plan.limb_count));
    }
}
