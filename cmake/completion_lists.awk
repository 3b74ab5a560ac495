# Writes, from the field table (tools/print_fields.cpp: one field a line, its columns separated
# by tabs), what a shell completion needs for --where:
#   part=keys    the keys a condition can name, every key but the name's, on one line;
#   part=values  the branches of a case statement in the syntax of `shell` (bash, zsh, fish)
#                that set `values` to what a condition on the key can compare with: the field's
#                values, or for a flag yes and no, in lower case as they are typed.
# Usage: awk -v shell=bash -v part=values -f completion_lists.awk FIELD_TABLE

BEGIN { FS = "\t" }

# A value in single quotes for the shell.
function quoted(text) {
    if (shell == "fish") {
        gsub(/\\/, "\\\\", text)
        gsub(/'/, "\\'", text)
    } else {
        gsub(/'/, "'\\''", text)
    }
    return "'" text "'"
}

$5 != "rolled" { next }

part == "keys" {
    keys = keys (keys == "" ? "" : " ") $1
    next
}

part == "values" {
    list = ""
    if ($3 == "true") list = "yes no"
    for (i = 7; i <= NF; ++i) {
        if ($i != "") list = list (list == "" ? "" : " ") quoted(tolower($i))
    }
    if (list == "") next
    if (shell == "fish") {
        print "        case " $1
        print "            set values " list
    } else {
        print "        " $1 ") values=(" list ") ;;"
    }
}

END { if (part == "keys") print keys }
