#!/bin/sh
# start-errors-test.sh GAME DRIVER: each program, started as a player would start it from a copy of its own, with a data
# folder below a file, one in which nothing can be created, one that other users may write, or one whose save links into
# a folder in which nothing can be created, or assets that are not there or may not be searched, and
# the game with a named settings file that is not there, ends at once with the status 1 and one line that says so, and
# without a display waits for no box. (The driver takes a named settings file that is not there for the defaults, as the
# scripts that run it rely on.) As root the programs run without what lets root create and search in every folder, so
# that the folders' modes hold for them as for their owner.
set -eu
game=$(realpath "$1") driver=$(realpath "$2")
. "$(dirname "$0")/starting.sh"

place=$folder/place
for program in "$game" "$driver"; do
    name=$(basename "$program")
    kinds="data_below_file unwritable_data shared_data unwritable_link missing_assets unsearchable_assets"
    [ "$program" != "$game" ] || kinds="missing_settings $kinds"
    for kind in $kinds; do
        [ ! -e "$place" ] || chmod -R u+rwx "$place"
        rm -rf "$place" "$HOME"
        mkdir -p "$place/bin" "$place/assets" "$HOME"
        cp "$program" "$place/bin/"
        # What the case needs beside the copy, the data folder, other options (the positional parameters, which keep
        # a path whole) and the line after the program's name.
        data=$place/data
        set --
        case $kind in
        missing_settings)
            set -- --settings "$place/settings.toml"
            line="Could not read $place/settings.toml: it is not there"
            ;;
        data_below_file)
            touch "$place/file"
            data=$place/file/data line="Could not create $place/file/data: Not a directory"
            ;;
        unwritable_data)
            mkdir -m 0500 "$data"
            line="Could not create a file in $data: Permission denied"
            ;;
        shared_data)
            # Sticky, as /tmp is; its group may not write, whoever is in it.
            mkdir -m 1757 "$data"
            # The command quotes a path that holds more than letters, digits and "/._-+".
            typed=$data
            case $data in *[!A-Za-z0-9/._+-]*) typed="'$data'" ;; esac
            line="Will not keep the park in $data, where other users may write: chmod o-w $typed"
            ;;
        unwritable_link)
            mkdir "$data" "$place/other"
            echo '{}' >"$place/other/park"
            ln -s "$place/other/park" "$data/global.data"
            chmod 0500 "$place/other"
            line="Could not create a file in $place/other, where global.data leads: Permission denied"
            ;;
        missing_assets)
            rm -r "$place/assets"
            # A program beside no build folder names the place where an install lays them.
            line="Could not find the game's assets in $place/share/games/groovavivar/assets: No such file or directory"
            ;;
        unsearchable_assets)
            chmod 0 "$place/assets"
            line="Could not find the game's assets in $place/assets: Permission denied"
            ;;
        esac
        # shellcheck disable=SC2086 # the way to give up what root may do is words
        made=
        [ -e "$data" ] || [ "$kind" = data_below_file ] || made=$data
        start "$name" "$line" $modes_hold "$place/bin/$name" --data-dir "$data" "$@"
        # A start that stops leaves no data folder of its making behind.
        [ -z "$made" ] || [ ! -e "$made" ] || problems="$problems, left $made behind"
        report "$name with $kind"
    done
done
exit $failed
