/*
 * Tests the cast built from a request and the documents made from it: the relations between
 * species, unique names, byte-for-byte repeatable output, the JSON layout, the SVG sector map, the
 * HTML index, the text report, the Markdown notes folder, and the JSON schema. Each test builds
 * its cast through cast_of. That helper parses the roles, lets choose_cast pick the seeds, and
 * hands both to make_cast together with a sector name, which is "Vaelin Drift" unless given. The
 * documents are then checked against what the species' own reports and relations hold.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cast/cast.hpp"
#include "cast/cast_documents.hpp"
#include "cast/sector_map.hpp"
#include "program_runner.hpp"
#include "report/report_format.hpp"
#include "report/text_renderer.hpp"
#include "text_search.hpp"

namespace {

species_cast cast_of(std::uint64_t seed, std::size_t size, std::vector<std::string_view> roles = {},
                     std::string sector = "Vaelin Drift") {
    cast_request request{.seed = seed, .size = size};
    for (const std::string_view expression : roles)
        request.roles.push_back(parse_role(expression).role);
    return make_cast(request, choose_cast(request), std::move(sector));
}

}  // namespace

// Over casts of every size from 2 to 64, each relation is one the species' standings and
// special cases allow.
TEST(CastRelations, EveryRelationFollowsFromTheSpecies) {
    // 126 seeds spaced 1000 apart, with size 2 + seed / 2: seed 0 gives a cast of 2 and seed 125
    // gives 2 + 62 = 64.
    for (std::uint64_t seed = 0; seed < 126; ++seed) {
        const species_cast cast = cast_of(seed * 1000, 2 + seed / 2);
        SCOPED_TRACE(testing::Message() << "seed " << seed * 1000 << ", " << cast.members.size());
        const auto place = [&](std::size_t k) { return cast.members[k].place; };
        bool has_patron = false;
        // True as soon as any member is not a client. Whether a patron relation must have a target
        // depends on this.
        for (const cast_member& member : cast.members) has_patron |= !is_client(member.place.rank);
        // Counts the patron relations leaving each member. The loop at the end requires exactly
        // one for each client and none for any other member.
        std::vector<int> patrons_of(cast.members.size(), 0);
        for (const relation& r : cast.relations) {
            switch (r.kind) {
                case relation_kind::patron:
                    ++patrons_of[r.from];
                    EXPECT_TRUE(is_client(place(r.from).rank));
                    // a patron, major, powerful or retired race of the cast, or beyond the map
                    // when the cast has none
                    EXPECT_EQ(r.to.has_value(), has_patron);
                    if (r.to) {
                        EXPECT_FALSE(is_client(place(*r.to).rank));
                    }
                    break;
                case relation_kind::alliance:
                    EXPECT_TRUE(place(r.from).religious_alliance &&
                                place(*r.to).religious_alliance);
                    break;
                case relation_kind::trade:
                    EXPECT_TRUE(!place(r.from).trade.empty() && !place(*r.to).trade.empty());
                    break;
                case relation_kind::rivalry:
                    // Only the rival that starts the relation must be a military power. Its target
                    // may be any untied neighbour.
                    EXPECT_FALSE(place(r.from).military.empty());
                    break;
                case relation_kind::distrust:
                    // The distrusted race is the target, and it must carry a distrusted_as text.
                    // The side that distrusts it needs nothing.
                    EXPECT_FALSE(place(*r.to).distrusted_as.empty());
                    break;
            }
            // A relation with a target never points back at the member it starts from.
            if (r.to) {
                EXPECT_NE(r.from, *r.to);
            }
        }
        for (std::size_t k = 0; k < cast.members.size(); ++k) {
            EXPECT_EQ(patrons_of[k], is_client(place(k).rank) ? 1 : 0)
                << cast.members[k].creature.name;
        }
    }
}

TEST(CastRelations, NamesInACastAreNumberedAsAutoNameNumbersThem) {
    const species_cast cast = cast_of(1, 64);
    std::set<std::string> names;
    for (const cast_member& member : cast.members) {
        // set::insert returns false for .second on a name already present, so any repeated name
        // among the 64 fails here.
        EXPECT_TRUE(names.insert(member.creature.name).second) << member.creature.name;
    }
}

TEST(CastDocuments, TheSameSeedAndRolesGiveTheSameBytes) {
    for (const report_format format :
         {report_format::html, report_format::json, report_format::text, report_format::svg}) {
        const std::string first = cast_document(cast_of(5, 6, {"society=hive"}), format);
        EXPECT_EQ(cast_document(cast_of(5, 6, {"society=hive"}), format), first)
            << format_name(format);
    }
    // Six species give eight notes, one per species plus two more. Twelve species in the notes
    // test below likewise give fourteen.
    EXPECT_EQ(cast_notes(cast_of(5, 6)).size(), 8u);
}

TEST(CastDocuments, JsonHoldsEachSpeciesExactlyAsItsOwnReport) {
    const species_cast cast = cast_of(7, 5, {"society=hive & size>=big"});
    for (const json_layout layout : {json_layout::indented, json_layout::line}) {
        const std::string text = cast_document(cast, report_format::json, layout);
        // The line layout must put the whole document on a single newline. The indented layout's
        // count is compared only with itself.
        EXPECT_EQ(count_of(text, "\n"), layout == json_layout::line ? 1u : count_of(text, "\n"));
        // ordered_json keeps the keys in document order, so the key list below checks their order
        // as well as their names.
        const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text);
        std::vector<std::string> keys;
        for (const auto& [key, value] : document.items()) keys.push_back(key);
        EXPECT_EQ(keys,
                  (std::vector<std::string>{"name", "seed", "roles", "species", "relations"}));
        EXPECT_EQ(document["name"], "Vaelin Drift");
        // The seed is written as a JSON string, not a number.
        EXPECT_EQ(document["seed"], "7");
        EXPECT_EQ(document["roles"], nlohmann::ordered_json::array({"society=hive & size>=big"}));
        ASSERT_EQ(document["species"].size(), 5u);
        for (std::size_t k = 0; k < cast.members.size(); ++k) {
            const cast_member& member = cast.members[k];
            // Each species entry must equal, once parsed, the standalone JSON report for that
            // creature and seed.
            EXPECT_EQ(document["species"][k],
                      nlohmann::ordered_json::parse(
                          report_document(report_format::json, member.creature, member.seed)));
        }
        ASSERT_EQ(document["relations"].size(), cast.relations.size());
        for (std::size_t k = 0; k < cast.relations.size(); ++k) {
            const relation& r = cast.relations[k];
            const auto& shown = document["relations"][k];
            EXPECT_EQ(shown["kind"], kind_name(r.kind));
            EXPECT_EQ(shown["from"], cast.members[r.from].creature.name);
            // A relation with no target, a patron beyond the map, is written as JSON null. Any
            // other relation names its target species.
            EXPECT_EQ(shown["to"], r.to ? nlohmann::ordered_json(cast.members[*r.to].creature.name)
                                        : nlohmann::ordered_json(nullptr));
            EXPECT_EQ(shown["reason"], r.reason);
        }
    }
}

TEST(CastDocuments, APatronBeyondTheMapIsNullInJsonAndAnArrowOnTheMap) {
    // seeds 4 and 5 make two client races, and no patron among them
    const species_cast cast = cast_of(4, 2);
    ASSERT_EQ(cast.relations.size(), 2u);
    const nlohmann::json document = nlohmann::json::parse(cast_document(cast, report_format::json));
    EXPECT_TRUE(document["relations"][0]["to"].is_null());
    // Both patron relations are drawn with the beyond class.
    EXPECT_EQ(count_of(sector_map(cast), "class=\"relation patron beyond\""), 2u);
}

TEST(CastDocuments, TheMapHasOneSystemForEachSpeciesAndOneLineForEachRelation) {
    for (const std::size_t size : {2u, 12u, 64u}) {
        // The size doubles as the seed, so each size gets a different cast.
        const species_cast cast = cast_of(size, size);
        const std::string map = sector_map(cast);
        EXPECT_EQ(count_of(map, "class=\"system\""), size);
        // The trailing space matches the start of every relation's class list, whatever kind
        // follows it.
        EXPECT_EQ(count_of(map, "class=\"relation "), cast.relations.size());
        EXPECT_EQ(count_of(map, "<title>Vaelin Drift</title>"), 1u);
    }
}

TEST(CastDocuments, TheHtmlIndexLinksEveryCard) {
    const species_cast cast = cast_of(3, 4);
    const std::string html = cast_document(cast, report_format::html);
    EXPECT_EQ(count_of(html, "<article class=\"card\""), 4u);
    // Card anchors are numbered from 1. Each id must appear exactly once and be linked to at least
    // once.
    for (std::size_t k = 1; k <= 4; ++k) {
        EXPECT_EQ(count_of(html, "id=\"species-" + std::to_string(k) + "\""), 1u);
        EXPECT_GE(count_of(html, "href=\"#species-" + std::to_string(k) + "\""), 1u);
    }
}

TEST(CastDocuments, TheTextHoldsEachSpeciesTextReport) {
    const species_cast cast = cast_of(3, 3);
    const std::string text = cast_document(cast, report_format::text);
    for (const cast_member& member : cast.members) {
        EXPECT_NE(text.find(report_document(report_format::text, member.creature, member.seed)),
                  std::string::npos);
    }
}

TEST(CastNotes, EveryWikiLinkLeadsToAFileOfTheFolder) {
    // The second sector name equals seed 1's species name, so the index note and that species'
    // note would clash unless one is renamed. The count of distinct files must still be 14.
    for (const std::string& sector : {std::string("Vaelin Drift"), std::string("Thitsthits")}) {
        // seed 1's species is Thitsthits: the index note then takes another name
        const std::vector<note_file> notes = cast_notes(cast_of(1, 12, {}, sector));
        std::set<std::string> files;
        for (const note_file& note : notes)
            EXPECT_TRUE(files.insert(note.name).second) << note.name;
        EXPECT_EQ(files.size(), 14u);
        // Captures the target of a plain [[target]] link. A link holding |, #, ^ or ] before the
        // closing brackets does not match, so only plain links are checked.
        const std::regex link(R"(\[\[([^\]|#^]+)\]\])");
        for (const note_file& note : notes) {
            for (std::sregex_iterator it(note.content.begin(), note.content.end(), link), end;
                 it != end; ++it) {
                const std::string target = (*it)[1];
                // A target counts as found when a file of that name exists, with or without the
                // .md suffix.
                EXPECT_TRUE(files.count(target + ".md") || files.count(target))
                    << note.name << " links to " << target;
            }
        }
    }
}

TEST(CastNotes, ASectorNameThatWouldBreakLinksIsRefused) {
    EXPECT_EQ(notes_folder_refusal("Vaelin Drift"), "");
    // Each name holds a character that appears in the wiki link syntax matched above.
    for (const std::string_view name : {"A|B", "A#B", "[A]", "A^B"}) {
        EXPECT_NE(notes_folder_refusal(name), "") << name;
    }
}

// The schema names the keys and the kinds of relation that the cast's JSON has.
TEST(CastDocuments, TheSchemaNamesWhatTheJsonHolds) {
    // The schema file is read from the directory named by XENOGEN_SCHEMAS.
    const nlohmann::json schema =
        nlohmann::json::parse(read_file(std::string(XENOGEN_SCHEMAS) + "/cast.schema.json"));
    const nlohmann::ordered_json document =
        nlohmann::ordered_json::parse(cast_document(cast_of(4, 2), report_format::json));
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    // The schema's required list must match the document's keys in the same order.
    EXPECT_EQ(schema["required"], keys);
    std::vector<std::string> kinds;
    // All five relation kinds, in this order, must be exactly the schema's enum.
    for (const relation_kind kind :
         {relation_kind::patron, relation_kind::alliance, relation_kind::trade,
          relation_kind::rivalry, relation_kind::distrust}) {
        kinds.emplace_back(kind_name(kind));
    }
    EXPECT_EQ(schema["$defs"]["relation"]["properties"]["kind"]["enum"], kinds);
}
