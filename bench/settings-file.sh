#!/bin/bash
# settings-file.sh BIN_DIR [RUNS]: starts groovavivar (in an Xvfb of its own, or SDL_VIDEODRIVER=offscreen where there
# is none) and vivar-drive of BIN_DIR with a --settings file that is not a plain text: a FIFO, a link to /dev/tty
# (started without a terminal), a link to a terminal that nobody types into, a link to /dev/zero, a sparse file of
# 10 GB, a folder, a file of mode 0000 left by root and read as nobody, and for comparison a good file and one that
# does not parse. Then the other starts that cannot go on: a named settings file that is not there (the game's alone:
# the driver, whose scripts always name one, takes the defaults), a data folder below
# a file, one of mode 0500 (as its owner, nobody), and a copy of the program without assets or with assets of mode
# 0000 (as nobody). For each it prints the time to the first answer (the driver's answer to its first command, the
# window's appearing, or that of the box of a start that cannot go on, which is then closed at once) and to the end,
# the exit status, the first line of the log that names the file, and the most resident memory. Every start is killed
# after 20 s and may take at most MEMORY_CAP_MB (4096) of address space. RUNS (3) of each; CASES names some of them.
# KEEP=1 keeps the logs in build/settings-file/NAME-OF-BIN_DIR's-BUILD.
set -eu
bin=$(cd "${1:?Usage: settings-file.sh BIN_DIR [RUNS]}" && pwd)
runs=${2:-3}
cd "$(dirname "$0")/.."
cap=${MEMORY_CAP_MB:-4096}
work=$(mktemp -d)
chmod 755 "$work"
display=
cleanup() {
    [ -z "$display" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
if command -v Xvfb >/dev/null; then
    display=:$((50 + $$ % 40))
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
fi

# guard.py OUT CAP_MB PROGRAM COMMAND...: runs COMMAND in a session of its own, without a terminal, within CAP_MB of
# address space, killed after 20 s. The driver is sent three commands; the window is looked for with xdotool, and the
# box with xwininfo. OUT gets the time to the first answer (or the window or the box), to the end, the status and the
# most resident memory in MB.
cat >"$work/guard.py" <<'PYTHON'
import os, re, resource, subprocess, sys, threading, time

out, cap, program, command = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
def limit():
    resource.setrlimit(resource.RLIMIT_AS, (cap << 20, cap << 20))
driven = program == "vivar-drive"
# A terminal that nobody types into, for the case that links the settings to one.
if os.environ.get("SETTINGS_PTY"):
    master, slave = os.openpty()
    os.symlink(os.ttyname(slave), os.environ.pop("SETTINGS_PTY"))
start = time.monotonic()
process = subprocess.Popen(command, preexec_fn=limit, start_new_session=True,
                           stdin=subprocess.PIPE if driven else subprocess.DEVNULL,
                           stdout=subprocess.PIPE if driven else subprocess.DEVNULL)
first = []
def answers():
    for _ in process.stdout:
        if not first:
            first.append("%.2f_s" % (time.monotonic() - start))
if driven:
    try:
        process.stdin.write(b"stats\nwait 1\nquit\n")
        process.stdin.close()
    except BrokenPipeError:
        pass
    threading.Thread(target=answers, daemon=True).start()
def box():
    """The id of the box of a start that cannot go on, or None."""
    found = subprocess.run(["xwininfo", "-name", "Groova Vivar could not start"], capture_output=True, text=True)
    match = re.search(r"Window id: (\S+)", found.stdout)
    return match.group(1) if match else None
while True:
    pid, status, usage = os.wait4(process.pid, os.WNOHANG)
    if pid:
        break
    if not driven and not first and os.environ.get("DISPLAY"):
        if subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Groova Vivar$"],
                          capture_output=True).returncode == 0:
            first.append("window_%.2f_s" % (time.monotonic() - start))
        elif shown := box():
            first.append("box_%.2f_s" % (time.monotonic() - start))
            subprocess.run(["xdotool", "key", "--window", shown, "Return"], capture_output=True)
    if time.monotonic() - start > 20:
        process.kill()
    time.sleep(0.05)
ended = time.monotonic() - start
code = "sig%d" % os.WTERMSIG(status) if os.WIFSIGNALED(status) else str(os.WEXITSTATUS(status))
open(out, "w").write("%s %.2f %s %.0f\n" % (first[0] if first else "-", ended, code, usage.ru_maxrss / 1024))
PYTHON

make_case() { # NAME FILE
    case $1 in
    good) printf '[online]\nsync_url = ""\n' >"$2" ;;
    unparsable) printf '[online\nsync_url = \n' >"$2" ;;
    fifo) mkfifo "$2" ;;
    tty) ln -s /dev/tty "$2" ;;
    pty) ;; # made by guard.py
    devzero) ln -s /dev/zero "$2" ;;
    sparse) truncate -s 10G "$2" ;;
    folder) mkdir "$2" ;;
    mode0000) printf '[online]\n' >"$2" && chmod 0000 "$2" ;;
    *) printf '[online]\n' >"$2" ;;
    esac
}

