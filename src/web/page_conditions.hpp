#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "web/page_session.hpp"

// The Conditions field of the page's search: the program's --where conditions, several joined by
// '&' (`society=hive|herd & size>=big`), read and checked by the same code as --where; and the
// quick filters beside it, a drop-down for each of a few enumerated fields, which write into it.

// Whether the conditions can be searched for; if not, the result holds the program's reason.
bool check_conditions(page_session& session, std::string_view conditions);

// What the field offers while `typed` is in it, each the whole text of the field: `typed` with
// the key or the value being typed at its end completed from the field table. A key is offered
// with '='; a value only where the conditions would then be searchable, so nothing is offered
// that the search would refuse.
std::vector<std::string> condition_completions(std::string_view typed);

// The completions, one a line.
void complete_conditions(page_session& session, std::string_view typed);

// The quick filters, one a line: the field's key, the filter's label, and the value the filter
// shows for `conditions` (empty for any value), separated by tabs. A filter shows a value when
// the one condition on its key is `key=value` with a value of the field.
void quick_filters(page_session& session, std::string_view conditions);

// The conditions with the ones on `key` replaced by `key=value`, where the first of them stood
// or at the end; without any on `key` when `value` is empty. Empty conditions are left out and
// the rest joined by " & ".
std::string with_condition(std::string_view conditions, std::string_view key,
                           std::string_view value);

// with_condition, in the result.
void set_condition(page_session& session, std::string_view conditions, std::string_view key,
                   std::string_view value);
