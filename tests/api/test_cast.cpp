/*
 * Checks that the library's cast calls agree with the command-line program run on the same
 * arguments. Each case becomes both a command line and a set of cast options. The rendered output,
 * the fields of a made cast and the refusal messages are then compared with what the program
 * prints. The refusals for counts, role slots, tries and formats are pinned as fixed strings.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/refusal.hpp"
#include "program_runner.hpp"
#include "xenogen/xenogen.hpp"

// The interface's cast against the program's: `xenogen --cast N ... --stdout`.

namespace {

// One cast to compare: the species count, the starting seed, the role conditions in slot order,
// and the sector.
struct cast_case {
    std::size_t species;
    std::uint64_t seed;
    std::vector<std::string> roles;
    std::string sector;  // empty: no --name, the suggested sector
};

// The third case's last role has spaces around it and an '&' with no spaces, so the program and
// the library must trim and split it alike.
const std::vector<cast_case> casts{
    {2, 0, {}, ""},
    // the seeds wrap past 2^64 - 1
    {5, 18446744073709551614u, {"society=hive & size>=big"}, "Veil Reach"},
    {12, 42, {"iq>=6", "society=herd", " size<=small&diet=herbivore "}, ""},
};

std::string program_arguments(const cast_case& cast) {
    std::string arguments =
        "--cast " + std::to_string(cast.species) + " --seed " + std::to_string(cast.seed);
    for (const std::string& role : cast.roles) arguments += " --role '" + role + "'";
    if (!cast.sector.empty()) arguments += " --name '" + cast.sector + "'";
    return arguments + " --stdout";
}

xenogen::cast_options options_of(const cast_case& cast) {
    return {.seed = cast.seed, .roles = cast.roles, .sector = cast.sector};
}

}  // namespace

TEST(InterfaceCast, RenderIsTheProgramsStandardOutputInEveryFormatACastHas) {
    const program_dir dir;
    for (const cast_case& cast : casts) {
        // Markdown is left out because a cast in Markdown is refused as one document, as the last
        // test checks.
        for (const xenogen::format format : {xenogen::format::text, xenogen::format::json,
                                             xenogen::format::html, xenogen::format::svg}) {
            const std::string format_name(xenogen::format_name(format));
            const auto program = dir.run(program_arguments(cast) + " -f " + format_name);
            ASSERT_EQ(program.status, 0) << program.err;
            EXPECT_EQ(xenogen::render_cast(cast.species, options_of(cast), format), program.out)
                << program_arguments(cast) << " -f " << format_name;
        }
    }
}

TEST(InterfaceCast, MakeCastHoldsWhatTheJsonSays) {
    const program_dir dir;
    for (const cast_case& given : casts) {
        const auto program = dir.run(program_arguments(given) + " -f json");
        ASSERT_EQ(program.status, 0) << program.err;
        // The program's JSON is the reference. Seeds are compared as decimal strings because the
        // JSON holds them as text.
        const nlohmann::json json = nlohmann::json::parse(program.out);
        const xenogen::cast cast = xenogen::make_cast(given.species, options_of(given));
        EXPECT_EQ(cast.sector, json["name"]);
        EXPECT_EQ(std::to_string(cast.seed), json["seed"]);
        EXPECT_EQ(cast.roles, json["roles"].get<std::vector<std::string>>());
        ASSERT_EQ(cast.members.size(), json["species"].size());
        for (std::size_t k = 0; k < cast.members.size(); ++k) {
            const xenogen::cast_member& member = cast.members[k];
            EXPECT_EQ(member.name, json["species"][k]["name"]);
            EXPECT_EQ(std::to_string(member.seed), json["species"][k]["seed"]);
            // The roles take the first slots, in order, each with a species that meets it.
            if (k < cast.roles.size()) {
                EXPECT_EQ(member.role, k);
                // A search of one try from the member's seed is expected not to throw, which ties
                // the member's seed to its role.
                EXPECT_NO_THROW(
                    xenogen::search(cast.roles[k], {.from = member.seed, .max_tries = 1}));
            } else {
                EXPECT_EQ(member.role, std::nullopt);
            }
        }
        ASSERT_EQ(cast.relations.size(), json["relations"].size());
        for (std::size_t k = 0; k < cast.relations.size(); ++k) {
            const xenogen::cast_relation& relation = cast.relations[k];
            const nlohmann::json& expected = json["relations"][k];
            EXPECT_EQ(xenogen::relation_name(relation.kind), expected["kind"]);
            // Relations refer to members by index. at() turns an index out of range into a failed
            // test instead of a read past the vector.
            EXPECT_EQ(cast.members.at(relation.from).name, expected["from"]);
            // A relation with no target must appear as JSON null in the program's output.
            EXPECT_EQ(relation.to ? nlohmann::json(cast.members.at(*relation.to).name)
                                  : nlohmann::json(nullptr),
                      expected["to"]);
            EXPECT_EQ(relation.reason, expected["reason"]);
        }
    }
}

TEST(InterfaceCast, RolesAndSectorsAreRefusedWithTheProgramsReasons) {
    struct case_type {
        std::vector<std::string> roles;
        std::string sector;
        std::string program_arguments;
    };
    const std::vector<case_type> cases{
        {{"iq>=12"}, "", "--role 'iq>=12'"},
        {{"size=big", "deit=carnivore"}, "", "--role size=big --role deit=carnivore"},
        {{"iq>6 & iq<5"}, "", "--role 'iq>6 & iq<5'"},
        {{"  "}, "", "--role '  '"},
        {{}, "a/b", "--name a/b"},
    };
    const program_dir dir;
    // Each bad role or sector must make the program exit with a non-zero status and make the
    // library throw a message found in the program's error output.
    for (const auto& [roles, sector, arguments] : cases) {
        const auto program = dir.run("--cast 3 -s 1 --stdout -f json " + arguments);
        ASSERT_NE(program.status, 0) << arguments;
        const std::string refusal = refusal_of(
            [&] { (void)xenogen::make_cast(3, {.seed = 1, .roles = roles, .sector = sector}); });
        // Only containment is checked, since the program's error output may hold more than the
        // library's message.
        EXPECT_NE(program.err.find(refusal), std::string::npos) << refusal << "\n" << program.err;
    }
}

TEST(InterfaceCast, CountsTriesAndFormatsAreRefused) {
    const std::vector<std::string> three_roles{"iq>=5", "iq>=5", "iq>=5"};
    // Counts of 1 and 65 lie just outside the 2 to 64 species that the message names.
    EXPECT_EQ(refusal_of([] { (void)xenogen::make_cast(1, {.seed = 1}); }),
              "a cast holds 2 to 64 species, not 1");
    EXPECT_EQ(refusal_of([] { (void)xenogen::make_cast(65, {.seed = 1}); }),
              "a cast holds 2 to 64 species, not 65");
    // Three roles cannot fit into the two slots of a cast of two.
    EXPECT_EQ(refusal_of([&] { (void)xenogen::make_cast(2, {.seed = 1, .roles = three_roles}); }),
              "a cast of 2 has 2 slots for 3 roles");
    // Fifteen tries from seed 1 find no species that meets all three conditions, so the cast is
    // refused, naming the role and the count.
    EXPECT_EQ(refusal_of([] {
                  (void)xenogen::make_cast(
                      3,
                      {.seed = 1, .roles = {"society=hive & iq>=7 & size>=big"}, .max_tries = 15});
              }),
              "no species for the role 'society=hive & iq>=7 & size>=big' in 15 tries from seed 1");
    EXPECT_EQ(refusal_of([] {
                  (void)xenogen::make_cast(3, {.seed = 1, .roles = {"iq>=5"}, .max_tries = 0});
              }),
              "the seeds a role tries must be at least 1");
    EXPECT_EQ(
        refusal_of([] { (void)xenogen::render_cast(3, {.seed = 1}, xenogen::format::markdown); }),
        "a cast in Markdown is a folder of notes: one document is html, json, svg or text");
}
