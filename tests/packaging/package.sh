#!/usr/bin/env bash
# Checks the Debian package that `make package` built: its control fields, exactly the files
# it holds, and that the program inside, unpacked with dpkg-deb, runs and makes the species of
# seed 7 byte for byte.
# Usage: package.sh DEB XENOGEN FIXTURE
set -euo pipefail
deb=$1 xenogen=$2 fixture=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() {
    echo "$deb: $*"
    failures=$((failures + 1))
}

[[ -f $deb ]] || { echo "$deb: not found; 'make package' builds it"; exit 1; }
field() { dpkg-deb --field "$deb" "$1"; }

version=$("$xenogen" --version)
[[ $(field Package) == xenogen ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "${version#xenogen }-"[0-9]* ]] || fail "Version $(field Version) is not that of '$version'"
[[ $(field Section) == games ]] || fail "Section is '$(field Section)'"
for library in libc6 libstdc++6; do
    [[ $(field Depends) == *"$library ("* ]] || fail "Depends '$(field Depends)' lacks $library"
done
[[ $(field Maintainer) == *" <"*@*">" ]] || fail "Maintainer '$(field Maintainer)' has no address"
[[ $(field Description | wc -l) -ge 3 ]] || fail "Description has no long description"

expected='usr/games/xenogen
usr/share/bash-completion/completions/xenogen
usr/share/doc/xenogen/README.md
usr/share/doc/xenogen/changelog.Debian.gz
usr/share/doc/xenogen/changelog.gz
usr/share/doc/xenogen/copyright
usr/share/fish/vendor_completions.d/xenogen.fish
usr/share/lintian/overrides/xenogen
usr/share/man/man1/xenogen.1.gz
usr/share/xenogen/cast.schema.json
usr/share/xenogen/creature.schema.json
usr/share/xenogen/stats.schema.json
usr/share/zsh/vendor-completions/_xenogen'
dpkg-deb -x "$deb" "$root"
held=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
[[ $held == "$expected" ]] || fail "holds:"$'\n'"$held"$'\n'"expected:"$'\n'"$expected"

program=$root/usr/games/xenogen
[[ $("$program" --version) == "$version" ]] || fail "its program's version is not '$version'"
(cd "$root" && "$program" --seed 7 --name Zorg --stdout) | cmp - "$fixture" ||
    fail "its program's species of seed 7 differs from $fixture"

exit $((failures > 0))
