# Writes the README's table of keys (the rows between "<!-- begin key table -->" and
# "<!-- end key table -->") as the items of the manual page's KEYS section, so that the page
# lists exactly the keys, report lines and values the README does. Each key becomes
#   .TP
#   .B key
#   \&Report line \(lqLABEL\(rq; JSON: KIND.
#   .br                                    (for a key whose table row lists values:)
#   Values: \fBv1\fR\~| \fBv2\~v3\fR ...
# Fails when it finds no table, so that a moved marker cannot leave the section empty.
# Usage: awk -f man_keys.awk README.md

# Text from a table cell as roff: a backslash printed as one, "-" as the ASCII hyphen that is
# typed, code spans in bold. No line this script writes starts with the text itself, so a
# leading "." or "'" in a cell stays text.
function roff(text) {
    gsub(/\001/, "|", text)
    gsub(/\\/, "\\(rs", text)
    gsub(/-/, "\\-", text)
    gsub(/…/, "...", text)
    while (match(text, /`[^`]*`/)) {
        text = substr(text, 1, RSTART - 1) "\\fB" substr(text, RSTART + 1, RLENGTH - 2) "\\fR" \
            substr(text, RSTART + RLENGTH)
    }
    return text
}

function trimmed(text) {
    sub(/^[ \t]+/, "", text)
    sub(/[ \t]+$/, "", text)
    return text
}

# The code spans of a cell, each in bold, separated by " | ".
function values(cell,    list, span) {
    list = ""
    while (match(cell, /`[^`]*`/)) {
        span = substr(cell, RSTART, RLENGTH)
        cell = substr(cell, RSTART + RLENGTH)
        span = roff(span)  # which moves RSTART and RLENGTH
        gsub(/ /, "\\~", span)  # a value is never broken across lines
        list = list (list == "" ? "" : "\\~| ") span  # "|" ends a line, never begins one
    }
    return list
}

/^<!-- begin key table -->$/ { inside = 1; next }
/^<!-- end key table -->$/ { inside = 0; next }
!inside || !/^\|/ { next }
/^\| *key *\|/ || /^\|[-| :]*$/ { next }  # the heading and the line under it

{
    row = $0
    gsub(/\\\|/, "\001", row)  # an escaped "|" is text, not a column border
    columns = split(row, cell, "|")
    if (columns != 6) {
        printf "%s:%d: a key table row needs 4 columns: %s\n", FILENAME, NR, $0 > "/dev/stderr"
        failed = 1
        exit 1
    }
    key = trimmed(cell[2])
    gsub(/`/, "", key)
    print ".TP"
    print ".B " roff(key)
    print "\\&Report line \\(lq" roff(trimmed(cell[3])) "\\(rq; JSON: " roff(trimmed(cell[4])) "."
    listed = values(cell[5])
    if (listed != "") {
        print ".br"
        print "Values: " listed
    }
    ++keys
}

END {
    if (failed) exit 1
    if (keys == 0) {
        print FILENAME " has no key table between its begin and end lines" > "/dev/stderr"
        exit 1
    }
}
