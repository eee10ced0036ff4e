#!/bin/sh
# hidden-assets-test.sh PROGRAM...: each program, installed where its assets lie in a folder that it may not search,
# starts as it does where they are missing: it ends with the status 1 and the same last line, which names no error of
# the file system.
set -eu
folder=$(mktemp -d)
trap 'chmod -R u+rwx "$folder"; rm -rf "$folder"' EXIT
failed=0

# Nothing of the desktop is reached, and what a program wrongly starts stays in the folder.
export HOME="$folder/home" XDG_DATA_HOME="$folder/home/data" XDG_CONFIG_HOME="$folder/home/config"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled:

# As root, without the powers for which every folder opens.
player=
[ "$(id -u)" != 0 ] || player="setpriv --bounding-set -dac_override,-dac_read_search,-fowner --"

# Starts the program installed in the folder, and leaves its status and last line in $folder/$1.
start() {
    rm -rf "$HOME" "$folder/data"
    mkdir "$HOME"
    status=0
    timeout -s KILL 60 $player "$folder/prefix/bin/$name" --data-dir "$folder/data" </dev/null >"$folder/out" 2>&1 ||
        status=$?
    echo "$status $(tail -n 1 "$folder/out")" >"$folder/$1"
}

for program in "$@"; do
    program=$(realpath "$program")
    name=$(basename "$program")
    chmod -R u+rwx "$folder"
    rm -rf "$folder/prefix"
    mkdir -p "$folder/prefix/bin"
    cp "$program" "$folder/prefix/bin/"
    start missing
    # The assets of the build, where an installation keeps them, behind a folder that may not be searched.
    mkdir -p "$folder/prefix/share/games/groovavivar"
    ln -s "$(dirname "$program")/../assets" "$folder/prefix/share/games/groovavivar/assets"
    chmod 0 "$folder/prefix/share/games/groovavivar"
    start hidden
    problems=
    case $(cat "$folder/missing") in 1\ "$name: "*) ;; *) problems="$problems, without assets ends otherwise" ;; esac
    cmp -s "$folder/missing" "$folder/hidden" || problems="$problems, ends otherwise than without assets"
    ! grep -q "filesystem error" "$folder/out" || problems="$problems, names an error of the file system"
    if [ -n "$problems" ]; then
        echo "Failed: $name with hidden assets${problems#,}:" >&2
        sed 's/^/    /' "$folder/missing" "$folder/hidden" >&2
        failed=1
    else
        echo "ok: $name with hidden assets: $(cat "$folder/hidden")"
    fi
done
exit $failed
