#!/usr/bin/env bash
# Checks what `cmake --install` (and so `make install`) puts under a prefix: exactly the files
# below, at the places where man, bash-completion, zsh, fish, CMake and pkg-config look for
# them, and a program that runs. (Library.Consumers builds programs against the library.)
# Usage: install_tree.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

expected='bin/xenogen
include/xenogen/xenogen.hpp
lib/cmake/xenogen/xenogen-config-version.cmake
lib/cmake/xenogen/xenogen-config.cmake
lib/cmake/xenogen/xenogen-targets-relwithdebinfo.cmake
lib/cmake/xenogen/xenogen-targets.cmake
lib/libxenogen.a
lib/pkgconfig/xenogen.pc
share/bash-completion/completions/xenogen
share/doc/xenogen/LICENSE
share/doc/xenogen/README.md
share/fish/vendor_completions.d/xenogen.fish
share/man/man1/xenogen.1
share/xenogen/cast.schema.json
share/xenogen/creature.schema.json
share/xenogen/stats.schema.json
share/zsh/site-functions/_xenogen'
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
if [[ $installed != "$expected" ]]; then
    echo "installed:"$'\n'"$installed"$'\n'"expected:"$'\n'"$expected"
    exit 1
fi

[[ -x $prefix/bin/xenogen ]] || { echo "bin/xenogen is not executable"; exit 1; }
"$prefix/bin/xenogen" --version | grep -qx 'xenogen [0-9]*\.[0-9]*\.[0-9]*'
