#!/bin/bash
# hour.sh [MINUTES]: plays an hour (by default) of random input through vivar-drive on a new park, and prints the
# driver's resident memory after every five minutes of play, so that growth shows. Builds what it needs in build/release.
set -eu
cd "$(dirname "$0")/.."
minutes=${1:-60}

scripts/build.sh release vivar-drive >/dev/null
folder=$(mktemp -d)
mkfifo "$folder/in" "$folder/out"
build/release/bin/vivar-drive --data-dir "$folder/data" --seed 7 --now 2031-03-04T12:00:00Z \
    <"$folder/in" >"$folder/out" 2>/dev/null &
pid=$!
exec 3>"$folder/in" 4<"$folder/out"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT

# ask COMMAND: sets `answer` to the driver's reply.
ask() {
    echo "$1" >&3
    read -r answer <&4
}
# stat NAME: sets `value` to one figure of `stats`.
stat() {
    ask stats
    value=${answer#*\""$1"\":}
    value=${value%%[,\}]*}
}

printf '%8s %8s %12s\n' minutes objects "memory, MB"
for ((target = 5 * 3600; target <= minutes * 3600; target += 5 * 3600)); do
    stat frame
    while [ "$value" -lt "$target" ]; do
        ask "monkey 500"
        stat frame
    done
    frames=$value
    stat objects
    printf '%8d %8d %12s\n' $((frames / 3600)) "$value" "$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")"
done
ask quit
