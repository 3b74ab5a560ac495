// A program that uses xenogen's library (C++17 or later):
//   species_report SEED [NAME [FORMAT]]      the report, as xenogen --seed SEED --name NAME
//                                            --stdout --format FORMAT prints it
//   species_report --suggest SEED COUNT      its first suggested names, as --suggest prints them
//   species_report --where CONDITIONS COUNT  the first COUNT species from seed 0 on that meet
//                                            the conditions ('society=hive & iq>=6'), each
//                                            summed up in one sentence
#include <xenogen/xenogen.hpp>

#include <iostream>
#include <string>
#include <string_view>

namespace {

// A count given on the command line, read as a seed is: decimal digits alone.
std::uint64_t count_from(std::string_view text) {
    return xenogen::seed_from_text(text);
}

void report(std::string_view seed, std::string_view name, std::string_view format) {
    std::cout << xenogen::render(xenogen::seed_from_text(seed), name,
                                 xenogen::format_named(format));
}

void suggest(std::string_view seed, std::string_view count) {
    for (const std::string& name :
         xenogen::suggested_names(xenogen::seed_from_text(seed), count_from(count))) {
        std::cout << name << '\n';
    }
}

void find(std::string_view conditions, std::string_view count) {
    xenogen::search_options options;
    options.from = 0;
    options.count = count_from(count);
    for (const std::uint64_t seed : xenogen::search(conditions, options)) {
        std::cout << seed << ": " << xenogen::summary(seed) << '\n';
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    try {
        if (first == "--suggest" && argc == 4) {
            suggest(argv[2], argv[3]);
        } else if (first == "--where" && argc == 4) {
            find(argv[2], argv[3]);
        } else if (argc >= 2 && argc <= 4 && first.substr(0, 2) != "--") {
            report(first, argc > 2 ? argv[2] : "", argc > 3 ? argv[3] : "text");
        } else {
            std::cerr << "usage: species_report SEED [NAME [FORMAT]]\n"
                         "       species_report --suggest SEED COUNT\n"
                         "       species_report --where CONDITIONS COUNT\n";
            return 2;
        }
    } catch (const xenogen::error& refusal) {
        std::cerr << "species_report: " << refusal.what() << '\n';
        return 2;
    }
    return 0;
}
