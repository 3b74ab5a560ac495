#include "search/query.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

#include "core/text.hpp"

namespace {

struct operator_text {
    std::string_view text;
    comparison op;
};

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

// The characters operators are made of: a run of them after the key is the operator.
constexpr std::string_view operator_chars = "!<>=~";

constexpr std::string_view operator_list = "= != ~ < <= > >=";

// The phrases the messages share.
constexpr std::string_view condition_shape = "a condition is KEY OP VALUE";
constexpr std::string_view compare_as_text = "use =, != or ~ to compare it";

constexpr std::array<std::string_view, 4> flag_words{"yes", "true", "no", "false"};

// The conditions a message names before it counts the rest.
constexpr std::size_t most_conditions_named = 3;

bool is_key_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool orders(comparison op) {
    return op == comparison::less || op == comparison::less_equal || op == comparison::greater ||
           op == comparison::greater_equal;
}

struct number_reading {
    std::optional<int> number;
    bool out_of_range = false;  // digits, but too many for any value of a field
};

number_reading read_number(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || stop != end) return {};
    if (error == std::errc::result_out_of_range)
        return {.number = std::nullopt, .out_of_range = true};
    if (error != std::errc{}) return {};
    return {.number = value};
}

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Values as messages list them: each in quotes, so that values holding commas read apart.
std::string quoted_values(std::span<const std::string_view> values) {
    std::string list;
    for (const std::string_view value : values) {
        if (!list.empty()) list += ", ";
        list += quoted(value);
    }
    return list;
}

std::string joined_list(std::span<const std::string_view> values, std::string_view between,
                        std::string_view last_between) {
    std::string list;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) list += i + 1 == values.size() ? last_between : between;
        list += values[i];
    }
    return list;
}

std::string cannot_read(std::string_view expression, std::string_view why) {
    return "cannot read " + quoted(expression) + ": " + std::string(why);
}

// The shape of a condition in full, for an expression that is none.
std::string condition_in_full() {
    return std::string(condition_shape) + ", with OP one of " + std::string(operator_list) +
           " (for example society=hive or iq>=6)";
}

// "no species has WHAT", where what the condition asks for is no value the tables produce.
std::string no_species_has(std::string_view what) {
    return "no species has " + std::string(what);
}

// "presentient is yes or no", with the key as given.
std::string yes_or_no(std::string_view key) {
    return std::string(key) + " is yes or no";
}

}  // namespace

std::vector<std::string_view> searchable_values(const field_info& field) {
    std::vector<std::string_view> values(field.values.begin(), field.values.end());
    if (field.kind == value_kind::list &&
        std::find(values.begin(), values.end(), no_entries) == values.end()) {
        values.push_back(no_entries);
    }
    return values;
}

