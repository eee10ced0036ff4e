#!/bin/sh
# build.sh PRESET [TARGET]: installs missing packages, configures and builds.
# With CI set, warnings are errors in that build folder from then on.
# CMAKE_BUILD_PARALLEL_LEVEL limits the number of compilers.
set -eu
cd "$(dirname "$0")/.."

scripts/install-packages.sh build
cmake --preset "$1" --log-level=WARNING ${CI:+-DVIVAR_WERROR=ON} >/dev/null
cmake --build --preset "$1" --target "${2:-all}" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
