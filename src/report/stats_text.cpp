/*
 * Renders the statistics summary as plain text: a heading with the species count and, after a
 * search, how often seeds met the conditions, then a block for each rolled field. Each block lists
 * values as share lines from put_share, which pads the label, right-aligns the grouped count, and
 * adds a percentage and a bar measured against the species total. Number fields first get a
 * minimum, mean and maximum, then a histogram of at most most_bins lines.
 */
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/text.hpp"
#include "report/stats.hpp"

// The statistics summary as text.

namespace {

constexpr std::size_t value_width = 44;
constexpr int bar_width = 30;
constexpr std::size_t most_bins = 12;

struct share_line {
    std::string label;
    std::uint64_t count;
};

// The value is right-aligned in five characters, so 1 of 3 gives " 33.3%"; a total of zero shows
// 0.0% instead of dividing by zero.
std::string percent(std::uint64_t count, std::uint64_t total) {
    char text[16];
    std::snprintf(
        text, sizeof text, "%5.1f%%",
        total == 0 ? 0.0 : 100.0 * static_cast<double>(count) / static_cast<double>(total));
    return text;
}

// Rounds the share to the nearest mark: 1 of 3 species gives 0.333 × 30 + 0.5 = 10.5, so 10 marks;
// a total of zero gives none.
std::string bar(std::uint64_t count, std::uint64_t total) {
    const double share = total == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(total);
    return std::string(static_cast<std::size_t>(share * bar_width + 0.5), '#');
}

void put_share(std::string& out, const share_line& line, std::uint64_t total) {
    std::string label = line.label;
    if (label.size() < value_width) label.resize(value_width, ' ');
    const std::string count = grouped_number(line.count);
    std::string text = "  " + label + " " +
                       std::string(count.size() < 11 ? 11 - count.size() : 0, ' ') + count + "  " +
                       percent(line.count, total) + "  " + bar(line.count, total);
    // An empty bar would leave the line ending in the two spaces put before it, so trailing spaces
    // are cut.
    text.erase(text.find_last_not_of(' ') + 1);
    out += text + "\n";
}

std::string number_summary(const std::map<int, std::uint64_t>& numbers) {
    long double sum = 0;
    std::uint64_t count = 0;
    for (const auto& [value, times] : numbers) {
        sum += static_cast<long double>(value) * static_cast<long double>(times);
        count += times;
    }
    char mean[32];
    // Only called with a nonempty map, so count is above zero; each value is weighed by how many
    // species showed it, so {2: 1, 4: 3} gives 14 / 4 = 3.50.
    std::snprintf(mean, sizeof mean, "%.2f", static_cast<double>(sum / count));
    return "  minimum " + std::to_string(numbers.begin()->first) + ", mean " + mean + ", maximum " +
           std::to_string(numbers.rbegin()->first) + "\n";
}

// A histogram of the numbers: one bar a value when there are few, else equal ranges.
std::vector<share_line> histogram(const std::map<int, std::uint64_t>& numbers) {
    std::vector<share_line> lines;
    if (numbers.size() <= most_bins) {
        for (const auto& [value, count] : numbers) lines.push_back({std::to_string(value), count});
        return lines;
    }
    const long low = numbers.begin()->first;
    const long high = numbers.rbegin()->first;
    // This width makes at most most_bins ranges that still reach high: from 0 to 99 it is 99 / 12
    // + 1 = 9, giving 0 to 8, 9 to 17, and so on up to 99 to 99, twelve in all.
    const long width = (high - low) / static_cast<long>(most_bins) + 1;
    for (long from = low; from <= high; from += width) {
        const long to = std::min(from + width - 1, high);
        std::uint64_t count = 0;
        for (auto it = numbers.lower_bound(static_cast<int>(from));
             it != numbers.end() && it->first <= to; ++it) {
            count += it->second;
        }
        lines.push_back({std::to_string(from) + " to " + std::to_string(to), count});
    }
    return lines;
}

void put_field(std::string& out, field_id field, const field_tally& tally, std::uint64_t total) {
    const field_info& about = info(field);
    out += std::string(about.key) + ": " + std::string(trim(about.label)) + "\n";
    if (about.kind == value_kind::flag) {
        put_share(out, {"yes", tally.shown}, total);
        put_share(out, {"no", total - tally.shown}, total);
        return;
    }
    if (about.kind == value_kind::number && !tally.numbers.empty()) {
        out += number_summary(tally.numbers);
        for (const share_line& line : histogram(tally.numbers)) put_share(out, line, total);
    }
    for (const auto& [text, count] : texts_in_order(about, tally)) {
        put_share(out, {text, count}, total);
    }
    // Species for which this field showed no value; flag fields returned earlier, as their "no"
    // line already counts them.
    if (tally.shown < total) put_share(out, {"(no line)", total - tally.shown}, total);
}

// "1 in 341 species" for a rare match; a common one as a share, as "1 in 1" would say nothing.
std::string match_rate(std::uint64_t matches, std::uint64_t tried) {
    // Only called with matches above zero, since heading checks the species count first. With
    // 1,000 tried and 3 matches, 1000 / 3 = 333 ≥ 10, and (1000 + 1) / 3 rounds to 333.
    if (tried / matches >= 10) {
        return "1 in " + grouped_number((tried + matches / 2) / matches) + " species";
    }
    std::string share = percent(matches, tried);
    return share.substr(share.find_first_not_of(' ')) + " of species";
}

std::string heading(const species_stats& stats, const stats_origin& origin) {
    std::string text = grouped_number(stats.species) + " species";
    if (!origin.searched) {
        return text + ", seeds " + std::to_string(origin.first_seed) + " onwards\n";
    }
    text += " meeting the conditions, among " + grouped_number(origin.tried) +
            " seeds tried from " + std::to_string(origin.first_seed);
    if (stats.species > 0) text += ": " + match_rate(stats.species, origin.tried);
    return text + "\n";
}

}  // namespace

std::string stats_text(const species_stats& stats, const stats_origin& origin) {
    std::string out = heading(stats, origin);
    // With no species every share would be of zero, so only the heading is written.
    if (stats.species == 0) return out;
    for (std::size_t i = 0; i < field_count; ++i) {
        const auto field = static_cast<field_id>(i);
        if (!info(field).rolled) continue;
        out += "\n";
        put_field(out, field, stats.fields[i], stats.species);
    }
    return out;
}
