#!/bin/sh
# odd-settings-test.sh GAME DRIVER: each program, given a settings file that is a pipe or one byte over the bound,
# ends at once with the status 1 and one line that names the file and says what is wrong, and leaves the file as it
# was.
set -eu
game=$(realpath "$1") driver=$(realpath "$2")
. "$(dirname "$0")/starting.sh"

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
        case $kind in
        pipe) what="a pipe" reason="it is no regular file" ;;
        long) what="one byte over the bound" reason="it is longer than 65536 bytes" ;;
        esac
        name=$(basename "$program")
        start "$name" "Could not read $settings: $reason" "$program" --data-dir "$folder/data" --settings "$settings"
        [ "$(ls -l "$settings")" = "$before" ] || problems="$problems, changes the file"
        report "$name with a settings file that is $what"
    done
done
exit $failed
