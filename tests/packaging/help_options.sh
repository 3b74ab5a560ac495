# Sourced by the checks that compare the manual page and the completions with the program, the
# option table and the field table (option_table.tsv and field_table.tsv, which the build writes
# beside the program from the tables themselves).

# Each option of the option table as an item of a list of options is headed, one a line,
# sorted: its spellings and its argument, "-s, --seed N" or "--stdout".
table_heads() {
    awk -F '\t' '{
        head = ($2 == "-" ? "" : $2 ", ") $1
        if ($3 != "-") head = head " " $3
        print head
    }' "$1" | sort
}

# Every spelling of every option of the option table, one a line, sorted.
table_options() {
    awk -F '\t' '{ print $1; if ($2 != "-") print $2 }' "$1" | sort
}

# The choices the option table gives an option's argument ($2, its long spelling), one a line.
table_choices() {
    awk -F '\t' -v option="$2" '$1 == option && $4 != "-" { gsub(/ /, "\n", $4); print $4 }' "$1"
}

# The options `xenogen --help` lists, as their items are headed, one a line, sorted: on the
# lines indented by two blanks (or six, for an option with no short spelling) and a "-", the
# spellings and the argument's name, in capitals, before the description.
help_heads() {
    "$1" --help | sed -n -E 's/^(  |      )((-[[:alnum:]], )?--[[:alnum:]-]+( [A-Z]+)?).*/\2/p' |
        sort
}

# Fails, saying so, when a list read from a text is not plausible, so that a change to the
# text's layout cannot make a comparison empty.
check_plausible() {
    local what=$1 list=$2
    grep -q -- --help <<<"$list" && grep -q -- -h <<<"$list" && return 0
    echo "cannot read the options from $what; found: $list"
    return 1
}

# The keys a --where condition can name: every key of the field table but the name's, which is
# given rather than rolled.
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
