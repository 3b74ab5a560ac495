#include "report/summary.hpp"

#include <algorithm>

namespace {

std::string_view value_in(const report_model& model, field_id field) {
    const auto rows = rows_of(model);
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [field](const report_row& row) { return row.field == field; });
    return row == rows.end() ? std::string_view() : row->value.text;
}

bool starts_with_vowel(std::string_view words) {
    return !words.empty() &&
           std::string_view("aeiou").find(words.front()) != std::string_view::npos;
}

}  // namespace

std::string_view summary_words(field_id field, std::string_view value) {
    const field_info& about = info(field);
    const auto found = std::find(about.values.begin(), about.values.end(), value);
    const auto at = static_cast<std::size_t>(found - about.values.begin());
    return at < about.summary_words.size() ? about.summary_words[at] : std::string_view();
}

std::string summary_sentence(const report_model& model) {
    const auto words = [&model](field_id field) {
        return summary_words(field, value_in(model, field));
    };
    std::string describing;
    for (const field_id field : {field_for("size"), field_for("build"), field_for("metabolism")}) {
        const std::string_view adjective = words(field);
        if (adjective.empty()) continue;
        if (!describing.empty()) describing += ", ";
        describing += adjective;
    }
    if (!describing.empty()) describing += ' ';
    describing += words(field_for("diet"));

    std::string sentence = starts_with_vowel(describing) ? "An " : "A ";
    sentence += describing;
    sentence += ' ';
    sentence += words(field_for("environment"));
    sentence += " that ";
    sentence += words(field_for("feeding_method"));
    sentence += " and ";
    sentence += words(field_for("society"));
    sentence += '.';
    return sentence;
}
