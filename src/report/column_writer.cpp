#include "report/column_writer.hpp"

#include <string>

#include "core/text.hpp"

namespace {

constexpr std::size_t colon_column = 45;
constexpr std::size_t divider_width = 92;

}  // namespace

void put_col(std::ostream& out, std::string_view prefix, std::string_view suffix) {
    out << prefix;
    const std::size_t column = prefix.size() + 1;
    if (column > colon_column) {
        out << '\n' << std::string(colon_column - 1, ' ');
    } else {
        out << std::string(colon_column - column, ' ');
    }
    out << ": " << suffix << '\n';
}

void divider(std::ostream& out) {
    out << std::string(divider_width, '-') << '\n';
}

void put_trait(std::ostream& out, std::string_view name, std::string_view trait, int value) {
    std::string value_text = c(c(name, " "), number_text(value));
    if (!trait.empty()) value_text = c(c(trait, ", "), value_text);
    put_col(out, name, value_text);
}
