/*
 * Checks the one-sentence species summary in two ways. Every value of the seven fields it draws on
 * must have its own words, looked up by field and by place in the field's value list. Two fixed
 * species must give exact sentences.
 */
#include "report/summary.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "report/fields.hpp"
#include "report/model.hpp"
#include "stages/driver.hpp"

namespace {

std::string summary_of(const creature_data_type& creature) {
    return summary_sentence(creature);
}

}  // namespace

// Each value the summary draws on has its words, so no species gets a sentence with a gap.
TEST(Summary, EveryValueOfItsFieldsHasWords) {
    for (const std::string_view key :
         {"size", "build", "metabolism", "diet", "environment", "feeding_method", "society"}) {
        const field_id field = *field_named(key);
        const auto values = info(field).values;
        for (std::size_t place = 0; place < values.size(); ++place) {
            SCOPED_TRACE(std::string(key) + ": " + std::string(values[place]));
            const std::string_view words = summary_words(field, place);
            // Average size and average build are the only values expected to give no words, so the
            // sentence skips them. Every other value must supply text.
            const bool left_out =
                (key == "size" && place == static_cast<std::size_t>(size_type::average)) ||
                (key == "build" && place == static_cast<std::size_t>(bulk_type::average));
            EXPECT_EQ(words.empty(), left_out);
            if (!words.empty()) {
                // The words go mid-sentence after the article, so each must start in lower case.
                // The cast to unsigned char keeps islower defined for any byte.
                EXPECT_TRUE(std::islower(static_cast<unsigned char>(words[0])));
            }
        }
    }
}

TEST(Summary, SentencesFromTheMainTraits) {
    EXPECT_EQ(summary_of(generate_species(7)),
              "A tall, slight, hyperactive carnivore of the tundra that hunts by pouncing and "
              "lives in family groups.");

    // Average size and build add nothing, so this sentence starts at the metabolism. The unusual
    // environment's swamp_bog value supplies the place words.
    creature_data_type average = null_creature;
    average.size = size_type::average;
    average.bulk = bulk_type::average;
    average.metabolism = metabolism_type::warm_blooded;
    average.diet = diet_type::ergivore;
    average.environment = environment_type::unusual;
    average.unusual_env = unusual_env_type::swamp_bog;
    average.feeding_method = feeding_type::rooted;
    average.society = society_type::hive;
    EXPECT_EQ(summary_of(average),
              "A warm-blooded ergivore of the swamps and bogs that draws energy while rooted and "
              "lives in a hive.");
}