namespace {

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

// What a field can be, for the messages that refuse a search no species can meet.
std::string what_it_can_be(const field_info& field) {
    const std::string key(field.key);
    switch (field.kind) {
        case value_kind::number: {
            std::string range = key + " is " + std::to_string(field.lowest) + " to " +
                                std::to_string(field.highest);
            if (!field.values.empty()) range += ", or " + quoted_values(field.values) + ",";
            return range +
                   (field.shows == always ? " for every species" : " where the report shows it");
        }
        case value_kind::flag:
            return yes_or_no(key);
        case value_kind::text:
            return key + " can be: " + quoted_values(field.values);
        case value_kind::list:
            return key + " holds any of: " + quoted_values(searchable_values(field));
    }
    return {};
}

// A value as the report shows it, compared without the spaces around it: the tables leave some
// a space at the end ("Queens are Self-Centred; others are ").
bool text_meets(std::string_view shown, comparison op, std::string_view wanted) {
    return op == comparison::contains ? contains_ignoring_case(shown, wanted)
                                      : equal_ignoring_case(trim(shown), wanted);
}

bool begins_with_ignoring_case(std::string_view value, std::string_view start) {
    return value.size() >= start.size() &&
           equal_ignoring_case(value.substr(0, start.size()), start);
}

// The values that `start` is the beginning of, ignoring case.
std::vector<std::string_view> values_beginning(std::span<const std::string_view> values,
                                               std::string_view start) {
    std::vector<std::string_view> fitting;
    for (const std::string_view value : values) {
        if (begins_with_ignoring_case(trim(value), start)) fitting.push_back(value);
    }
    return fitting;
}

// The place among the field's values of the one that `name` names: the whole value, or else the
// first, in the tables' order, that it is the beginning of, ignoring case. -1 when it names none.
int place_named(const field_info& field, std::string_view name) {
    int first_fitting = -1;
    for (std::size_t at = 0; at < field.values.size(); ++at) {
        const std::string_view value = trim(field.values[at]);
        if (equal_ignoring_case(value, name)) return static_cast<int>(at);
        if (first_fitting < 0 && begins_with_ignoring_case(value, name)) {
            first_fitting = static_cast<int>(at);
        }
    }
    return first_fitting;
}

// Whether some value the field can show is met by the wanted text.
bool some_value_meets(std::span<const std::string_view> values, comparison op,
                      std::string_view wanted) {
    return std::any_of(values.begin(), values.end(),
                       [&](std::string_view value) { return text_meets(value, op, wanted); });
}

// Splits the value into the values a condition may list, a|b|c, each trimmed and in lower case.
std::optional<std::vector<wanted_value>> listed_values(std::string_view text) {
    std::vector<wanted_value> values;
    for (;;) {
        const std::size_t bar = text.find('|');
        const std::string_view one = trim(text.substr(0, bar));
        if (one.empty()) return std::nullopt;
        values.push_back({.text = lower_case(one)});
        if (bar == std::string_view::npos) return values;
        text.remove_prefix(bar + 1);
    }
}

// Checks one value against a number field; returns the error, or empty.
std::string check_number(const field_info& field, comparison op, wanted_value& value) {
    const std::string key = quoted(field.key);
    const number_reading reading = read_number(value.text);
    if (reading.out_of_range) {
        return quoted(value.text) + " is out of range: " + what_it_can_be(field);
    }
    if (reading.number) {
        value.numeric = true;
        value.number = *reading.number;
        return {};
    }
    if (orders(op) || !some_value_meets(field.values, comparison::equal, value.text)) {
        return key + " is a number; " + quoted(value.text) + " is not";
    }
    return {};
}

// Checks one value against an enumerated text or a list; returns the error, or empty. A value
// that is only the beginning of some is answered with them.
std::string check_text(const field_info& field, comparison op, const wanted_value& value) {
    const std::vector<std::string_view> values = searchable_values(field);
    if (values.empty() || some_value_meets(values, op, value.text)) return {};
    const std::vector<std::string_view> fitting = values_beginning(values, value.text);
    if (fitting.size() == 1) {
        return quoted(value.text) + " fits one value of " + std::string(field.key) + ": " +
               quoted_values(fitting) + "; give it whole, or use ~";
    }
    if (!fitting.empty()) {
        return quoted(value.text) + " fits several values of " + std::string(field.key) + ": " +
               quoted_values(fitting) + "; say which";
    }
    return no_species_has(std::string(field.key) +
                          (op == comparison::contains ? " containing " : " equal to ") +
                          quoted(value.text)) +
           "; it can be: " + quoted_values(values);
}

std::string ordered_keys() {
    std::vector<std::string_view> keys;
    for (const field_info& field : fields) {
        if (field.ordered) keys.push_back(field.key);
    }
    return joined_list(keys, ", ", " and ");
}

// An ordered comparison of an enumerated text: the value names one of the field's values.
std::string check_order(const field_info& field, condition& wanted) {
    const std::string key = quoted(field.key);
    if (field.kind == value_kind::text && !field.ordered) {
        if (field.values.empty()) {
            return key + " is a text, not a number: " + std::string(compare_as_text);
        }
        return key + " has no order: " + std::string(compare_as_text) + " (" + ordered_keys() +
               " have one)";
    }
    wanted.place = place_named(field, wanted.values.front().text);
    if (wanted.place >= 0) return {};
    return no_species_has(std::string(field.key) + " " + quoted(wanted.values.front().text)) +
           "; in order, it can be: " + quoted_values(field.values);
}

// Checks the values against what the field is; returns the error, or empty.
std::string check_values(const field_info& field, condition& wanted) {
    const std::string key = quoted(field.key);
    if (orders(wanted.op) && wanted.values.size() > 1) {
        return cannot_read(wanted.expression, "a value list a|b|c goes with =, != or ~ only");
    }
    switch (field.kind) {
        case value_kind::number:
            if (wanted.op == comparison::contains) {
                return key + " is a number: compare it with " + std::string(operator_list);
            }
            for (wanted_value& value : wanted.values) {
                std::string error = check_number(field, wanted.op, value);
                if (!error.empty()) return error;
            }
            return {};
        case value_kind::flag:
            for (const wanted_value& value : wanted.values) {
                if (orders(wanted.op) || wanted.op == comparison::contains ||
                    std::find(flag_words.begin(), flag_words.end(), value.text) ==
                        flag_words.end()) {
                    return yes_or_no(key) + ": use " + std::string(field.key) + "=yes or " +
                           std::string(field.key) + "=no";
                }
            }
            return {};
        case value_kind::text:
        case value_kind::list:
            if (orders(wanted.op)) {
                if (field.kind == value_kind::list) {
                    return key +
                           " is a list of texts, not a number: " + std::string(compare_as_text);
                }
                return check_order(field, wanted);
            }
            for (const wanted_value& value : wanted.values) {
                std::string error = check_text(field, wanted.op, value);
                if (!error.empty()) return error;
            }
            return {};
    }
    return {};
}

// The first word of a value in lower case, letters only: big for Big.
std::string first_word(std::string_view value) {
    const auto end = std::find_if_not(value.begin(), value.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c));
    });
    return lower_case(value.substr(0, static_cast<std::size_t>(end - value.begin())));
}

