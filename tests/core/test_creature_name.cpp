#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/creature_name.hpp"

// The name rule every name follows, as typed: what is trimmed, and which characters refuse it.

TEST(CreatureName, WhatSurroundsANameUnseenIsTrimmed) {
    struct case_type {
        std::string typed;
        std::string name;
    };
    const std::vector<case_type> cases{
        {"  Zorg  ", "Zorg"},
        {"\xEF\xBB\xBFZorg", "Zorg"},      // a byte-order mark, as an editor saves it
        {"\xEF\xBB\xBF  Zorg", "Zorg"},    // and spaces after it
        {"\xC2\xA0Zorg\xC2\xA0", "Zorg"},  // no-break spaces
        {"\xE3\x80\x80Zorg\xE2\x80\xAF\xE2\x80\xA8",
         "Zorg"},                                  // ideographic, narrow, line separator
        {"\tZorg\x0b\x0c", "Zorg"},                // white space that is a control character
        {"Big\xC2\xA0Zorg", "Big\xC2\xA0Zorg"},    // within the name it stays
        {"Zorg\xEF\xBB\xBF", "Zorg\xEF\xBB\xBF"},  // a mark at the end is no byte-order mark
        {"\xE2\x80\x8BZorg", "\xE2\x80\x8BZorg"},  // a zero-width space is no white space
        {"\xC2\xA0\xC2", "\xC2"},                  // a broken character ends the trimming
        {"\xEF\xBB\xBF \xC2\xA0", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(trimmed_name(c.typed), c.name) << c.typed;
}

TEST(CreatureName, NoncharactersAreRefusedLikeControlCharacters) {
    struct case_type {
        std::string name;
        bool refused;
    };
    const std::vector<case_type> cases{
        {"Zorg\xEF\xBF\xBF", true},       // U+FFFF
        {"Zorg\xEF\xBF\xBE", true},       // U+FFFE
        {"Zorg\xEF\xB7\x90", true},       // U+FDD0
        {"Zorg\xEF\xB7\xAF", true},       // U+FDEF
        {"Zorg\xF0\x9F\xBF\xBE", true},   // U+1FFFE
        {"Zorg\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"Zorg\xEF\xB7\x8F", false},      // U+FDCF
        {"Zorg\xEF\xB7\xB0", false},      // U+FDF0
        {"Zorg\xEF\xBF\xBD", false},      // U+FFFD, the replacement character
        {"Zorg\xF0\x9F\x91\xBD", false},  // U+1F47D
        {"Zorg\xF3\xA0\x80\x81", false},  // U+E0001
    };
    for (const auto& c : cases) {
        const std::string refusal = name_refusal(c.name);
        EXPECT_EQ(refusal, c.refused ? "a name may not contain noncharacters such as U+FFFF" : "")
            << c.name;
    }
}

// A name read as it comes in is decided as soon as nothing that may follow can save it.
TEST(CreatureName, ARefusalIsKnownAsSoonAsNothingCanSaveTheName) {
    struct case_type {
        std::string start;
        bool refused;
    };
    const std::string longest(max_name_bytes, 'x');
    const std::vector<case_type> cases{
        {"", false},
        {"Zorg", false},
        {"\x01", true},
        {"Zo\x1b", true},
        {"\tZorg", false},  // white space before the name is trimmed
        {"Zorg\t", false},  // and after it, if the line ends there
        {"Zorg\tx", true},  // but within it a tab is a control character
        {"  .", true},      // a hidden report
        {"a/", true},
        {"Zorg\xEF\xBF", false},     // a character still unfinished
        {"Zorg\xEF\xBF\xBF", true},  // that ends as U+FFFF
        {"Zorg\xEF(", true},         // or never ends
        {longest, false},
        {longest + "  ", false},  // spaces that may still be trimmed
        {longest + "x", true},
        {"\xEF\xBB\xBF \xC2\xA0", false},  // nothing but what is trimmed, so far
    };
    for (const auto& c : cases) EXPECT_EQ(refused_whatever_follows(c.start), c.refused) << c.start;
}
