#!/bin/bash
# soak.sh [FRAMES]: random play for FRAMES frames (a million) on each of three parks, new, half grown and full, the half
# one with vivar-services online. PRESET chooses the build (sanitize). At each checkpoint the game is restarted and its
# live objects counted; the soak fails on a failed command, a crash, a sanitizer's report, a silence of HANG seconds,
# objects that keep growing, an object left at the end, or a park that does not load afterwards.
# CHECKPOINT (5000) is the number of monkey steps between checkpoints. The logs are in build/PRESET/soak/.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-1000000}
preset=${PRESET:-sanitize}
checkpoint=${CHECKPOINT:-5000}
hang=${HANG:-900}
now=2031-03-04T12:00:00Z

scripts/build.sh "$preset" >/dev/null
bin=build/$preset/bin
work=build/$preset/soak
rm -rf "$work"
mkdir -p "$work"
"$bin"/make-parks "$work/saves"

services=
stop_services() { [ -z "$services" ] || kill "$services" 2>/dev/null || true; }
trap stop_services EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Between the first and the last quarter of the checkpoints, the mean of the live objects may grow by this many percent:
# a park that the monkey buys into grows a little. An object that leaks grows without bound.
max_growth=25

# grown FILE: whether the numbers in FILE, one a line, grew by more than max_growth percent.
grown() {
    awk -v limit="$max_growth" '{ n[NR] = $1 } END {
        q = int(NR / 4); if (q < 1) exit 1
        for (i = 1; i <= q; i++) { first += n[i]; last += n[NR - q + i] }
        exit !(last > first * (1 + limit / 100)) }' "$1"
}

soak() {
    local park=$1 settings=$2 seed=$3
    local folder=$work/$park
    mkdir -p "$folder/data"
    [ -d "$work/saves/$park" ] && cp "$work/saves/$park"/* "$folder/data/"
    mkfifo "$folder/in" "$folder/out"
    "$bin"/vivar-drive --test --data-dir "$folder/data" --seed "$seed" --now "$now" ${settings:+--settings "$settings"} \
        <"$folder/in" >"$folder/out" 2>"$folder/log" &
    local driver=$!
    exec 3>"$folder/in" 4<"$folder/out"

    ask() {
        echo "$1" >&3
        IFS= read -r -t "$hang" answer <&4 || fail "$park: no answer to '$1' within $hang s (see $folder/log)"
        echo "$1 -> $answer" >>"$folder/answers"
        case $answer in '{"ok":true'*) ;; *) fail "$park: '$1' gave $answer" ;; esac
    }
    field() { sed -n "s/.*\"$1\":\([0-9]*\).*/\1/p" <<<"$answer"; }

    local frame=0 playing fresh started=$SECONDS
    while [ "$frame" -lt "$frames" ]; do
        ask "monkey $checkpoint"
        ask "stats"
        playing=$(field objects)
        ask "restart"
        ask "frames 120"
        ask "stats"
        frame=$(field frames)
        fresh=$(field objects)
        echo "$playing" >>"$folder/playing"
        echo "$fresh" >>"$folder/fresh"
        printf '%s: frame %d, %d live objects, %d after a restart, %d s\n' "$park" "$frame" "$playing" "$fresh" \
            $((SECONDS - started))
    done
    ! grown "$folder/playing" || fail "$park: the live objects grew, see $folder/playing"
    ! grown "$folder/fresh" || fail "$park: the live objects after a restart grew, see $folder/fresh"
    ask "quit"
    exec 3>&- 4<&-
    wait "$driver" || fail "$park: the driver ended with status $? (see $folder/log)"
    ! grep -q -E 'runtime error|Sanitizer|outlived the game' "$folder/log" || fail "$park: see $folder/log"

    # The park that the monkey left must load as it is.
    "$bin"/vivar-drive --test --data-dir "$folder/data" --seed "$seed" --now "$now" ${settings:+--settings "$settings"} \
        <<<"frames 60" >/dev/null 2>"$folder/reload.log" || fail "$park: the park did not start again"
    ! grep -q 'could not be loaded' "$folder/reload.log" || fail "$park: the save did not load: $(cat "$folder/reload.log")"
    [ -s "$folder/data/global.data" ] || fail "$park: no park was saved"
    echo "$park: $frame frames, all well"
}

soak new "" 1

"$bin"/vivar-services --dir "$work/services" --port 0 >"$work/services.log" 2>&1 &
services=$!
for _ in $(seq 50); do [ -s "$work/services/settings.toml" ] && break; sleep 0.1; done
[ -s "$work/services/settings.toml" ] || fail "vivar-services did not start"
soak half "$work/services/settings.toml" 2
stop_services
services=

soak full "" 3
