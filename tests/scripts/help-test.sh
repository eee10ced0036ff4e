#!/bin/sh
# help-test.sh PROGRAM... [-- ON_DEMAND...]: each program answers --help and -h with a line "Usage: NAME" on standard
# output and the status 0, and does nothing else: its empty working folder and home stay empty. A program after "--"
# is built only on demand, and is tried when it has been built.
set -eu
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0
onDemand=

fail() {
    echo "Failed: $1" >&2
    sed 's/^/    /' "$folder/out" "$folder/error" >&2
    failed=1
}

# A program that does its work instead finds no desktop, and its window, sound and saves stay in the folder.
export HOME="$folder/home" XDG_DATA_HOME="$folder/home/data" XDG_CONFIG_HOME="$folder/home/config"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled:

for program in "$@"; do
    if [ "$program" = -- ]; then
        onDemand=1
        continue
    fi
    case $program in /*) ;; *) program=$PWD/$program ;; esac
    name=$(basename "$program")
    if [ ! -x "$program" ]; then
        if [ -n "$onDemand" ]; then echo "$name: not built"; else echo "Failed: $name is not built" >&2 && failed=1; fi
        continue
    fi
    for option in --help -h; do
        rm -rf "$folder/work" "$HOME"
        mkdir "$folder/work" "$HOME"
        status=0
        (cd "$folder/work" && exec timeout 60 "$program" "$option" <"/dev/null" >"$folder/out" 2>"$folder/error") ||
            status=$?
        problems=
        [ "$status" = 0 ] || problems="$problems, ends with $status"
        grep -q "^Usage: $name\( \|$\)" "$folder/out" || problems="$problems, prints no line \"Usage: $name\""
        left=$(cd "$folder" && find work home -mindepth 1 | head -n 5 | tr '\n' ' ')
        [ -z "$left" ] || problems="$problems, leaves $left"
        if [ -n "$problems" ]; then fail "$name $option${problems#,}"; else echo "ok: $name $option"; fi
    done
done
exit $failed
