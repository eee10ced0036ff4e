#!/bin/sh
# passing-start-test.sh DRIVER: a start whose look at the data folder, or for a file that it can make there, meets one
# error that may pass (EIO, EAGAIN, EMFILE, ENFILE, ENOMEM) tries again and plays, as it does with none. A shim preloaded into the
# driver fails that one call; a driver built with the address sanitizer takes it before the sanitizer's own library.
# The shim is preloaded by its name and found through the library path, since a preloaded path is cut at a space.
set -eu
driver=$(realpath "$1")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/starting.sh"

cc -O2 -shared -fPIC -o "$folder/fail-once.so" "$source_dir/bench/fail-once.c" -ldl
for call in stat open; do
    for number in 5 11 24 23 12; do
        rm -rf "$folder/sky" "$folder/failed"
        mkdir -p "$folder/sky"
        status=0
        echo quit | ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
            LD_LIBRARY_PATH="$folder${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" LD_PRELOAD=fail-once.so FAIL_NAME=sky \
            FAIL_CALL=$call FAIL_ERRNO=$number FAIL_LOG="$folder/failed" \
            timeout -s KILL 60 "$driver" --data-dir "$folder/sky" >"$folder/out" 2>&1 || status=$?
        problems=
        grep -qxF "failed $call of $folder/sky" "$folder/failed" 2>/dev/null || problems="$problems, failed no $call"
        [ "$status" = 0 ] || problems="$problems, ends with $status"
        report "one error $number at the first $call of the data folder"
    done
done
exit $failed