// A condition on the field to show how one is written: size>=big, iq>=6, society=solitary.
std::string example_condition(const field_info& field) {
    const std::string key(field.key);
    switch (field.kind) {
        case value_kind::number:
            return key + ">=" + std::to_string(field.highest - 1);
        case value_kind::flag:
            return key + "=yes";
        case value_kind::text:
        case value_kind::list:
            if (field.values.empty()) return key + "~VALUE";
            if (field.ordered)
                return key + ">=" + first_word(field.values[field.values.size() - 2]);
            return key + "=" + lower_case(trim(field.values.front()));
    }
    return {};
}

// An expression without an operator: most often a condition the shell cut at its '<' or '>',
// which it took for a redirection.
std::string no_operator(std::string_view key, std::string_view expression) {
    const auto field = field_named(key);
    if (!field)
        return key.empty() ? cannot_read(expression, condition_in_full()) : unknown_field(key);
    return quoted(key) + " has no operator (" + std::string(condition_shape) +
           "); quote the condition for " + "the shell, e.g. --where '" +
           example_condition(info(*field)) + "'";
}

// Whether a condition may compare with an empty value: = and != on a text the tables leave
// empty for some species (a middling personality trait).
bool may_be_empty(const field_info& field, comparison op) {
    if (field.kind != value_kind::text || orders(op) || op == comparison::contains) return false;
    return std::any_of(field.values.begin(), field.values.end(),
                       [](std::string_view value) { return trim(value).empty(); });
}

// Reads KEY OP VALUE into the condition, or says why it cannot.
std::string read_expression(std::string_view expression, condition& wanted) {
    wanted.expression = std::string(trim(expression));
    const expression_parts parts = parts_of(expression);
    const std::string key = lower_case(parts.key);
    const auto op = std::find_if(operators.begin(), operators.end(),
                                 [&](const operator_text& each) { return each.text == parts.op; });
    if (!parts.op.empty() && op == operators.end()) {
        return cannot_read(expression, quoted(parts.op) + " is not an operator; OP is one of " +
                                           std::string(operator_list));
    }
    if (parts.op.empty() && parts.value.empty()) return no_operator(key, expression);
    if (key.empty() || op == operators.end()) {
        return cannot_read(expression, condition_in_full());
    }
    const auto field = field_named(key);
    if (!field) return unknown_field(key);
    if (!info(*field).rolled) return "the " + key + " is not rolled, so it cannot be searched for";
    std::optional<std::vector<wanted_value>> values;
    if (parts.value.empty() && may_be_empty(info(*field), op->op)) {
        values.emplace(1);
    } else if (parts.value.empty()) {
        return cannot_read(expression, "the value is missing after " + quoted(parts.op));
    } else {
        values = listed_values(parts.value);
    }
    if (!values) return cannot_read(expression, "a value is missing before or after a '|'");
    wanted.field = *field;
    wanted.decided_after = info(*field).decided_after;
    wanted.op = op->op;
    wanted.values = std::move(*values);
    return check_values(info(*field), wanted);
}

}  // namespace

