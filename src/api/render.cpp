// The reports, one species at a time, as the program writes one to standard output.

#include "api/requests.hpp"
#include "core/clock_seed.hpp"
#include "core/creature_name.hpp"
#include "core/quoting.hpp"
#include "core/text.hpp"
#include "report/model.hpp"
#include "report/summary.hpp"
#include "stages/driver.hpp"

std::string_view xenogen::version() {
    return XENOGEN_VERSION;
}

std::string_view xenogen::format_name(format f) {
    return ::format_name(report_format_of(f));
}

xenogen::format xenogen::format_named(std::string_view name) {
    const std::optional<report_format> named = ::format_named(name);
    for (const format f : formats) {
        if (named == report_format_of(f)) return f;
    }
    // as --format refuses it: "format takes text, markdown, json, html or svg, not 'pdf'"
    std::string names;
    const auto known = report_formats();
    for (std::size_t i = 0; i < known.size(); ++i) {
        if (i > 0) names += i + 1 == known.size() ? " or " : ", ";
        names += known[i].name;
    }
    refuse("format takes " + names + ", not " + quoted(name));
}

std::uint64_t xenogen::seed_from_text(std::string_view text) {
    const std::optional<std::uint64_t> seed = whole_number(text);
    if (!seed) {
        refuse(c(c("the seed ", quoted(text)), " is not a whole number from 0 to ") +
               std::string(largest_whole_number));
    }
    return *seed;
}

std::uint64_t xenogen::clock_seed() {
    return ::clock_seed();
}

std::string_view xenogen::default_name() {
    return default_species_name;
}

std::string xenogen::render(std::uint64_t seed, std::string_view name, format f) {
    const report_format format = report_format_of(f);
    creature_data_type creature;
    generate_species(creature, seed);
    creature.name = species_name(name);
    // One species on standard output: a stream of one report, titled with its name.
    text_buffer out;
    report_model model;
    start_reports(format, creature.name, out);
    add_report(format, creature, seed, true, model, out);
    end_reports(format, out);
    return std::string(view(out));
}

std::string xenogen::portrait(std::uint64_t seed, std::string_view name) {
    return render(seed, name, format::svg);
}

std::string xenogen::summary(std::uint64_t seed) {
    return summary_sentence(generate_species(seed));
}
