#include "search/query.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "core/text.hpp"

namespace {

struct operator_text {
    std::string_view text;
    comparison op;
};

// Two-character operators first, so that "<=" is not read as "<".
constexpr std::array<operator_text, 8> operators{{
    {"!=", comparison::not_equal},
    {"<=", comparison::less_equal},
    {">=", comparison::greater_equal},
    {"==", comparison::equal},
    {"=", comparison::equal},
    {"~", comparison::contains},
    {"<", comparison::less},
    {">", comparison::greater},
}};

constexpr std::array<std::string_view, 4> flag_words{"yes", "true", "no", "false"};

bool is_key_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool orders(comparison op) {
    return op == comparison::less || op == comparison::less_equal || op == comparison::greater ||
           op == comparison::greater_equal;
}

std::optional<int> integer_number(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
    return value;
}

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string joined_list(std::span<const std::string_view> values) {
    std::string list;
    for (const std::string_view value : values) {
        if (!list.empty()) list += ", ";
        list += value;
    }
    return list;
}

std::string unknown_field(std::string_view key) {
    std::string_view nearest;
    std::size_t best = key.size();
    for (const field_info& field : fields) {
        const std::size_t distance = edit_distance(key, field.key);
        if (distance < best) {
            best = distance;
            nearest = field.key;
        }
    }
    std::string message = "no field " + quoted(key);
    if (!nearest.empty() && best <= std::max<std::size_t>(2, key.size() / 3)) {
        return message + "; did you mean " + quoted(nearest) + "?";
    }
    message += "; the fields are:";
    for (const field_info& field : fields) message += " " + std::string(field.key);
    return message;
}

bool text_meets(std::string_view shown, comparison op, std::string_view wanted) {
    return op == comparison::contains ? contains_ignoring_case(shown, wanted)
                                      : equal_ignoring_case(shown, wanted);
}

// Whether some value the field can show is met by the condition.
bool some_value_meets(const field_info& field, const condition& wanted) {
    return std::any_of(field.values.begin(), field.values.end(), [&](std::string_view value) {
        return text_meets(value, wanted.op, wanted.text);
    });
}

// Checks the value against what the field is; returns the error, or empty.
std::string check_value(const field_info& field, condition& wanted) {
    const std::string key = quoted(field.key);
    const auto number = integer_number(wanted.text);
    switch (field.kind) {
        case value_kind::number:
            if (wanted.op == comparison::contains) {
                return key + " is a number: compare it with = != < <= > or >=";
            }
            if (number) {
                wanted.numeric = true;
                wanted.number = *number;
                return {};
            }
            if (orders(wanted.op) || field.values.empty() || !some_value_meets(field, wanted)) {
                return key + " is a number; " + quoted(wanted.text) + " is not";
            }
            return {};
        case value_kind::flag:
            if (orders(wanted.op) || wanted.op == comparison::contains ||
                std::find(flag_words.begin(), flag_words.end(), wanted.text) == flag_words.end()) {
                return key + " is yes or no: use " + std::string(field.key) + "=yes or " +
                       std::string(field.key) + "=no";
            }
            return {};
        case value_kind::text:
        case value_kind::list:
            if (orders(wanted.op)) {
                return key + " is a text, not a number: use =, != or ~ to compare it";
            }
            if (!field.values.empty() && !some_value_meets(field, wanted)) {
                return "no species has " + std::string(field.key) +
                       (wanted.op == comparison::contains ? " containing " : " equal to ") +
                       quoted(wanted.text) + "; it can be: " + joined_list(field.values);
            }
            return {};
    }
    return {};
}

}  // namespace

parsed_condition parse_condition(std::string_view expression) {
    parsed_condition result;
    const std::string_view text = trim(expression);
    const auto key_end = std::find_if_not(text.begin(), text.end(), is_key_char) - text.begin();
    const std::string key = lower_case(text.substr(0, static_cast<std::size_t>(key_end)));
    const std::string_view rest = trim(text.substr(static_cast<std::size_t>(key_end)));
    const auto op =
        std::find_if(operators.begin(), operators.end(),
                     [rest](const operator_text& each) { return rest.starts_with(each.text); });
    const std::string_view value =
        op == operators.end() ? std::string_view{} : trim(rest.substr(op->text.size()));
    if (key.empty() || op == operators.end() || value.empty()) {
        result.error = "cannot read " + quoted(expression) +
                       ": a condition is KEY OP VALUE, with OP one of = != ~ < <= > >= "
                       "(for example society=hive or iq>=6)";
        return result;
    }
    const auto field = field_named(key);
    if (!field || !info(*field).rolled) {
        result.error =
            field ? "the name is not rolled, so it cannot be searched for" : unknown_field(key);
        return result;
    }
    result.parsed = condition{.field = *field,
                              .decided_after = info(*field).decided_after,
                              .op = op->op,
                              .text = lower_case(value)};
    result.error = check_value(info(*field), result.parsed);
    return result;
}

namespace {

bool number_meets(int number, comparison op, int wanted) {
    switch (op) {
        case comparison::less:
            return number < wanted;
        case comparison::less_equal:
            return number <= wanted;
        case comparison::greater:
            return number > wanted;
        case comparison::greater_equal:
            return number >= wanted;
        default:
            return number == wanted;
    }
}

// The condition with `op` (never !=) on a value the report shows.
bool shown_value_meets(const field_value& value, const condition& wanted, comparison op) {
    switch (info(wanted.field).kind) {
        case value_kind::number:
            return wanted.numeric ? number_meets(value.number, op, wanted.number)
                                  : text_meets(value.text, op, wanted.text);
        case value_kind::list:
            return std::any_of(value.items.begin(), value.items.end(), [&](std::string_view entry) {
                return text_meets(entry, op, wanted.text);
            });
        case value_kind::text:
            return text_meets(clean_text(wanted.field, value.text), op, wanted.text);
        case value_kind::flag:
            return true;
    }
    return false;
}

}  // namespace

bool meets(const field_value& value, const condition& wanted) {
    if (info(wanted.field).kind == value_kind::flag) {
        const bool yes = wanted.text == "yes" || wanted.text == "true";
        return (value.present == yes) != (wanted.op == comparison::not_equal);
    }
    if (wanted.op == comparison::not_equal) {
        return !value.present || !shown_value_meets(value, wanted, comparison::equal);
    }
    return value.present && shown_value_meets(value, wanted, wanted.op);
}

bool meets(const creature_data_type& creature, const condition& wanted, item_pool& scratch) {
    scratch.used = 0;
    return meets(value_of(creature, wanted.field, scratch), wanted);
}
