#!/bin/sh
# fuzz.sh [SECONDS [NAME...]]: builds the fuzz targets with clang and libFuzzer, and runs each of them (or those named)
# for SECONDS (60), on two cores. Each keeps its corpus in build/fuzz/corpus/NAME, which starts from tests/fuzz/seeds/NAME,
# and a crashing input lands in build/fuzz/crashes/. Inputs are cut at 128 KB, so that the longest reply, a pull, fits.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
names=${*:-savefiles keyvaluestore syncreplies gifts feeds links}

scripts/install-packages.sh build fuzz
cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build --preset fuzz --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

mkdir -p build/fuzz/crashes
status=0
for name in $names; do
    corpus=build/fuzz/corpus/$name
    mkdir -p "$corpus"
    [ -d "tests/fuzz/seeds/$name" ] && cp -n tests/fuzz/seeds/"$name"/* "$corpus"/ 2>/dev/null || true
    echo "== $name for $seconds s"
    # Each job writes fuzz-N.log in the working folder, so run from the build folder.
    (cd build/fuzz && exec bin/fuzz-"$name" -max_total_time="$seconds" -jobs=2 -workers=2 -max_len=131072 \
        -timeout=10 -rss_limit_mb=2048 -artifact_prefix=crashes/"$name"- -print_final_stats=1 corpus/"$name") \
        >build/fuzz/"$name".log 2>&1 || status=1
    runs=$(cat build/fuzz/fuzz-*.log | awk '/^stat::number_of_executed_units/ { sum += $2 } END { print sum + 0 }')
    cat build/fuzz/fuzz-*.log >>build/fuzz/"$name".log
    faults=$(find build/fuzz/crashes -name "$name-*" | wc -l)
    echo "$name: $runs inputs in $seconds s, $faults faulty inputs in build/fuzz/crashes"
    [ "$faults" = 0 ] || status=1
    rm -f build/fuzz/fuzz-*.log
done
exit $status
