/*
 * Checks the HTML card in four ways. First, that it is a complete document with no outside
 * resources. Second, that seed 7 named Zorg shows its expected summary, portrait, sections, table
 * rows and footer. Third, that names are HTML-escaped everywhere, and shell-quoted before escaping
 * in the footer command. Fourth, that several cards share one document, with a page-break rule
 * between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/model.hpp"
#include "report/rendered.hpp"
#include "stages/driver.hpp"
#include "text_search.hpp"

namespace {}  // namespace

// Printed or opened anywhere, the card needs nothing but itself: its portrait refers only to its
// own parts (url(#...), href="#..."), and names no address but its SVG namespace.
TEST(HtmlRenderer, CardIsSelfContained) {
    const std::string card = html_of(named(generate_species(7), "Zorg"));
    // An rfind from position 0 only matches at the very start, so this checks that the document
    // opens with the doctype.
    EXPECT_EQ(card.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_TRUE(contains(card, "<meta charset=\"utf-8\">"));
    EXPECT_TRUE(contains(card, "<style>"));
    for (const std::string outside : {"<script", "@import", "@font-face", "<link", "src="}) {
        EXPECT_FALSE(contains(card, outside)) << outside;
    }
    // Every "://" must belong to the SVG namespace attribute. Every url( and href= must point to a
    // '#' fragment inside the card.
    EXPECT_EQ(count_of(card, "://"), count_of(card, "xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_EQ(count_of(card, "url("), count_of(card, "url(#"));
    EXPECT_EQ(count_of(card, "href="), count_of(card, "href=\"#"));
    // The last 16 characters must be exactly the closing body and html tags, each followed by a
    // newline.
    EXPECT_EQ(card.substr(card.size() - 16), "</body>\n</html>\n");
}

TEST(HtmlRenderer, SeedSevenCardShowsTheSummarySectionsAndFooter) {
    const std::string card = html_of(named(generate_species(7), "Zorg"));
    EXPECT_TRUE(contains(card, "<title>Zorg</title>"));
    EXPECT_TRUE(contains(card,
                         "<h1>Zorg</h1>\n<header class=\"lead\"><p class=\"summary\">A tall, "
                         "slight, hyperactive carnivore of the tundra that hunts by pouncing and "
                         "lives in family groups.</p>\n<svg "));
    // Exactly one svg element appears, and the next check places it at the end of the lead header.
    EXPECT_EQ(count_of(card, "<svg "), 1u) << "the portrait";
    EXPECT_TRUE(contains(card, "</svg>\n</header>"));
    EXPECT_TRUE(contains(card, "<section><h2>Home Environment</h2>\n<p>Tundra or Steppe</p>"));
    EXPECT_TRUE(contains(card, "<tr><th>Curiosity</th><td>Curious, Curiosity 1</td></tr>"));
    EXPECT_TRUE(contains(card,
                         "<tr><th>Special Hearing Ability</th><td><ol><li>Directional "
                         "Hearing (as humans)</li><li>Sonar (as dolphins or bats)</li></ol>"));
    EXPECT_TRUE(contains(card,
                         "<footer>Seed 7, xenogen 9.8.7. To make this species again: "
                         "<code>xenogen --seed 7 --name Zorg</code></footer>"));

    report_model model;
    build_model(generate_species(7), model);
    // The name section is written as the h1 rather than an h2, so there is one fewer h2 than the
    // model has sections.
    EXPECT_EQ(count_of(card, "<h2>"), model.section_count - 1) << "every section but the name";
}

TEST(HtmlRenderer, NamesShowAsTyped) {
    struct name_case {
        std::string name;
        std::string shown;
    };
    const std::vector<name_case> cases{
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"Tom & \"Jerry\"", "Tom &amp; &quot;Jerry&quot;"},
        {"it's", "it&#39;s"},
        {"a|b *c* _d_ `e` \\f", "a|b *c* _d_ `e` \\f"},
    };
    for (const auto& [name, shown] : cases) {
        // null_creature with only its name changed, so the escaped name is the only thing that
        // varies between cases.
        const std::string card = html_of(named(null_creature, name));
        EXPECT_TRUE(contains(card, "<title>" + shown + "</title>")) << name;
        EXPECT_TRUE(contains(card, "<h1>" + shown + "</h1>")) << name;
        // Even a name holding a script tag must leave no "<script" anywhere in the card.
        EXPECT_FALSE(contains(card, "<script")) << name;
    }
    // the footer's command, quoted for the shell, then escaped for HTML
    EXPECT_TRUE(contains(html_of(named(null_creature, "it's <b>")),
                         "<code>xenogen --seed 7 --name &#39;it&#39;\\&#39;&#39;s &lt;b&gt;&#39;"
                         "</code>"));
}

// The document is started once, one card is rendered per seed, and the document is ended once. All
// three cards go into one buffer between a single head and tail.
TEST(HtmlRenderer, SeveralCardsAreOneDocumentWithAPageBreakBetween) {
    text_buffer out;
    start_html_document(out, "Zorg-1 to Zorg-3");
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        report_model model;
        const creature_data_type creature = generate_species(seed);
        build_model(creature, model);
        render_html_card(model, creature, {seed, test_version}, out);
    }
    end_html_document(out);
    const std::string document(view(out));
    EXPECT_EQ(count_of(document, "<!DOCTYPE"), 1u);
    EXPECT_EQ(count_of(document, "<article class=\"card\">"), 3u);
    EXPECT_EQ(count_of(document, "</html>"), 1u);
    // This stylesheet rule starts every card after the first on a new printed page.
    EXPECT_TRUE(contains(document, ".card + .card { break-before: page; }"));
}
