# Sourced by the checks that compare the manual page and the completions with the program and
# with the README's table of keys.

# The option names in the text on standard input, one a line, sorted: the words that begin
# with "-" or "--" (a "-" inside a word, as in "re-roll", begins none).
option_words() {
    grep -oE -- '(^|[ ,])--?[[:alnum:]][[:alnum:]-]*' | sed 's/^[ ,]*//' | sort -u
}

# The options `xenogen --help` lists, short and long forms alike: the option names in the
# option column, which runs from an indented "-" to two blanks.
help_options() {
    "$1" --help | sed -n 's/^ \{1,\}\(-.*\)/\1/p' | sed 's/  .*//' | option_words
}

# Fails when the options read from the help are not plausible, so that a change to the help's
# layout cannot make the comparison empty.
check_help_options() {
    local options=$1
    grep -qx -- --help <<<"$options" && grep -qx -- -h <<<"$options" && return 0
    echo "cannot read the options from xenogen --help; found: $options"
    return 1
}

# The README's table of keys, one key a line: the key, its report line and its values joined by
# " | ", separated by tabs. A "\|" in a cell is a "|" of the text.
readme_keys() {
    awk '
        /^<!-- begin key table -->$/ { inside = 1; next }
        /^<!-- end key table -->$/ { inside = 0 }
        !inside || !/^\| `/ { next }
        {
            gsub(/\\\|/, "\001")
            split($0, cell, "|")
            key = cell[2]
            gsub(/[` ]/, "", key)
            label = cell[3]
            sub(/^ /, "", label)
            sub(/ $/, "", label)
            listed = ""
            rest = cell[5]
            while (match(rest, /`[^`]*`/)) {
                listed = listed (listed == "" ? "" : " | ") substr(rest, RSTART + 1, RLENGTH - 2)
                rest = substr(rest, RSTART + RLENGTH)
            }
            line = key "\t" label "\t" listed
            gsub(/\001/, "|", line)
            print line
        }' "$1"
}

# The keys a --where condition can name: every key of the README's table but the name, which
# is given rather than rolled.
where_keys() {
    readme_keys "$1" | cut -f1 | grep -vx name
}
