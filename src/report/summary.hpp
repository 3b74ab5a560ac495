#pragma once

#include <string>
#include <string_view>

#include <cstddef>

#include "core/creature.hpp"
#include "report/field_info.hpp"

// One sentence that sums a species up from its main traits, for the top of the Markdown and
// HTML reports: "A tall, slight, hyperactive carnivore of the tundra that hunts by pouncing and
// lives in family groups."
std::string summary_sentence(const creature_data_type& creature);

// The words the summary uses for the value at `place` among the values of a field it draws on,
// or empty when it has none (the summary leaves an average size or build out). Used by tests.
std::string_view summary_words(field_id field, std::size_t place);
