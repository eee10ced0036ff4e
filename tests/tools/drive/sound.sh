#!/bin/sh
# sound.sh DRIVER FOLDER: plays sound.drive through OpenAL's null output, then without any device, and checks that
# the driver stays silent unless asked and refuses a sound it does not know. Leaves the answers and logs in FOLDER.
set -eu
driver=$(realpath "$1") folder=$2
script=$(dirname "$(realpath "$0")")/sound.drive

rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"

fail() {
    echo "Failed: $1" >&2
    exit 1
}

# play NAME DEVICES OPTION...: plays the script on fresh data, with ALSOFT_DRIVERS=DEVICES.
play() {
    name=$1 devices=$2
    shift 2
    ALSOFT_DRIVERS=$devices "$driver" --test --data-dir "$name.data" --seed 1 --now 2031-03-04T12:00:00Z "$@" \
        "$script" >"$name.jsonl" 2>"$name.log" || fail "$name: the script failed with status $? (see $folder/$name.log)"
    grep -q '"path":"Audio/Music/Music_Store"' "$name.jsonl" || fail "$name: the store's track never played"
    tail -n 1 "$name.jsonl" | grep -q '"quit":true' || fail "$name: the game did not quit"
}

play null null --audio openal
if grep 'Playing without sound' null.log >&2; then
    fail "OpenAL opened no device, not even its null output (ALSOFT_DRIVERS=null)"
fi
echo "ok: the driver plays through OpenAL's null output"

play none none --audio openal
grep -q 'Playing without sound' none.log || fail "without a device, the driver does not say that it plays silently"
echo "ok: without a device it says so and plays silently"

play silent none
! grep -q 'Playing without sound' silent.log || fail "without --audio the driver opened a sound device"
echo "ok: without --audio it opens no sound device"

! "$driver" --data-dir unknown.data --audio loud </dev/null 2>unknown.log || fail "--audio loud was taken"
grep -q -- '--audio' unknown.log || fail "refusing --audio loud, the driver does not name the option"
echo "ok: an unknown --audio is refused"
