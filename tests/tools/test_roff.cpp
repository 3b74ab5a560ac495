/*
 * Checks roff_from_markup and roff_escaped against exact roff text: each markup case must convert
 * to its expected output, and input they cannot write (unclosed or crossed emphasis, non-ASCII
 * letters) must throw std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generate/roff.hpp"

namespace {

// One markup input paired with the exact roff it must become.
struct roff_case {
    std::string_view markup;
    std::string_view roff;
};

TEST(Roff, MarkupBecomesFontsAndEscapedCharacters) {
    const std::vector<roff_case> cases = {
        {"**--seed** *N*", "\\fB\\-\\-seed\\fR \\fIN\\fR"},
        {"*NAME*-*k*.txt", "\\fINAME\\fR\\-\\fIk\\fR.txt"},
        {"back\\slash, ~ and 2^64", "back\\(rsslash, \\(ti and 2\\(ha64"},
        {"“seed\u00a0*N*” (*N* ≥ 1) …", "\\(lqseed\\~\\fIN\\fR\\(rq (\\fIN\\fR \\(>= 1) ..."},
        // a line that would start with a request's "." or "'" starts with a zero-width space
        {".hidden\n'quote\nthe species' own. ...", "\\&.hidden\n\\&'quote\nthe species' own. ..."},
        {"A sentence.\n... then more", "A sentence.\n\\&... then more"},
    };
    for (const roff_case& each : cases) {
        EXPECT_EQ(roff_from_markup(each.markup), each.roff) << each.markup;
    }
    // roff_escaped leaves asterisks as plain text but still escapes the hyphen.
    EXPECT_EQ(roff_escaped("*not markup* -v"), "*not markup* \\-v");
}

TEST(Roff, RefusesWhatItCannotWrite) {
    // The third entry opens bold, then italic, and closes bold first, so the spans cross; it is
    // refused like the two left open.
    for (const std::string_view markup : {"**left open", "*also", "**bold *inside** italic*"}) {
        EXPECT_THROW(roff_from_markup(markup), std::invalid_argument) << markup;
    }
    EXPECT_THROW(roff_escaped("caf\u00e9"), std::invalid_argument) << "groff reads no UTF-8";
}

}  // namespace
