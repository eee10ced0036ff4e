#!/bin/sh
# unreadable-start-test.sh GAME DRIVER: each program, started on a park whose global.data, local.data or
# preferences.json is there and may not be read (mode 0), ends at once with the status 1 and one line that names the
# file and why, and leaves the data folder exactly as it was. As root the programs run without what lets root read
# every file, so that the file's mode holds for them as for their owner.
set -eu
game=$(realpath "$1") driver=$(realpath "$2")
. "$(dirname "$0")/starting.sh"

data=$folder/park
# What each name of the folder is, holds and may do. A player cannot read the file of mode 0, whose size and time of
# change stand for its bytes.
look() {
    (cd "$data" && for name in * .*; do [ -e "$name" ] && stat -c '%n %F %a %s %Y' "$name"; done; cat ./* || true) 2>&1
}

for program in "$game" "$driver"; do
    name=$(basename "$program")
    for file in global.data local.data preferences.json; do
        [ ! -e "$data" ] || chmod -R u+rwx "$data"
        rm -rf "$data" "$HOME"
        mkdir -p "$HOME"
        echo quit | timeout -s KILL 60 "$driver" --data-dir "$data" >"$folder/out" 2>&1
        chmod 0 "$data/$file"
        before=$(look)
        # shellcheck disable=SC2086 # the wrapper is words
        start "$name" "Could not open $file: Permission denied. It stays as it is, and the game starts once it can read $data/$file" \
            $modes_hold "$program" --data-dir "$data"
        [ "$(look)" = "$before" ] || problems="$problems, changed the folder"
        report "$name with $file of mode 0"
    done
done
exit $failed
