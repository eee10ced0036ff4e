#!/bin/sh
# build.sh PRESET [TARGET]: installs missing packages, configures and builds TARGET, or what the preset builds.
# With CI set, warnings are errors in that build folder from then on.
# CMAKE_BUILD_PARALLEL_LEVEL limits the number of compilers.
set -eu
cd "$(dirname "$0")/.."

scripts/install-packages.sh build
cmake --preset "$1" --log-level=WARNING ${CI:+-DVIVAR_WERROR=ON} >/dev/null
cmake --build --preset "$1" ${2:+--target "$2"} --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
