#!/bin/sh
# replies.sh [RUNS [BENCH...]]: runs LargestReplies of vivar-bench RUNS times (10), and prints each figure of a pull in
# every run, with its median and its worst. Given several programs, such as a build from before a change and one from
# after it, the runs take turns, and each program gets a table of its own. Without one it builds build/release's.
# FIGURES, a pattern of awk, chooses other figures: FIGURES=FrameCpuUs for the frames of every kind.
set -eu
cd "$(dirname "$0")/.."
runs=${1:-10}
[ $# -gt 0 ] && shift
if [ $# -eq 0 ]; then
    scripts/build.sh release vivar-bench >/dev/null
    set -- build/release/bin/vivar-bench
fi
figures=${FIGURES:-^pull.*FrameCpuUs$}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
echo "load at the start: $(uptime)"
for run in $(seq "$runs"); do
    program=0
    for bench in "$@"; do
        program=$((program + 1))
        # A figure above its limit makes the program fail, and is printed all the same.
        "$bench" --benchmark_filter=LargestReplies --benchmark_format=json >"$folder/$program-$run" 2>/dev/null || true
        grep '"error_message"' "$folder/$program-$run" >&2 || true
    done
done
echo "load at the end:   $(uptime)"

program=0
for bench in "$@"; do
    program=$((program + 1))
    echo
    echo "$bench, µs of the game thread in $runs runs"
    for run in $(seq "$runs"); do
        sed -n 's/^ *"\([A-Za-z]*\)": \([-+.0-9e]*\),*$/\1 \2/p' "$folder/$program-$run" | sed "s/^/$run /"
    done | awk -v figures="$figures" -v runs="$runs" '
        $2 ~ figures { value[$2, $1] = $3; names[$2] = 1 }
        END {
            printf "%-26s", "figure"
            for (run = 1; run <= runs; run++)
                printf " %6d", run
            printf " %7s %7s\n", "median", "worst"
            for (name in names)
                order[++count] = name
            for (i = 2; i <= count; i++)
                for (j = i; j > 1 && order[j - 1] > order[j]; j--) {
                    swap = order[j]; order[j] = order[j - 1]; order[j - 1] = swap
                }
            for (i = 1; i <= count; i++) {
                name = order[i]
                printf "%-26s", name
                n = 0
                for (run = 1; run <= runs; run++) {
                    if ((name, run) in value) {
                        printf " %6.0f", value[name, run]
                        sorted[++n] = value[name, run]
                    } else {
                        printf " %6s", "-"
                    }
                }
                for (a = 2; a <= n; a++)
                    for (b = a; b > 1 && sorted[b - 1] > sorted[b]; b--) {
                        swap = sorted[b]; sorted[b] = sorted[b - 1]; sorted[b - 1] = swap
                    }
                median = n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
                printf " %7.0f %7.0f\n", median, sorted[n]
            }
        }'
done
