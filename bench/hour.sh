#!/bin/bash
# hour.sh [MINUTES]: plays an hour (by default) on a new park through vivar-drive, and prints the driver's resident
# memory and its anonymous part after every five minutes, so that growth shows. Each five minutes begin with some
# hundred random taps, drags, pauses and clock jumps, and the park runs on its own for the rest. The sound goes through
# OpenAL's null output, so that the music holds its memory as in the window. Builds what it needs in build/release.
set -eu
cd "$(dirname "$0")/.."
minutes=${1:-60}

scripts/build.sh release vivar-drive >/dev/null
folder=$(mktemp -d)
mkfifo "$folder/in" "$folder/out"
# The window's host fixes the allocator's threshold for mapping large buffers at a megabyte, and keeps one arena for
# all threads; the driver does not: without the same, a track let go would leave the later buffers of a megabyte in the
# heap, and the sound's thread would keep what it freed, as the window never does.
GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.mmap_threshold=1048576:glibc.malloc.arena_max=1 \
    ALSOFT_DRIVERS=null \
    build/release/bin/vivar-drive --data-dir "$folder/data" --seed 7 --now 2031-03-04T12:00:00Z --audio openal \
    <"$folder/in" >"$folder/out" 2>"$folder/log" &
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

# megabytes NAME: one figure of /proc/PID/status.
megabytes() { awk -v name="$1:" '$1 == name { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }

printf '%8s %8s %12s %16s\n' minutes objects "memory, MB" "anonymous, MB"
for ((target = 5 * 3600; target <= minutes * 3600; target += 5 * 3600)); do
    ask "monkey 300"
    # The driver keeps what the game reports until it is asked for it.
    ask events
    stat frame
    [ "$value" -ge "$target" ] || ask "wait $(awk -v frames=$((target - value)) 'BEGIN { print frames / 60 }')"
    stat frame
    frames=$value
    stat objects
    printf '%8d %8d %12s %16s\n' $((frames / 3600)) "$value" "$(megabytes VmRSS)" "$(megabytes RssAnon)"
done
ask quit
if grep -q 'Playing without sound' "$folder/log"; then
    echo "OpenAL opened no device: these figures hold no sound." >&2
fi
