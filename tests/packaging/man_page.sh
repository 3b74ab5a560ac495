#!/usr/bin/env bash
# Checks the manual page: groff finds nothing to warn about, it has the sections a manual page
# should have, its title names the program's version, and its OPTIONS are exactly the options
# `xenogen --help` lists, so that the two cannot drift apart.
# Usage: man_page.sh PAGE XENOGEN
set -euo pipefail
page=$1 xenogen=$2
source "$(dirname "$0")/help_options.sh"
failures=0
fail() {
    echo "$page: $*"
    failures=$((failures + 1))
}

warnings=$(groff -man -ww -z "$page" 2>&1)
[[ -z $warnings ]] || fail "groff warns:"$'\n'"$warnings"

for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES FILES; do
    grep -qxE "\.SH \"?$section\"?" "$page" || fail "has no section $section"
done

version=$("$xenogen" --version)
grep -qE "^\.TH .* \"$version\"" "$page" || fail "its title line does not name \"$version\""

# In the page as man shows it, an option's item starts seven columns in, with a "-".
rendered=$(groff -man -Tascii -P-cbou "$page")
documented=$(sed -n '/^OPTIONS$/,/^[A-Z]/p' <<<"$rendered" | grep -E '^ {7}-' | option_words)
listed=$(help_options "$xenogen")
check_help_options "$listed" || failures=$((failures + 1))
missing=$(comm -23 <(echo "$listed") <(echo "$documented"))
extra=$(comm -13 <(echo "$listed") <(echo "$documented"))
[[ -z $missing ]] || fail "OPTIONS lacks what --help lists:" $missing
[[ -z $extra ]] || fail "OPTIONS documents what --help does not list:" $extra

exit $((failures > 0))
