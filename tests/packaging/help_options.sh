# Sourced by the checks that compare the manual page and the completions with the program.

# The options `xenogen --help` lists, one a line, short and long forms alike: the words that
# begin with "-" in the option column, which runs from an indented "-" to two blanks.
help_options() {
    "$1" --help | sed -n 's/^ \{1,\}\(-.*\)/\1/p' | sed 's/  .*//' |
        grep -oE -- '--?[[:alnum:]][[:alnum:]-]*' | sort -u
}

# Fails when the options read from the help are not plausible, so that a change to the help's
# layout cannot make the comparison empty.
check_help_options() {
    local options=$1
    grep -qx -- --help <<<"$options" && grep -qx -- -h <<<"$options" && return 0
    echo "cannot read the options from xenogen --help; found: $options"
    return 1
}
