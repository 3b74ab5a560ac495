#include "app/naming.hpp"

#include <unistd.h>

#include <iostream>

#include "app/name_entry.hpp"
#include "app/report_file.hpp"
#include "core/text.hpp"
#include "report/layout.hpp"

std::string name_refusal(const std::string& name) {
    if (name.empty()) return "the name is empty";
    if (name.find('/') != std::string::npos) {
        return "a name may not contain '/': the report is written in the current directory";
    }
    return {};
}

namespace {

std::string file_name(const creature_data_type& creature) {
    return c(creature.name, ".txt");
}

// Writes the report file; returns the failure, or empty on success.
std::string try_save(const creature_data_type& creature) {
    const std::string error = replace_file(file_name(creature), report_text(creature));
    return error.empty() ? error : "'" + file_name(creature) + "': " + error;
}

void complain(const std::string& message) {
    std::cerr << "xenogen: " << message << std::endl;
}

}  // namespace

int save_report(const creature_data_type& creature) {
    const std::string error = try_save(creature);
    if (error.empty()) return 0;
    complain(error);
    return 1;
}

int name_and_save_interactively(creature_data_type& creature) {
    for (;;) {
        const std::string prompt =
            c(c("Enter a name for the creature (default is ", creature.name), ")\n");
        if (!write_all(STDOUT_FILENO, prompt)) {
            complain("cannot write to standard output");
            return 1;
        }
        const name_answer answer = get_string(STDIN_FILENO, STDOUT_FILENO, creature.name);
        const std::string refusal = name_refusal(answer.name);
        if (!refusal.empty()) {
            complain("refused name '" + answer.name + "': " + refusal);
            if (answer.input_ended) return 2;
            continue;
        }
        creature_data_type named = creature;
        named.name = answer.name;
        const std::string error = try_save(named);
        if (error.empty()) return 0;
        complain(error);
        if (answer.input_ended) return 1;
    }
}
