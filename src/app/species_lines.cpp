#include "app/species_lines.hpp"

#include "core/quoting.hpp"
#include "report/summary.hpp"

namespace {

std::string sentence_of(const creature_data_type& creature, report_model& model) {
    build_model(creature, model);
    return summary_sentence(model);
}

}  // namespace

std::string species_before_prompt(const creature_data_type& creature, std::uint64_t seed,
                                  report_model& model) {
    return sentence_of(creature, model) + " (seed " + std::to_string(seed) + ")";
}

std::string species_in_run(const creature_data_type& creature, std::uint64_t seed, bool named,
                           report_model& model) {
    std::string line = "seed " + std::to_string(seed);
    if (named) line += ", " + printable(creature.name);
    return line + ": " + sentence_of(creature, model);
}
