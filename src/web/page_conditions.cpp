#include "web/page_conditions.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "core/text.hpp"
#include "report/fields.hpp"
#include "search/query.hpp"

namespace {

// The traits a game master most often starts from, offered as drop-downs.
constexpr std::array quick_filter_fields{field_for("environment"), field_for("diet"),
                                         field_for("society"), field_for("size")};

// A number field whose range holds at most this many numbers offers each of them; a wider one
// offers its lowest and highest.
constexpr int most_numbers_offered = 20;

bool begins_ignoring_case(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && equal_ignoring_case(text.substr(0, start.size()), start);
}

// The values a condition on the field can name, as the report shows them.
std::vector<std::string> values_offered(const field_info& field) {
    std::vector<std::string> values;
    switch (field.kind) {
        case value_kind::number:
            if (field.highest - field.lowest < most_numbers_offered) {
                for (int number = field.lowest; number <= field.highest; ++number) {
                    values.push_back(number_text(number));
                }
            } else {
                values = {number_text(field.lowest), number_text(field.highest)};
            }
            break;
        case value_kind::flag:
            return {"yes", "no"};
        case value_kind::text:
        case value_kind::list: {
            const std::vector<std::string_view> searchable = searchable_values(field);
            return {searchable.begin(), searchable.end()};
        }
    }
    values.insert(values.end(), field.values.begin(), field.values.end());
    return values;
}

// The keys that begin with the word being typed, each with '=' after it.
std::vector<std::string> key_completions(std::string_view before, std::string_view word) {
    std::vector<std::string> completions;
    for (const field_info& field : fields) {
        if (field.rolled && begins_ignoring_case(field.key, word)) {
            completions.push_back(c(c(before, field.key), "="));
        }
    }
    return completions;
}

// The values of the condition being typed, `parts`, that its value so far (after the last '|')
// begins, or with ~ contains, where the whole text could then be searched for.
std::vector<std::string> value_completions(std::string_view typed, const expression_parts& parts) {
    const std::optional<field_id> field = field_named(lower_case(parts.key));
    if (!field || !info(*field).rolled) return {};
    std::size_t start = static_cast<std::size_t>(parts.op.data() - typed.data()) + parts.op.size();
    const std::size_t bar = typed.rfind('|');
    if (bar != std::string_view::npos && bar >= start) start = bar + 1;
    start = std::min(typed.find_first_not_of(' ', start), typed.size());
    const std::string_view before = typed.substr(0, start);
    const std::string_view word = typed.substr(start);
    std::vector<std::string> completions;
    for (const std::string& value : values_offered(info(*field))) {
        const bool fits = parts.op == "~" ? contains_ignoring_case(value, word)
                                          : begins_ignoring_case(value, word);
        std::string completion = c(before, value);
        if (fits && parse_conditions(completion).error.empty()) {
            completions.push_back(std::move(completion));
        }
    }
    return completions;
}

// The value a quick filter on `field` shows: the value of the one condition on its key, when
// that is `key=value` with a value of the field; empty otherwise.
std::string_view shown_value(std::string_view conditions, field_id field) {
    std::string_view shown;
    int on_key = 0;
    for (const std::string_view expression : conditions_in(conditions)) {
        if (!equal_ignoring_case(parts_of(expression).key, info(field).key)) continue;
        ++on_key;
        const parsed_condition one = parse_condition(expression);
        if (!one.error.empty() || one.parsed.op != comparison::equal ||
            one.parsed.values.size() != 1) {
            continue;
        }
        for (const std::string_view value : info(field).values) {
            if (equal_ignoring_case(value, one.parsed.values.front().text)) shown = value;
        }
    }
    return on_key == 1 ? shown : std::string_view{};
}

// "Environment" for environment, "Feeding method" for feeding_method.
std::string label_of(std::string_view key) {
    std::string label(key);
    for (char& character : label) {
        if (character == '_') character = ' ';
    }
    if (!label.empty() && label.front() >= 'a' && label.front() <= 'z') label.front() -= 'a' - 'A';
    return label;
}

}  // namespace

bool check_conditions(page_session& session, std::string_view conditions) {
    const parsed_conditions parsed = parse_conditions(conditions);
    if (!parsed.error.empty()) return fail(session, parsed.error);
    clear(session.result);
    return true;
}

std::vector<std::string> condition_completions(std::string_view typed) {
    const std::size_t joiner = typed.rfind(condition_joiner);
    std::size_t start = joiner == std::string_view::npos ? 0 : joiner + 1;
    start = std::min(typed.find_first_not_of(' ', start), typed.size());
    std::string before(typed.substr(0, start));
    if (joiner != std::string_view::npos && start == joiner + 1) before += ' ';
    const std::string_view current = typed.substr(start);
    const expression_parts parts = parts_of(current);
    if (!parts.op.empty()) return value_completions(typed, parts);
    if (parts.key.size() != current.size()) return {};  // neither a key nor a key and operator
    return key_completions(before, parts.key);
}

void complete_conditions(page_session& session, std::string_view typed) {
    clear(session.result);
    for (const std::string& completion : condition_completions(typed)) {
        append_line(session.result, completion);
    }
}

void quick_filters(page_session& session, std::string_view conditions) {
    clear(session.result);
    for (const field_id field : quick_filter_fields) {
        const std::string_view key = info(field).key;
        append_line(session.result,
                    c(c(c(key, "\t"), c(label_of(key), "\t")), shown_value(conditions, field)));
    }
}

std::string with_condition(std::string_view conditions, std::string_view key,
                           std::string_view value) {
    const std::string wanted = value.empty() ? std::string() : c(c(key, "="), value);
    const std::string joiner = c(c(" ", std::string(1, condition_joiner)), " ");
    std::string joined;
    bool placed = wanted.empty();
    for (const std::string_view expression : conditions_in(conditions)) {
        std::string_view kept = expression;
        if (equal_ignoring_case(parts_of(expression).key, key)) {
            kept = placed ? std::string_view{} : std::string_view(wanted);
            placed = true;
        }
        if (kept.empty()) continue;
        if (!joined.empty()) joined += joiner;
        joined += kept;
    }
    if (!placed) joined += joined.empty() ? wanted : c(joiner, wanted);
    return joined;
}

void set_condition(page_session& session, std::string_view conditions, std::string_view key,
                   std::string_view value) {
    clear(session.result);
    append(session.result, with_condition(conditions, key, value));
}
