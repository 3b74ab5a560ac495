#include "core/markup_escaping.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "escape_cases.hpp"

TEST(MarkupEscaping, HtmlWritesMarkupCharactersAsReferences) {
    const std::vector<escape_case> cases{
        {"Zorg", "Zorg"},
        {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
        {"a & b", "a &amp; b"},
        {"&lt;", "&amp;lt;"},
        {"\"quoted\"", "&quot;quoted&quot;"},
        {"a|b *c* _d_ `e` \\f", "a|b *c* _d_ `e` \\f"},
        {"K\xc3\xa9sh", "K\xc3\xa9sh"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(written(put_html, text), escaped) << text;
    }
}

// XML 1.0 cannot hold a C0 control character other than tab, line feed and carriage return, not
// even as a reference: each becomes U+FFFD, and DEL and UTF-8 stay as they are.
TEST(MarkupEscaping, XmlAlsoReplacesTheControlsXmlCannotHold) {
    const std::vector<escape_case> cases{
        {"<b>&amp; \"q\" it's", "&lt;b&gt;&amp;amp; &quot;q&quot; it&#39;s"},
        {std::string("a\x01z\x1f", 4), "a\xEF\xBF\xBDz\xEF\xBF\xBD"},
        {std::string("\0", 1), "\xEF\xBF\xBD"},
        {"tab\tline\ncr\r\x7f K\xc3\xa9sh", "tab\tline\ncr\r\x7f K\xc3\xa9sh"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(written(put_xml, text), escaped) << text;
    }
}
