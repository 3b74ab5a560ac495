# Writes the field table (tools/print_fields.cpp: one field a line, its columns separated by
# tabs) as the items of the manual page's KEYS section. Each key becomes
#   .TP
#   .B key
#   \&Report line \(lqLINE\(rq; JSON: KIND.
#   .br                                         (for a field with a range or values:)
#   Values, in order: \fBv1\fR, \fBv2\fR, ...    ("Values: 4 to 7, \fBMany\fR" for a number)
# Fails when it finds no field, so that a broken table cannot leave the section empty.
# Usage: awk -f man_keys.awk FIELD_TABLE

BEGIN { FS = "\t" }

# Text from the table as roff: a backslash printed as one, "-" as the ASCII hyphen that is typed.
# No line this script writes starts with the text itself, so a leading "." or "'" stays text.
function roff(text) {
    gsub(/\\/, "\\(rs", text)
    gsub(/-/, "\\-", text)
    gsub(/…/, "...", text)
    return text
}

{
    print ".TP"
    print ".B " roff($1)
    json = $3 == "true" ? "\\fBtrue\\fR" : $3
    print "\\&Report line \\(lq" roff($2) "\\(rq; JSON: " json "."
    listed = $6
    for (i = 7; i <= NF; ++i) {
        value = $i == "" ? "(empty)" : "\\fB" roff($i) "\\fR"
        listed = listed (listed == "" ? "" : ", ") value
    }
    if (listed != "") {
        print ".br"
        print ($4 == "ordered" ? "Values, in order: " : "Values: ") listed
    }
    ++fields
}

END {
    if (fields == 0) {
        print FILENAME " holds no field" > "/dev/stderr"
        exit 1
    }
}
