# shellcheck shell=sh
# Sourced by the tests that start a program as a player would and expect it to stop: a folder of their own, gone at
# the end, and a desktop of which nothing is reached, so that what a program wrongly starts stays in the folder.
folder=$(mktemp -d)
trap 'chmod -R u+rwx "$folder"; rm -rf "$folder"' EXIT
failed=0
export HOME="$folder/home" XDG_DATA_HOME="$folder/home/data" XDG_CONFIG_HOME="$folder/home/config"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled:
unset DISPLAY WAYLAND_DISPLAY

# start NAME LINE COMMAND...: runs the command without input, and sets `problems` to what is wrong unless it ends with
# the status 1 and the line "NAME: LINE". The guard of 60 s only keeps a program that waits for ever from holding up
# the tests.
start() {
    name=$1 line=$2
    shift 2
    status=0
    timeout -s KILL 60 "$@" </dev/null >"$folder/out" 2>&1 || status=$?
    problems=
    [ "$status" = 1 ] || problems="$problems, ends with $status"
    grep -qxF "$name: $line" "$folder/out" || problems="$problems, says no \"$line\""
}

# report WHAT: says how the last start went, with what else the caller added to `problems`.
report() {
    if [ -n "$problems" ]; then
        echo "Failed: $1${problems#,}:" >&2
        sed 's/^/    /' "$folder/out" >&2
        failed=1
    else
        echo "ok: $1"
    fi
}

# As root a program runs under `modes_hold`, without what lets root read, create and search in every folder and file,
# so that their modes hold for it as for their owner.
modes_hold=
if [ "$(id -u)" = 0 ]; then
    modes_hold="setpriv --bounding-set=-dac_override,-dac_read_search,-fowner"
    $modes_hold true || { echo "Failed: root cannot give up what lets it pass every mode" >&2 && exit 1; }
fi