# run PROGRAM NAME: prints one row
run() {
    local program=$1 name=$2 dir=$work/$1-$2
    mkdir -p "$dir/data" "$dir/home"
    make_case "$name" "$dir/settings.toml"
    local as=() data=$dir/data path=$bin/$program
    case $name in
    missing) rm "$dir/settings.toml" ;;
    data-file) touch "$dir/file" && data=$dir/file/data ;;
    data-0500) chmod 0500 "$dir/data" ;;
    no-assets | assets-0000) mkdir "$dir/bin" && cp "$path" "$dir/bin/" && path=$dir/bin/$program ;;
    esac
    [ "$name" != assets-0000 ] || mkdir -m 0 "$dir/assets"
    if [ "$name" = mode0000 ] || [ "$name" = data-0500 ] || [ "$name" = assets-0000 ]; then
        chown -R 65534:65534 "$dir/data" "$dir/home"
        as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    local env=("DISPLAY=$display" SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled:
        "XDG_DATA_HOME=$dir/home" "XDG_CONFIG_HOME=$dir/home" "HOME=$dir/home")
    [ -n "$display" ] || env+=(SDL_VIDEODRIVER=offscreen)
    [ "$name" != pty ] || env+=("SETTINGS_PTY=$dir/settings.toml")
    env "${env[@]}" python3 "$work/guard.py" "$dir/time" "$cap" "$program" "${as[@]}" "$path" \
        --settings "$dir/settings.toml" --data-dir "$data" 2>"$dir/log"
    local first ended status rss message
    read -r first ended status rss <"$dir/time"
    message=$(grep -m1 'settings.toml\|data\|assets' "$dir/log" | sed "s|$dir/||g" | cut -c1-120 || true)
    [ -n "$message" ] || message=$(grep -v '^\(Vexlo\|FScreen\):' "$dir/log" | head -1 | cut -c1-120 || true)
    printf '%-12s %-11s %-16s %8s %6s %7s  %s\n' "$program" "$name" "${first//_/ }" "$ended" "${status:--}" "${rss:--}" \
        "${message:-(nothing)}"
    if [ -n "${KEEP:-}" ]; then
        keep=build/settings-file/$(basename "$(dirname "$bin")")/$program-$name
        mkdir -p "$keep" && cp "$dir"/log "$dir"/time "$keep/"
    fi
    rm -rf "$dir"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-12s %-11s %-16s %8s %6s %7s  %s\n' program case "first answer" "ended s" status "max MB" "log"
for program in vivar-drive groovavivar; do
    for name in ${CASES:-good unparsable fifo tty pty devzero sparse folder mode0000 missing data-file data-0500 \
        no-assets assets-0000}; do
        for _ in $(seq "$runs"); do
            run "$program" "$name"
        done
    done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
