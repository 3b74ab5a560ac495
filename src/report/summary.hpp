#pragma once

#include <string>
#include <string_view>

#include "report/model.hpp"

// One sentence that sums a species up from its main traits, for the top of the Markdown and
// HTML reports: "A tall, slight, hyperactive carnivore of the tundra that hunts by pouncing and
// lives in family groups."
std::string summary_sentence(const report_model& model);

// The words the summary uses for one value of a field it draws on, or empty when it has none
// (the summary leaves an average size or build out). Used by tests.
std::string_view summary_words(field_id field, std::string_view value);
