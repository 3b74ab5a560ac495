#include "app/naming.hpp"

#include <unistd.h>

#include <iostream>

#include "app/name_entry.hpp"
#include "app/report_file.hpp"
#include "core/text.hpp"

std::string name_refusal(const std::string& name) {
    if (name.empty()) return "the name is empty";
    if (name.find('/') != std::string::npos) {
        return "a name may not contain '/': the report is written in the current directory";
    }
    return {};
}

namespace {

// Writes the report file; returns the failure, or empty on success.
std::string try_save(const creature_data_type& creature, report_format format, std::uint64_t seed) {
    const std::string file_name = c(creature.name, file_extension(format));
    const std::string error = replace_file(file_name, report_document(format, creature, seed));
    return error.empty() ? error : "'" + file_name + "': " + error;
}

void complain(const std::string& message) {
    std::cerr << "xenogen: " << message << std::endl;
}

}  // namespace

int save_report(const creature_data_type& creature, report_format format, std::uint64_t seed) {
    const std::string error = try_save(creature, format, seed);
    if (error.empty()) return 0;
    complain(error);
    return 1;
}

int name_and_save_interactively(creature_data_type& creature, report_format format,
                                std::uint64_t seed) {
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
        const std::string error = try_save(named, format, seed);
        if (error.empty()) return 0;
        complain(error);
        if (answer.input_ended) return 1;
    }
}
