#!/usr/bin/env bash
# The library as another program uses it: installed under a scratch prefix by `cmake
# --install`, the example consumer (examples/cpp) is built against it twice, with CMake's
# find_package and with pkg-config as a C++17 program, and each build prints the program's
# bytes for every format and a few seeds and names, its suggested names, and the program's
# refusals.
# Usage: library_consumers.sh CMAKE BUILD_DIR SOURCE_DIR PROGRAM
set -euo pipefail
cmake=$1 build=$2 source=$3 program=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

"$cmake" -S "$source/examples/cpp" -B "$scratch/cmake-build" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
"$cmake" --build "$scratch/cmake-build" >/dev/null
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
# shellcheck disable=SC2046  # pkg-config's flags are words
g++ -std=c++17 -Wall -Wextra -Werror -o "$scratch/pkg-config-build" \
    "$source/examples/cpp/species_report.cpp" $(pkg-config --cflags --libs xenogen)
[[ $(pkg-config --modversion xenogen) == $("$program" --version | cut -d' ' -f2) ]] ||
    fail "pkg-config gives version $(pkg-config --modversion xenogen)"

# same CONSUMER "CONSUMER ARGUMENTS" "PROGRAM ARGUMENTS": the same standard output, and for a
# refusal the consumer's message within the program's.
same() {
    local consumer=$1 ours=$2 theirs=$3 mine_out mine_err their_out their_err
    mine_out=$(eval "\"$consumer\" $ours" 2>"$scratch/mine.err"; echo "status $?")
    their_out=$(eval "\"$program\" $theirs" 2>"$scratch/their.err"; echo "status $?")
    mine_err=$(sed 's/^species_report: //' "$scratch/mine.err")
    their_err=$(cat "$scratch/their.err")
    [[ $mine_out == "$their_out" ]] || fail "$(basename "$consumer") $ours: not the output of xenogen $theirs"
    [[ $their_err == *"$mine_err"* ]] || fail "$(basename "$consumer") $ours says '$mine_err'; xenogen says '$their_err'"
}

for consumer in "$scratch/cmake-build/species_report" "$scratch/pkg-config-build"; do
    for format in text markdown json html svg; do
        for seed in 0 7 18446744073709551615; do
            same "$consumer" "$seed Zorg $format" "--seed $seed --name Zorg --stdout -f $format"
        done
        same "$consumer" "12345 ' Zoë & <Ǩ’ṭa> ' $format" \
            "--seed 12345 --name ' Zoë & <Ǩ’ṭa> ' --stdout -f $format"
    done
    same "$consumer" "99" "--seed 99 --stdout"
    same "$consumer" "--suggest 7 25" "--seed 7 --suggest 25"
    same "$consumer" "7 a/b" "--seed 7 --name a/b --stdout"
    same "$consumer" "7 Zorg pdf" "--seed 7 --name Zorg --stdout -f pdf"
    same "$consumer" "--where 'deit=carnivore' 1" "--where deit=carnivore --stdout"
done
exit $((failures > 0))
