#!/bin/sh
# startup.sh [ROUNDS]: the real game's start to its first frame on the screen, and its resident memory then, each over
# a bare SDL window of the same size on the same display. Needs a display; on a machine without one:
#     xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' bench/startup.sh
# Builds what it needs in build/release. Each round starts the game on an empty data folder.
set -eu
cd "$(dirname "$0")/.."
rounds=${1:-9}

scripts/build.sh release startup-first-frame >/dev/null
cmake --build build/release --target startup-empty-window >/dev/null

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME="$folder/data" XDG_CONFIG_HOME="$folder/config" DBUS_SESSION_BUS_ADDRESS=disabled:

# measure PROGRAM: one line, "MILLISECONDS KILOBYTES"
measure() {
    rm -rf "$folder/data"
    before=$(date +%s%N)
    "$1" 2>>"$folder/log" | awk -v before="$before" '$1 == "first-frame" { printf "%.1f %d\n", ($2 - before) / 1e6, $3 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$folder/window"
: >"$folder/game"
for _ in $(seq "$rounds"); do
    measure build/release/bin/startup-empty-window >>"$folder/window"
    measure build/release/bin/startup-first-frame >>"$folder/game"
done
[ -s "$folder/game" ] || { cat "$folder/log" >&2; exit 1; }

windowMs=$(cut -d' ' -f1 "$folder/window" | median)
gameMs=$(cut -d' ' -f1 "$folder/game" | median)
windowKb=$(cut -d' ' -f2 "$folder/window" | median)
gameKb=$(cut -d' ' -f2 "$folder/game" | median)
awk -v wm="$windowMs" -v gm="$gameMs" -v wk="$windowKb" -v gk="$gameKb" -v n="$rounds" 'BEGIN {
    printf "medians of %d rounds\n", n
    printf "%-26s %9s %9s %11s %9s\n", "", "window", "game", "game - win", "at most"
    printf "%-26s %9.1f %9.1f %11.1f %9d\n", "start to first frame, ms", wm, gm, gm - wm, 250
    printf "%-26s %9.1f %9.1f %11.1f %9d\n", "resident memory, MB", wk / 1024, gk / 1024, (gk - wk) / 1024, 48
    exit (gm - wm > 250 || (gk - wk) / 1024 > 48)
}'
