/*
 * Checks make_cast_document, the page's call, against the program: for good input it returns true
 * and leaves in the session's result exactly what make_cast and cast_document build, in each
 * format; for bad input it returns false and the result holds the program's reason. The page takes
 * its fields as text, so the seed is a string, roles come one a line and the name may carry
 * blanks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cast/cast.hpp"
#include "cast/cast_documents.hpp"
#include "web/page_cast.hpp"
#include "web/page_result.hpp"

// The page's cast is the program's: the same document for the same seed, roles and name, and
// the program's refusals.

TEST(PageCast, WritesTheProgramsCast) {
    // The expected cast is built directly from seed 7, three species and one role; the page gets
    // the same values as text with stray blanks and blank lines, which it must trim away for the
    // documents to match.
    cast_request request{.seed = 7, .size = 3};
    request.roles.push_back(parse_role("society=hive & size>=big").role);
    const species_cast cast = make_cast(request, choose_cast(request), "Vaelin Drift");
    page_session session;
    for (const std::string_view format : {"html", "json", "svg", "text"}) {
        ASSERT_TRUE(make_cast_document(session, "7", 3, "\n society=hive & size>=big \n\n",
                                       "  Vaelin Drift ", format, 1000000))
            << result_of(session);
        EXPECT_EQ(result_of(session), cast_document(cast, *format_named(format))) << format;
    }
    // without a name, the sector's name made from the seed
    ASSERT_TRUE(make_cast_document(session, "7", 2, "", " ", "json", 10));
    EXPECT_NE(result_of(session).find("\"name\": \"" + suggested_sector(7) + "\""),
              std::string::npos);
}

TEST(PageCast, RefusesWhatTheProgramRefuses) {
    const std::vector<std::pair<std::vector<std::string_view>, std::string_view>> refused{
        {{"x", "3", "", "", "html"}, "the seed 'x' is not a whole number"},
        {{"7", "1", "", "", "html"}, "a cast holds 2 to 64 species"},
        {{"7", "65", "", "", "html"}, "a cast holds 2 to 64 species"},
        {{"7", "2", "iq>9", "", "html"}, "role 'iq>9': no species has iq>9"},
        {{"7", "2", "iq=5\niq=6\niq=7", "", "html"}, "a cast of 2 has no room for 3 roles"},
        {{"7", "2", "", ".hidden", "html"}, "a name may not start with '.'"},
        {{"7", "2", "", "", "markdown"}, "no cast in the format 'markdown'"},
        {{"0", "2", "iq>=4\nsociety=hive & iq>=7", "", "html"},
         "no species for the role 'society=hive & iq>=7' in 3 tries from seed 0"},
    };
    page_session session;
    for (const auto& [arguments, reason] : refused) {
        SCOPED_TRACE(reason);
        // The size is converted here because the page takes it as a number; the final 3 is the try
        // limit, as the last refusal shows with "in 3 tries from seed 0".
        EXPECT_FALSE(make_cast_document(session, arguments[0],
                                        std::stoull(std::string(arguments[1])), arguments[2],
                                        arguments[3], arguments[4], 3));
        // Only that the reason appears somewhere in the result is checked, not the whole text.
        EXPECT_NE(result_of(session).find(reason), std::string::npos) << result_of(session);
    }
}
