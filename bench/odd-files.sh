#!/bin/bash
# odd-files.sh BIN_DIR [OUT_DIR]: starts the game of BIN_DIR (vivar-drive, vivar-services, make-parks) on data folders
# in which one file is not what the game wrote: a link to /dev/zero, a pipe, a folder or 300 MB, in place of a save, of
# the key-value store or of the secret, or one that cannot be opened: a socket, a link to itself, a link to /dev/tty (the
# game has no terminal), or a file of root's of mode 0600, which a start as root could leave. As root, those last cases
# run the game as nobody, who owns the rest of the folder. Each folder is made from a full park, activated for sync against a
# vivar-services of its own, whose park has 5 million coins. For each it prints the wall time from the start to the first answered command, the most
# resident memory, what Cloud showed, the players and signed saves that the service saw, and whether the bytes of an odd
# file that is a regular one are still in some file of the folder after the session; a start is killed after
# 20 s, or when it reaches MEMORY_CAP_MB (4096) of address space. The answers, logs and shots stay in OUT_DIR
# (build/odd-files/NAME-OF-BIN_DIR's-BUILD).
set -eu
bin=$(cd "${1:?Usage: odd-files.sh BIN_DIR [OUT_DIR]}" && pwd)
out=${2:-build/odd-files/$(basename "$(dirname "$bin")")}
cap=${MEMORY_CAP_MB:-4096}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
cleanup() {
    [ -n "${sky:-}" ] && kill "$sky" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
now=2031-03-04T12:00:00Z

"$bin"/vivar-services --dir "$work/sky" --port 0 >"$work/sky.out" 2>&1 &
sky=$!
for _ in $(seq 50); do [ -f "$work/sky/settings.toml" ] && grep -q Listening "$work/sky.out" && break; sleep 0.1; done
settings=$work/sky/settings.toml

drive() { # DIR: the driver on standard input, killed after 20 s
    timeout -s KILL 20 "$bin"/vivar-drive --settings "$settings" --data-dir "$1" --now "$now"
}

# The base: a full park, registered and activated.
"$bin"/make-parks "$work/parks" >/dev/null
mkdir "$work/base"
cp "$work/parks/full/global.data" "$work/parks/full/local.data" "$work/base/"
open_cloud='wait 2
tap "MENU"
wait 1
tap "Options"
wait 1
tap "Cloud"
wait 1'
printf '%s\n' "$open_cloud" 'tap "Activate"' 'wait 1' 'tap "I am 16+"' 'wait 1' 'type "ada@sky.example"' \
    'tap "Continue"' 'net' 'expect "Email Sent"' 'tap "Continue"' 'wait 1' quit | drive "$work/base" >/dev/null 2>&1
link=$(grep -o 'groovavivar://register/[A-Z0-9]*' "$work/sky.out" | tail -1)
printf '%s\n' 'wait 1' "link \"$link\"" net 'expect "Activation Complete"' 'tap "Ok!"' 'wait 1' quit |
    drive "$work/base" >"$work/base.answers" 2>&1
grep -q '"salt"' "$work/base/player.secret" || { echo "The base park did not activate" >&2; exit 1; }

big() { yes 'Groova Vivar, Groova Vivar, Groova Vivar' | head -c 300M >"$1" || true; }

# make NAME DIR: the odd file of the case
make_case() {
    case $1 in
    good) ;;
    save-devzero) ln -sf /dev/zero "$2/global.data" ;;
    save-fifo) rm "$2/global.data" && mkfifo "$2/global.data" ;;
    save-folder) rm "$2/global.data" && mkdir "$2/global.data" && touch "$2/global.data/x" ;;
    save-300mb) big "$2/global.data" ;;
    saves-devzero) ln -sf /dev/zero "$2/global.data" && ln -sf /dev/zero "$2/global_alt.data" ;;
    store-devzero) ln -sf /dev/zero "$2/preferences.json" ;;
    store-fifo) rm "$2/preferences.json" && mkfifo "$2/preferences.json" ;;
    secret-devzero) ln -sf /dev/zero "$2/player.secret" ;;
    secret-fifo) rm "$2/player.secret" && mkfifo "$2/player.secret" ;;
    secret-folder) rm "$2/player.secret" && mkdir "$2/player.secret" && touch "$2/player.secret/x" ;;
    secret-300mb) big "$2/player.secret" ;;
    log-devzero) ln -sf /dev/zero "$2/analytics.log" && ln -sf /dev/zero "$2/scores.txt" ;;
    save-socket) socket "$2/global.data" ;;
    save-loop) ln -sf global.data "$2/global.data" ;;
    save-root) forbid "$2/global.data" ;;
    store-socket) socket "$2/preferences.json" ;;
    store-root) forbid "$2/preferences.json" ;;
    secret-socket) socket "$2/player.secret" ;;
    secret-loop) ln -sf player.secret "$2/player.secret" ;;
    secret-tty) ln -sf /dev/tty "$2/player.secret" ;;
    secret-root) forbid "$2/player.secret" ;;
    esac
}
# The file of the case that is odd.
odd_file() {
    case ${1%%-*} in
    save | saves) echo global.data ;;
    store) echo preferences.json ;;
    secret) echo player.secret ;;
    log) echo analytics.log ;;
    esac
}
digest() { md5sum <"$1" | cut -d' ' -f1; }

