#pragma once

#include <string>

#include "xenogen/xenogen.hpp"

// The message of the xenogen::error that `call` throws, or "(no refusal)".
template <typename Call>
std::string refusal_of(Call&& call) {
    try {
        call();
    } catch (const xenogen::error& refusal) {
        return refusal.what();
    }
    return "(no refusal)";
}
