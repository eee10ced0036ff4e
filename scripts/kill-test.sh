#!/bin/bash
# kill-test.sh [TIMES]: starts the real game on a half-grown park TIMES (200) times, and kills it at a random moment:
# every other time while it saves on its way out. After each kill, the park must load with all its pens, and no start may
# find a damaged file. Without a display the game draws offscreen. The logs are in build/release/kill-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
times=${1:-200}

scripts/build.sh release >/dev/null
bin=build/release/bin
work=build/release/kill-test
rm -rf "$work"
mkdir -p "$work"
"$bin"/make-parks "$work/saves" "$(date +%s)"
cp -r "$work/saves/half" "$work/data"
pens=$("$bin"/make-parks --pens "$work/data")
[ -n "${DISPLAY:-}" ] || export SDL_VIDEODRIVER=offscreen

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# A random number of milliseconds below the given one.
below() { echo $(((RANDOM * 32768 + RANDOM) % $1)); }
seconds() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

cut=0
for ((i = 1; i <= times; i++)); do
    "$bin"/groovavivar --data-dir "$work/data" --settings "$work/settings.toml" >"$work/game.log" 2>&1 &
    game=$!
    sleep "$(seconds $((50 + $(below 3000))))"
    if ((i % 2 == 0)); then
        how="while quitting"
        kill -TERM "$game" 2>/dev/null || true
        sleep "$(seconds "$(below 150)")"
    else
        how="while playing"
    fi
    kill -KILL "$game" 2>/dev/null || true
    status=0
    wait "$game" 2>/dev/null || status=$?
    [ "$status" != 137 ] || ((i % 2)) || cut=$((cut + 1))
    cat "$work/game.log" >>"$work/games.log"
    ! grep -q 'could not be loaded' "$work/game.log" || fail "start $i found a damaged save: see $work/game.log"
    ! compgen -G "$work/data/*.damaged" >/dev/null || fail "start $i set a damaged file aside"
    found=$("$bin"/make-parks --pens "$work/data") || fail "after kill $i ($how), the park does not load"
    [ "$found" = "$pens" ] || fail "after kill $i ($how), the park has $found pens instead of $pens"
done
echo "$times kills, $cut of them in the middle of quitting; the park of $pens pens was always there"
