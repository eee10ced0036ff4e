#!/bin/sh
# sound-memory.sh [GAME]: the memory that music and effects hold in the real window, once the park and the store have
# played: the game's resident memory with OpenAL's null output, less that without any sound device, on the same full
# park. Needs a display; on a machine without one:
#     xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' bench/sound-memory.sh
# GAME is build/release/bin/groovavivar by default, built here with the park maker.
set -eu
cd "$(dirname "$0")/.."
game=${1:-build/release/bin/groovavivar}
limit=8

[ $# -gt 0 ] || scripts/build.sh release groovavivar >/dev/null
cmake --build build/release --target make-parks >/dev/null

folder=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
export XDG_CONFIG_HOME="$folder/config" DBUS_SESSION_BUS_ADDRESS=disabled:
# Ten minutes ago, so that a start always opens the report of what the park earned meanwhile.
build/release/bin/make-parks "$folder/parks" $(($(date +%s) - 600))

# megabytes NAME: one figure of the game's /proc/PID/status.
megabytes() { awk -v name="$1:" '$1 == name { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }

# play DRIVERS: starts the game on a copy of the full park, lets the park play, closes the report, opens the store from
# the coins in the navigation bar, lets it play, closes it and lets the park play again. Prints "RESIDENT ANONYMOUS",
# in MB.
play() {
    rm -rf "$folder/data"
    mkdir -p "$folder/data"
    cp -r "$folder/parks/full" "$folder/data/groovavivar"
    XDG_DATA_HOME="$folder/data" ALSOFT_DRIVERS=$1 "$game" 2>"$folder/log-$1" &
    pid=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Groova Vivar$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { cat "$folder/log-$1" >&2; exit 1; }
    sleep 8
    # The coins lie 146 of the screen's 320 points below its middle. The first tap closes the report.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2 + HEIGHT * 146 / 320)) click 1 sleep 1 click 1
    sleep 6
    xdotool key --window "$window" Escape
    sleep 6
    echo "$(megabytes VmRSS) $(megabytes RssAnon)"
    kill -TERM "$pid"
    wait "$pid" || true
    pid=
}

with=$(play null)
without=$(play none)
grep -q 'Playing without sound' "$folder/log-null" && echo "OpenAL opened no device: nothing was heard." >&2
echo "$with $without" | awk -v limit=$limit '{
    printf "%-22s %12s %14s\n", "", "resident, MB", "anonymous, MB"
    printf "%-22s %12.1f %14.1f\n", "with sound", $1, $2
    printf "%-22s %12.1f %14.1f\n", "without", $3, $4
    printf "%-22s %12.1f %14.1f   at most %d\n", "held by the sound", $1 - $3, $2 - $4, limit
    exit ($1 - $3 > limit)
}'
