/*
 * Builds the plain words shared by the cast's forms: a member's ties, one relation as a clause,
 * the command that remakes the cast, and its one-line count and seed. Names are never written here
 * directly. Each caller passes a name_writer that turns a member index into text or a link, so the
 * same sentences serve plain text and notes alike. ties_text gathers members through related,
 * which follows relations, and through fellows, which compares the flags of each member's
 * galactic_place. add_phrase then joins the non-empty groups with semicolons in a fixed order.
 */
#include "cast/cast_words.hpp"

#include <algorithm>
#include <vector>

#include "report/escaping.hpp"

namespace {

using name_writer = std::function<std::string(std::size_t)>;

// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::size_t>& members, const name_writer& name_text) {
    std::string text;
    for (std::size_t k = 0; k < members.size(); ++k) {
        // Example: three members give "A, B and C". At k=1 ", " is added; k=2 is the last, so "
        // and " is added.
        if (k > 0) text += k + 1 == members.size() ? " and " : ", ";
        text += name_text(members[k]);
    }
    return text;
}

// The members, other than `member`, that the relations of `kind` join to it: those it points to
// (`outgoing`), those that point to it, or both.
enum class direction { outgoing, incoming, either };

std::vector<std::size_t> related(const species_cast& cast, std::size_t member, relation_kind kind,
                                 direction way) {
    std::vector<std::size_t> others;
    for (const relation& r : cast.relations) {
        // Relations with no `to` are skipped, so a patron beyond the map never names anyone here;
        // beyond_the_map reports it instead.
        if (r.kind != kind || !r.to) continue;
        if (r.from == member && way != direction::incoming) others.push_back(*r.to);
        // With `either`, a member joined by two relations, one each way, is pushed twice. The sort
        // and unique below leave it once, in index order.
        if (*r.to == member && way != direction::outgoing) others.push_back(r.from);
    }
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    return others;
}

// The other members of a group that every member of it belongs to alike (an alliance, the trade
// races), whether or not a line joins them on the map.
template <typename InGroup>
std::vector<std::size_t> fellows(const species_cast& cast, std::size_t member, InGroup in_group) {
    std::vector<std::size_t> others;
    // A member outside the group has no fellows, even when other members belong to it.
    if (!in_group(cast.members[member].place)) return others;
    for (std::size_t k = 0; k < cast.members.size(); ++k) {
        if (k != member && in_group(cast.members[k].place)) others.push_back(k);
    }
    return others;
}

void add_phrase(std::string& text, std::string_view words, const std::vector<std::size_t>& members,
                const name_writer& name_text) {
    if (members.empty()) return;
    // The separator goes only between phrases, so the first phrase that has members starts the
    // text.
    if (!text.empty()) text += "; ";
    text += words;
    text += listed(members, name_text);
}

bool beyond_the_map(const species_cast& cast, std::size_t member) {
    return std::any_of(cast.relations.begin(), cast.relations.end(), [&](const relation& r) {
        return r.kind == relation_kind::patron && r.from == member && !r.to;
    });
}

}  // namespace

std::string ties_text(const species_cast& cast, std::size_t member, const name_writer& name_text) {
    std::string text;
    // This is set before any add_phrase, so it leads the text. The "client of" phrase below covers
    // only patrons on the map.
    if (beyond_the_map(cast, member)) text = "client of a power beyond the map";
    add_phrase(text, "client of ",
               related(cast, member, relation_kind::patron, direction::outgoing), name_text);
    add_phrase(text, "patron of ",
               related(cast, member, relation_kind::patron, direction::incoming), name_text);
    // Alliance and trade come from each member's place, not from relations. So every member of the
    // group is listed, whether or not a line joins them.
    add_phrase(text, "in a religious alliance with ",
               fellows(cast, member, [](const galactic_place& p) { return p.religious_alliance; }),
               name_text);
    add_phrase(text, "trades with ",
               fellows(cast, member, [](const galactic_place& p) { return !p.trade.empty(); }),
               name_text);
    // Rivalry has no direction, so both ends of the relation list each other.
    add_phrase(text, "rival of ", related(cast, member, relation_kind::rivalry, direction::either),
               name_text);
    add_phrase(text, "distrusted by ",
               related(cast, member, relation_kind::distrust, direction::incoming), name_text);
    add_phrase(text, "distrusts ",
               related(cast, member, relation_kind::distrust, direction::outgoing), name_text);
    return text;
}

std::string ties_sentence(const species_cast& cast, std::size_t member,
                          const name_writer& name_text) {
    std::string text = ties_text(cast, member, name_text);
    if (text.empty()) return text;
    // every phrase starts with a lower-case ASCII word
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text + ".";
}

std::string relation_text(const relation& r, const name_writer& name_text) {
    const std::string from = name_text(r.from);
    switch (r.kind) {
        case relation_kind::patron:
            // A patron relation with no `to` means the patron lies beyond the map.
            if (!r.to) return from + " is a client of a power beyond the map";
            return from + " is a client of " + name_text(*r.to);
        case relation_kind::alliance:
            return from + " and " + name_text(*r.to) + " are allies";
        case relation_kind::trade:
            return from + " and " + name_text(*r.to) + " are trade partners";
        case relation_kind::rivalry:
            return from + " and " + name_text(*r.to) + " are rivals";
        case relation_kind::distrust:
            return from + " distrusts " + name_text(*r.to);
    }
    // This is reached only for a kind outside the listed cases, and then only the name is given.
    return from;
}

std::string cast_command(const species_cast& cast, std::optional<report_format> format) {
    std::string command = "xenogen --cast " + std::to_string(cast.members.size()) + " --seed " +
                          std::to_string(cast.seed);
    // Roles are written in their stored order, which choose_cast follows when it fills the slots,
    // so the command remakes the same cast.
    for (const std::string& role : cast.roles) command += " --role " + shell_quoted(role);
    command += " --name " + shell_quoted(cast.sector);
    // html is the cast's default, so it is left out, as is an absent format; markdown, for
    // example, adds --format followed by format_name's word.
    if (format && *format != report_format::html) {
        command += " --format ";
        command += format_name(*format);
    }
    return command;
}

std::string cast_line(const species_cast& cast) {
    return std::to_string(cast.members.size()) + " species from seed " + std::to_string(cast.seed);
}