expression_parts parts_of(std::string_view expression) {
    const std::string_view text = trim(expression);
    const auto key_end = static_cast<std::size_t>(
        std::find_if_not(text.begin(), text.end(), is_key_char) - text.begin());
    const std::string_view rest = trim(text.substr(key_end));
    const std::string_view op = rest.substr(0, rest.find_first_not_of(operator_chars));
    return {.key = text.substr(0, key_end), .op = op, .value = trim(rest.substr(op.size()))};
}

parsed_condition parse_condition(std::string_view expression) {
    parsed_condition result;
    result.error = read_expression(expression, result.parsed);
    if (result.error.empty()) result.error = conflict_among({&result.parsed, 1});
    return result;
}

std::vector<std::string_view> conditions_in(std::string_view joined) {
    std::vector<std::string_view> conditions;
    for (;;) {
        const std::size_t joiner = joined.find(condition_joiner);
        conditions.push_back(trim(joined.substr(0, joiner)));
        if (joiner == std::string_view::npos) return conditions;
        joined.remove_prefix(joiner + 1);
    }
}

parsed_conditions parse_conditions(std::string_view joined) {
    parsed_conditions result;
    if (trim(joined).empty()) return result;
    for (const std::string_view expression : conditions_in(joined)) {
        if (expression.empty()) {
            result.error = cannot_read(trim(joined),
                                       std::string("a condition is missing before or after an '") +
                                           condition_joiner + "'");
            return result;
        }
        parsed_condition one = parse_condition(expression);
        if (!one.error.empty()) {
            result.error = std::move(one.error);
            return result;
        }
        result.parsed.push_back(std::move(one.parsed));
    }
    result.error = conflict_among(result.parsed);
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

// The place of a shown value among the field's values; -1 when it is none of them.
int place_of_value(const field_info& field, std::string_view shown) {
    const auto found = std::find(field.values.begin(), field.values.end(), shown);
    return found == field.values.end() ? -1 : static_cast<int>(found - field.values.begin());
}

// A list's entries as the search sees them: None for a list without any.
std::span<const std::string_view> entries_of(const field_value& value) {
    if (value.items.empty()) return {&no_entries, 1};
    return value.items;
}

// One wanted value, with `op` (never !=), on a value the report shows.
bool meets_one(const field_value& value, field_id field, comparison op,
               const wanted_value& wanted) {
    switch (info(field).kind) {
        case value_kind::number:
            // a word shown in place of the number ("Many") is met by that word only
            if (wanted.numeric)
                return value.text.empty() && number_meets(value.number, op, wanted.number);
            return text_meets(value.text, op, wanted.text);
        case value_kind::list: {
            const auto entries = entries_of(value);
            return std::any_of(entries.begin(), entries.end(), [&](std::string_view entry) {
                return text_meets(entry, op, wanted.text);
            });
        }
        case value_kind::text:
            return text_meets(value.text, op, wanted.text);
        case value_kind::flag:
            return true;
    }
    return false;
}

// The condition with `op` (never !=) on a value the report shows: any of its values.
bool meets_any(const field_value& value, const condition& wanted, comparison op) {
    if (wanted.place >= 0) {
        const int place = place_of_value(info(wanted.field), value.text);
        return place >= 0 && number_meets(place, op, wanted.place);
    }
    return std::any_of(wanted.values.begin(), wanted.values.end(), [&](const wanted_value& each) {
        return meets_one(value, wanted.field, op, each);
    });
}

bool says_yes(const wanted_value& value) {
    return value.text == "yes" || value.text == "true";
}

// Whether one field's value meets the condition.
bool value_meets(const field_value& value, const condition& wanted) {
    const value_kind kind = info(wanted.field).kind;
    if (kind == value_kind::flag) {
        const bool listed =
            std::any_of(wanted.values.begin(), wanted.values.end(),
                        [&](const wanted_value& each) { return says_yes(each) == value.present; });
        return listed != (wanted.op == comparison::not_equal);
    }
    // A list the report leaves out has no entries, which is a value too: None.
    const bool present = value.present || kind == value_kind::list;
    if (wanted.op == comparison::not_equal) {
        return !present || !meets_any(value, wanted, comparison::equal);
    }
    return present && meets_any(value, wanted, wanted.op);
}

}  // namespace

