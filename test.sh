#!/bin/sh
# Installs missing packages, builds everything and runs the tests. Options go to ctest: try -R Storage.
# PRESET chooses the build: release (the default), debug, sanitize or thread.
set -eu
cd "$(dirname "$0")"
preset=${PRESET:-release}

scripts/build.sh "$preset"
exec ctest --preset "$preset" --no-tests=error --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
