# Sourced by the checks that compare the manual page and the completions with the program and
# with the field table.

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

# The keys a --where condition can name: every key of the field table (tools/print_fields.cpp)
# but the name's, which is given rather than rolled.
where_keys() {
    awk -F '\t' '$5 == "rolled" { print $1 }' "$1"
}

# The values a --where condition on key $2 compares with, in lower case: the field's values, or
# yes and no for a flag.
where_values() {
    awk -F '\t' -v key="$2" '$1 == key {
        if ($3 == "true") { print "yes"; print "no" }
        for (i = 7; i <= NF; ++i) if ($i != "") print tolower($i)
    }' "$1"
}
