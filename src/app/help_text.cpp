/*
 * Assembles the --help text from fixed usage and prompt paragraphs, the option table's
 * descriptions, and a name-rule paragraph whose byte limits come from max_name_bytes and
 * file_name_max. append_option pads each option's spellings to description_column and hands the
 * description to append_filled. append_filled wraps words to line_width and indents the lines
 * after the first. help_text uses the same filler with no indent for the name paragraph.
 */
#include "app/help_text.hpp"

#include <string_view>

#include "app/option_table.hpp"
#include "app/option_text.hpp"
#include "core/creature_name.hpp"
#include "core/text.hpp"

namespace {

// The widest a line of the help may be, and the column where an option's description starts.
constexpr std::size_t line_width = 77;
// Spellings of up to 18 characters, such as "  -s, --seed N" (14), get at least one blank before
// their description.
constexpr std::size_t description_column = 19;

constexpr std::string_view usage_and_examples =
    "Usage: xenogen [OPTION]...\n"
    "Invent a random alien species for a tabletop role-playing game and write its\n"
    "description to NAME.txt in the current directory (NAME.md, NAME.json or\n"
    "NAME.html in the other formats), or draw its portrait, NAME.svg.\n"
    "\n"
    "Examples:\n"
    "  xenogen                           generate a species, ask its name, write NAME.txt\n"
    "  xenogen --seed 42 --name Zorg     the species of seed 42, written to Zorg.txt\n"
    "  xenogen -s 1 -c 100 --stdout      100 species, seeds 1 to 100, on standard output\n"
    "  xenogen --where society=hive -c 3 the first 3 hive species, to Kesh_Species-1.txt ..\n"
    "  xenogen --stats -c 100000         how often each trait comes up in 100,000 species\n"
    "\n"
    "Options:\n";

constexpr std::string_view prompt_and_exit_status =
    "At the prompt, Enter alone keeps the default name, Kesh_Species. Tab fills in\n"
    "a suggested name, and Tab again the next. Backspace erases a character,\n"
    "Ctrl-W a word and Ctrl-U the whole name; Ctrl-D on an empty name cancels. On\n"
    "a terminal, the name of an existing report asks before replacing it. Run\n"
    "with -v to see the species before naming it and to keep its seed.\n"
    "When standard input is not a terminal, its first line is the name, byte for\n"
    "byte, and a name that breaks the rules ends the run as it would with --name.\n"
    "\n"
    "A run that writes files without the prompt (--name, --auto-name, --count,\n"
    "--where, --cast) ends with one line on standard error naming them and the\n"
    "command that makes them again.\n"
    "\n"
    "A cast's notes folder is never written into: when SECTOR/ exists, a terminal\n"
    "is asked for another sector name, and otherwise nothing is written.\n"
    "\n"
    "Exit status: 0 success; 1 a report could not be written, standard input could\n"
    "not be read, the prompt was cancelled, --verbose could not write, a search\n"
    "found fewer than --count matches, a --role was not met, or a cast's notes\n"
    "folder exists; 2 a usage error, or a name on standard input that breaks the\n"
    "rules.\n";

// Appends `words` to `out`, whose last line stands at `column`, as lines of at most line_width
// columns, each one after the first indented by `indent` blanks. Lines break at blanks only,
// not at no-break spaces; a word too long for a line has one to itself.
void append_filled(std::string& out, std::string_view words, std::size_t column,
                   std::size_t indent) {
    // Until a word lands on the current line, the next word goes there however long it is. So a
    // word wider than a line is never split, and the first word never breaks even when `column` is
    // already past line_width.
    bool line_empty = true;
    while (!words.empty()) {
        const std::size_t blank = words.find(' ');
        const std::string_view word = words.substr(0, blank);
        // Drops the word and the one blank after it; with no blank left, the rest is the last
        // word. Two blanks in a row yield an empty word, which still costs a separating blank.
        words.remove_prefix(blank == std::string_view::npos ? words.size() : blank + 1);
        // For example, at column 72 a 5-byte word needs 72 + 1 + 5 = 78 > 77 columns, so it starts
        // a new line indented by `indent`.
        if (!line_empty && column + 1 + word.size() > line_width) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
            line_empty = true;
        }
        if (!line_empty) {
            out += ' ';
            ++column;
        }
        // The column advances by the bytes plain_text actually appends rather than by the raw
        // word's size.
        const std::string shown = plain_text(word);
        out += shown;
        column += shown.size();
        line_empty = false;
    }
    out += '\n';
}

// "  -s, --seed N", then its description beside it, or under it when the names leave no room.
void append_option(std::string& out, const option_spec& option) {
    // Options without a short name get six blanks in place of "  -s, ", so every long name starts
    // at the same column.
    std::string names = option.short_name == '\0' ? "      --" : c("  -", {&option.short_name, 1});
    if (option.short_name != '\0') names += ", --";
    names += option.long_name;
    if (takes_argument(option)) names += c(" ", option.argument_name);
    out += names;
    // "  -s, --seed N" is 14 characters, so 5 blanks bring it to column 19. Spellings of 19 or
    // more characters put the description on the next line, indented to that column.
    if (names.size() < description_column) {
        out.append(description_column - names.size(), ' ');
    } else {
        out += '\n';
        out.append(description_column, ' ');
    }
    append_filled(out, option_text(option, option.help), description_column, description_column);
}

}  // namespace

std::string option_descriptions() {
    std::string descriptions;
    for (const option_spec& option : option_table) append_option(descriptions, option);
    return descriptions;
}

std::string help_text() {
    std::string help(usage_and_examples);
    help += option_descriptions();
    help += '\n';
    const std::string names =
        "A name is valid UTF-8 without control characters, noncharacters (U+FFFF and the like) "
        "or '/', does not start with '.', and is at most " +
        std::to_string(max_name_bytes) + " bytes long, so that its file, NAME.txt or NAME.html "
        "in any format, fits in a " + std::to_string(file_name_max) +
        "-byte file name. White space around it (the no-break space too) and a byte-order mark "
        "before it are dropped.";
    // The option list ended with a line end and a blank line follows, so the paragraph starts at
    // column 0 and wraps with no indent.
    append_filled(help, names, 0, 0);
    help += '\n';
    help += prompt_and_exit_status;
    return help;
}
