/*
 * Lays out and draws the sector map's legend as SVG. lay_out_legend decides where each entry goes,
 * and put_legend later draws the entries shifted down by `top`. legend_flow places entries left to
 * right and wraps when one would pass the right margin. The line kinds and the beyond-the-map
 * sample share the first lines; the disc sizes start a new line, and the homes present in the cast
 * follow them. The layout's height tells the caller how much room to leave below the map.
 */
#include "cast/map_drawing.hpp"

#include <algorithm>
#include <string>

#include "core/markup_escaping.hpp"

namespace {

constexpr int side_margin = 28;
constexpr int line_height = 30;
constexpr int word_size = 16;
constexpr int sample_width = 44;
constexpr int sample_gap = 8;
constexpr int entry_gap = 26;

// Lays the entries of the legend out in lines across `width`, each group from a new line.
struct legend_flow {
    map_legend legend;
    int width = 0;
    int x = side_margin;
    int y = 0;

    void add(legend_sample sample, std::size_t which, std::string_view words) {
        // The width is estimated, not measured: each character counts as 0.55 of word_size. So a
        // 10-character label takes 44 + 8 + 88 = 140 units.
        const int wide =
            sample_width + sample_gap + static_cast<int>(char_count(words)) * word_size * 55 / 100;
        // The x > side_margin test keeps the first entry on each line in place, so an entry wider
        // than a whole line is placed anyway instead of leaving an empty line.
        if (x > side_margin && x + wide > width - side_margin) new_line();
        legend.entries.push_back({sample, which, words, {x, y}});
        x += wide + entry_gap;
    }
    void new_line() {
        x = side_margin;
        y += line_height;
    }
};

void put_sample(text_buffer& out, const legend_entry& entry, map_point at,
                std::string_view id_prefix) {
    switch (entry.sample) {
        case legend_sample::line:
            // `which` holds the relation_kind's value for line entries, and is cast back here.
            put_line_sample(out, static_cast<relation_kind>(entry.which), at,
                            {at.x + sample_width, at.y}, id_prefix);
            return;
        case legend_sample::beyond:
            // This patron line stops 22 short of the sample's end. The ring is centred 9 short of
            // it, so a ring of radius 9 ends at the sample's right edge.
            put_line_sample(out, relation_kind::patron, at, {at.x + sample_width - 22, at.y},
                            id_prefix);
            put_beyond_ring(out, {at.x + sample_width - 9, at.y});
            return;
        case legend_sample::disc: {
            const standing_rank rank = disc_sizes[entry.which].example;
            append(out, "<circle");
            put_attribute(out, "cx", at.x + sample_width / 2);
            put_attribute(out, "cy", at.y);
            // The disc is drawn at half its map radius so that it fits the legend's line height.
            put_attribute(out, "r", disc_radius(rank) / 2);
            append(out, " fill=\"#d8d2c4\" stroke=\"#3b3a36\" stroke-width=\"2\"/>");
            return;
        }
        case legend_sample::home:
            append(out, "<rect");
            put_attribute(out, "x", at.x + 4);
            put_attribute(out, "y", at.y - 9);
            put_attribute(out, "width", sample_width - 8);
            put_attribute(out, "height", 18);
            put_attribute(out, "fill", home_look_at(entry.which).colour);
            append(out, " rx=\"4\" stroke=\"#3b3a36\" stroke-width=\"1\"/>");
            return;
    }
}

}  // namespace

map_legend lay_out_legend(const species_cast& cast, int width) {
    legend_flow flow;
    flow.width = width;
    // The first row's centre sits one line_height below the legend's top.
    flow.y = line_height;
    for (const relation_kind kind : every_kind) {
        flow.add(legend_sample::line, static_cast<std::size_t>(kind), line_style_of(kind).words);
    }
    flow.add(legend_sample::beyond, 0, "patron beyond the map");
    // The disc sizes start their own line, apart from the line samples.
    flow.new_line();
    for (std::size_t k = 0; k < disc_sizes.size(); ++k) {
        flow.add(legend_sample::disc, k, disc_sizes[k].words);
    }
    std::vector<bool> present(home_count(), false);
    // Only homes that some member has get an entry, and they appear in the homes' order, not the
    // members'.
    for (const cast_member& member : cast.members) present[home_place_of(member.creature)] = true;
    for (std::size_t place = 0; place < present.size(); ++place) {
        if (present[place]) flow.add(legend_sample::home, place, home_look_at(place).words);
    }
    // The height is the last row's y plus one more line_height, which leaves room below that row.
    flow.legend.height = flow.y + line_height;
    return flow.legend;
}

void put_legend(text_buffer& out, const map_legend& legend, int top, std::string_view id_prefix) {
    append(out, "<g class=\"legend\"");
    put_attribute(out, "font-size", word_size);
    append(out, ">");
    for (const legend_entry& entry : legend.entries) {
        const map_point at{entry.at.x, top + entry.at.y};
        put_sample(out, entry, at, id_prefix);
        append(out, "<text");
        put_attribute(out, "x", at.x + sample_width + sample_gap);
        // Lowering the text by 35% of the font size (16 × 35 / 100 = 5) centres it on the sample's
        // y.
        put_attribute(out, "y", at.y + word_size * 35 / 100);
        append(out, ">");
        put_xml(out, entry.words);
        append(out, "</text>");
    }
    append(out, "</g>");
}
