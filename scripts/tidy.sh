#!/bin/sh
# Runs clang-tidy over the game, its libraries and the tools, a folder at a time.
set -eu
cd "$(dirname "$0")/.."

# A build folder of its own, because clang cannot read GCC's precompiled headers.
cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null
sed -i 's/ -fpch-preprocess//; s/ -Wno-restrict//' build/tidy/compile_commands.json
sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' build/tidy/compile_commands.json | grep -v -e "^$PWD/tests/" -e "^$PWD/bench/" | sort -u |
    xargs -n 1 -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" clang-tidy-16 -p build/tidy --quiet --config-file=.clang-tidy 2>&1 |
    { ! grep -v 'warnings\{0,1\} generated\.$'; }
