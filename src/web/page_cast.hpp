#pragma once

#include <cstdint>
#include <string_view>

#include "web/page_session.hpp"

// A campaign's cast as `xenogen --cast COUNT --seed SEED --role ... --name NAME` writes it in
// `format` (html, json, svg or text; the notes folder of markdown is no one document): `roles`
// holds one role a line, its conditions joined by '&'; `name` is the sector's, trimmed, and the
// name made from the seed when nothing is left of it. JSON is indented, as the program's file
// is. Leaves the document in the result, or why there is none: a seed, count, role, name or
// format the program would refuse, or a role that no species met within `max_tries` seeds.
bool make_cast_document(page_session& session, std::string_view seed, std::uint64_t count,
                        std::string_view roles, std::string_view name, std::string_view format,
                        std::uint64_t max_tries);
