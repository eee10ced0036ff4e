#!/bin/sh
# odd-settings-test.sh GAME DRIVER: each program, given a settings file that is a pipe or one byte over the bound,
# ends at once with the status 1 and one line that names the file and says what is wrong, and leaves the file as it
# was. The guard of 60 s only keeps a program that waits for ever from holding up the tests.
set -eu
game=$(realpath "$1") driver=$(realpath "$2")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0

# Nothing of the desktop is reached, and what a program wrongly starts stays in the folder.
export HOME="$folder/home" XDG_DATA_HOME="$folder/home/data" XDG_CONFIG_HOME="$folder/home/config"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled:

# The file, once it is a pipe, and once good TOML one byte longer than 64 KB.
settings=$folder/settings.toml
make_pipe() { mkfifo "$settings"; }
make_long() { { echo "online.secret = 's'"; printf '#%65515s\n' ''; } >"$settings"; }

for program in "$game" "$driver"; do
    for kind in pipe long; do
        rm -rf "$settings" "$HOME" "$folder/data"
        mkdir "$HOME"
        "make_$kind"
        before=$(ls -l "$settings")
        status=0
        timeout -s KILL 60 "$program" --data-dir "$folder/data" --settings "$settings" </dev/null >"$folder/out" \
            2>&1 || status=$?
        case $kind in
        pipe) what="a pipe" reason="it is no regular file" ;;
        long) what="one byte over the bound" reason="it is longer than 65536 bytes" ;;
        esac
        name=$(basename "$program")
        problems=
        [ "$status" = 1 ] || problems="$problems, ends with $status"
        grep -qxF "$name: Could not read $settings: $reason" "$folder/out" || problems="$problems, says no \"$reason\""
        [ "$(ls -l "$settings")" = "$before" ] || problems="$problems, changes the file"
        if [ -n "$problems" ]; then
            echo "Failed: $name with a settings file that is $what${problems#,}:" >&2
            sed 's/^/    /' "$folder/out" >&2
            failed=1
        else
            echo "ok: $name with a settings file that is $what"
        fi
    done
done
exit $failed
