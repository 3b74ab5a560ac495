#!/usr/bin/env bash
# Checks the manual page: groff finds nothing to warn about, it has the sections a manual page
# should have, its title names the program's version, its OPTIONS are headed exactly as the
# option table has them and as `xenogen --help` lists them, and its KEYS are exactly the keys of
# the field table, each with its report line and its values, so that none of them can drift
# apart.
# Usage: man_page.sh PAGE XENOGEN FIELD_TABLE OPTION_TABLE
set -euo pipefail
page=$1 xenogen=$2 table=$3 option_table=$4
source "$(dirname "$0")/help_options.sh"
failures=0
fail() {
    echo "$page: $*"
    failures=$((failures + 1))
}

warnings=$(groff -man -ww -z "$page" 2>&1)
[[ -z $warnings ]] || fail "groff warns:"$'\n'"$warnings"

for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS "EXIT STATUS" EXAMPLES FILES; do
    grep -qxE "\.SH \"?$section\"?" "$page" || fail "has no section $section"
done

version=$("$xenogen" --version)
grep -qE "^\.TH .* \"$version\"" "$page" || fail "its title line does not name \"$version\""

# In the page as man shows it, an option's item is headed seven columns in, with a "-".
rendered=$(groff -man -Tascii -P-cbou "$page")
documented=$(sed -n '/^OPTIONS$/,/^[A-Z]/p' <<<"$rendered" | sed -n 's/^ \{7\}\(-.*\)/\1/p' | sort)
check_plausible "the OPTIONS of $page" "$documented" || failures=$((failures + 1))
for source in "option table:$(table_heads "$option_table")" "--help:$(help_heads "$xenogen")"; do
    listed=${source#*:}
    missing=$(comm -23 <(echo "$listed") <(echo "$documented"))
    extra=$(comm -13 <(echo "$listed") <(echo "$documented"))
    [[ -z $missing ]] || fail "OPTIONS lacks what the ${source%%:*} has:"$'\n'"$missing"
    [[ -z $extra ]] || fail "OPTIONS has what the ${source%%:*} has not:"$'\n'"$extra"
done

# KEYS as man shows it, on lines long enough to hold a paragraph whole, one item a line: the
# key, a tab, and what the item says of it.
items=$(groff -man -Tascii -P-cbou -rLL=2000n "$page" | sed -n '/^KEYS$/,/^[A-Z]/p' | awk '
    /^       [a-z_]+( |$)/ { if (key != "") print key "\t" text; key = $1; $1 = ""; text = $0; next }
    /^              / { text = text " " $0 }
    END { if (key != "") print key "\t" text }' | sed 's/\t */\t/; s/  */ /g')
[[ -s $table ]] || fail "cannot read the field table $table"
differences=$(diff <(cut -f1 "$table") <(cut -f1 <<<"$items") | grep '^[<>]' || true)
[[ -z $differences ]] ||
    fail "KEYS does not list the keys of the field table (<) as it stands (>):" $differences
# Each field's report line, and its range and values (the empty text as "(empty)").
expected=$(awk -F '\t' '{
    listed = $6
    for (i = 7; i <= NF; ++i) listed = listed (listed == "" ? "" : ", ") ($i == "" ? "(empty)" : $i)
    label = $2
    gsub(/…/, "...", label)
    print $1 "\t" label "\t" listed
}' "$table")
while IFS=$'\t' read -r key label listed; do
    said=$(grep -m1 -P "^\Q$key\E\t" <<<"$items" | cut -f2-) || continue
    [[ $said == *"Report line \"$label\""* ]] || fail "KEYS does not give $key the line '$label': $said"
    [[ -z $listed || $said == *"Values: $listed" || $said == *"Values, in order: $listed" ]] ||
        fail "KEYS does not give $key the values $listed: $said"
done <<<"$expected"

exit $((failures > 0))