socket() { rm -f "$1" && python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$1"; }
# The file stays root's, and the game runs as nobody, who owns the rest; a user other than root needs only mode 0000.
forbid() {
    if [ "$(id -u)" = 0 ]; then
        chown -R nobody "$(dirname "$1")" && chown root "$1" && chmod 0600 "$1"
    else
        chmod 0000 "$1"
    fi
}

printf '%-14s %9s %8s %-6s %7s %8s %7s %5s  %s\n' case "first ms" "max MB" status "ended s" players signed kept \
    "Cloud: friend code and text, the park's coins; then after a restart"
for name in good save-devzero save-fifo save-folder save-300mb saves-devzero store-devzero store-fifo \
    secret-devzero secret-fifo secret-folder secret-300mb log-devzero save-socket save-loop save-root store-socket \
    store-root secret-socket secret-loop secret-tty secret-root; do
    dir=$work/case/$name
    mkdir -p "$work/case"
    cp -a "$work/base" "$dir"
    make_case "$name" "$dir"
    odd=$(odd_file "$name")
    kept=-
    odd_sum=
    if [ -n "$odd" ] && [ -f "$dir/$odd" ] && [ ! -L "$dir/$odd" ]; then
        odd_sum=$(digest "$dir/$odd")
    fi
    # Another user reaches the settings and the folder, and nothing else of the work folder.
    as=()
    read_settings=$settings
    if [ "$(id -u)" = 0 ] && [ "$(stat -c %U "$dir")" = nobody ]; then
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        chmod 711 "$work" "$work/case"
        read_settings=$work/case/settings.toml
        install -m 644 "$settings" "$read_settings"
    fi
    sync
    before=$(wc -l <"$work/sky.out")
    start=$(date +%s%N)
    set +e
    # The first command is answered once the game has started; then a few seconds of play, Cloud, and a restart.
    printf '%s\n' stats 'wait 3' net "$open_cloud" texts "shot \"$dir/$name.png\"" back back back 'wait 1' restart \
        "$open_cloud" texts "shot \"$dir/$name-restarted.png\"" quit |
        (ulimit -v $((cap * 1024)) && exec /usr/bin/time -v -o "$work/time" timeout -s KILL 20 ${as[@]+"${as[@]}"} \
            "$bin"/vivar-drive --settings "$read_settings" --data-dir "$dir" --now "$now" \
            2>"$out/$name.log") |
        while IFS= read -r line; do
            echo "$(($(date +%s%N) - start)) $line"
        done >"$out/$name.answers"
    set -e
    ended=$(awk -v start="$start" -v end="$(date +%s%N)" 'BEGIN { printf "%.1f", (end - start) / 1e9 }')
    first=$(head -1 "$out/$name.answers" | awk '{ printf "%.0f", $1 / 1e6 }')
    rss=$(awk -F': ' '/Maximum resident/ { printf "%.0f", $2 / 1024 }' "$work/time")
    status=$(awk -F': ' '/Exit status/ { print $2 } /Command terminated by signal/ { print "sig" $0 }' "$work/time" |
        sed 's/.*signal /sig/' | head -1)
    seen=$(tail -n +$((before + 1)) "$work/sky.out")
    players=$(printf '%s\n' "$seen" | grep -c '^New player' || true)
    signed=$(printf '%s\n' "$seen" | grep -c 'saved version' || true)
    cloud=$(grep '"texts"' "$out/$name.answers" | while IFS= read -r answer; do
        code=$(printf '%s\n' "$answer" | grep -o '"Friend Code","[A-Z0-9]*"' | cut -d'"' -f4)
        case $answer in
        *"all set"*) said="all set" ;;
        *'"Activate"'*) said=Activate ;;
        *) said="no Cloud" ;;
        esac
        coins=$(printf '%s\n' "$answer" | grep -o '"[0-9]\{1,3\}\(,[0-9]\{3\}\)\{2,\}"' | head -1 | tr -d '"')
        echo "${code:-?} $said, ${coins:-no} coins"
    done | paste -sd'|' -)
    if [ -n "$odd_sum" ]; then
        kept=no
        for file in "$dir"/*; do
            [ -f "$file" ] && [ ! -L "$file" ] && [ "$(digest "$file")" = "$odd_sum" ] && kept=yes
        done
    fi
    printf '%-14s %9s %8s %-6s %7s %8s %7s %5s  %s\n' "$name" "${first:--}" "${rss:--}" "${status:--}" "$ended" \
        "$players" "$signed" "$kept" "${cloud:-nothing}"
    mv "$dir/$name.png" "$dir/$name-restarted.png" "$out/" 2>/dev/null || true
    ls -la "$dir" >"$out/$name.folder"
    rm -rf "$dir"
    sync
done
