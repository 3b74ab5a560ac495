#pragma once

#include <string>

#include "web/page_session.hpp"

// What the last call of the page's engine left for the page.
inline std::string result_of(const page_session& session) {
    return std::string(view(session.result));
}
