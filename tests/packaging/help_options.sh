# Sourced by the checks that compare the manual page and the completions with the program.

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