bool meets(const creature_data_type& creature, const condition& wanted, item_pool& scratch) {
    scratch.used = 0;
    return value_meets(value_of(creature, wanted.field, scratch), wanted);
}

namespace {

bool meets_all(const field_value& value, std::span<const condition* const> on_field) {
    return std::all_of(on_field.begin(), on_field.end(),
                       [&](const condition* each) { return value_meets(value, *each); });
}

// The values a field can show that the conditions on it are tested against, to tell whether
// they can hold together: each value the tables produce, and the field's line left out where
// the report may leave it out.
std::vector<field_value> possible_values(const field_info& field) {
    std::vector<field_value> possible;
    switch (field.kind) {
        case value_kind::number:
            for (int number = field.lowest; number <= field.highest; ++number) {
                possible.push_back({.number = number, .present = true});
            }
            for (const std::string_view word : field.values) {
                possible.push_back({.text = word, .present = true});
            }
            break;
        case value_kind::flag:
            possible.push_back({.present = true});
            break;
        case value_kind::text:
            if (field.values.empty()) return {};
            for (const std::string_view value : field.values) {
                possible.push_back({.text = value, .present = true});
            }
            break;
        case value_kind::list:
            return {};
    }
    if (field.shows != always) possible.push_back({.present = false});
    return possible;
}

// Whether some list meets every condition on a list field. Conditions that an entry meets hold
// the more, the more entries the list has, but for those with !=: so when any list can, either
// the empty one does or the one of every entry that no != condition forbids.
bool some_list_meets(const field_info& field, std::span<const condition* const> on_field) {
    std::vector<std::string_view> allowed;
    for (const std::string_view entry : field.values) {
        if (entry == no_entries) continue;
        const field_value alone{.items = {&entry, 1}, .present = true};
        const bool forbidden =
            std::any_of(on_field.begin(), on_field.end(), [&](const condition* each) {
                return each->op == comparison::not_equal && !value_meets(alone, *each);
            });
        if (!forbidden) allowed.push_back(entry);
    }
    if (meets_all(field_value{}, on_field)) return true;
    return !allowed.empty() && meets_all({.items = allowed, .present = true}, on_field);
}

bool some_value_meets_all(const field_info& field, std::span<const condition* const> on_field) {
    if (field.kind == value_kind::list) return some_list_meets(field, on_field);
    const std::vector<field_value> possible = possible_values(field);
    if (possible.empty()) return true;
    return std::any_of(possible.begin(), possible.end(),
                       [&](const field_value& value) { return meets_all(value, on_field); });
}

// "iq>6", "both iq>6 and iq<5", "all of A, B and C", or for many "all 10,000 conditions on iq
// (iq>6, iq<5, iq=4, ...)".
std::string conditions_text(const field_info& field, std::span<const condition* const> on_field) {
    if (on_field.size() == 1) return on_field.front()->expression;
    std::vector<std::string_view> expressions;
    for (std::size_t i = 0; i < on_field.size() && i < most_conditions_named; ++i) {
        expressions.push_back(on_field[i]->expression);
    }
    if (on_field.size() > most_conditions_named) {
        return "all " + grouped_number(on_field.size()) + " conditions on " +
               std::string(field.key) + " (" + joined_list(expressions, ", ", ", ") + ", ...)";
    }
    return (on_field.size() == 2 ? "both " : "all of ") + joined_list(expressions, ", ", " and ");
}

// Why the conditions on one field cannot all hold, or empty.
std::string conflict_on(const field_info& field, std::span<const condition* const> on_field) {
    if (some_value_meets_all(field, on_field)) return {};
    return no_species_has(conditions_text(field, on_field)) + ": " + what_it_can_be(field);
}

}  // namespace

std::string conflict_among(std::span<const condition> conditions) {
    for (std::size_t at = 0; at < field_count; ++at) {
        std::vector<const condition*> on_field;
        for (const condition& each : conditions) {
            if (static_cast<std::size_t>(each.field) == at) on_field.push_back(&each);
        }
        if (on_field.empty()) continue;
        std::string conflict = conflict_on(fields[at], on_field);
        if (!conflict.empty()) return conflict;
    }
    return {};
}
