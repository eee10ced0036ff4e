#!/bin/sh
# fresh-root.sh FOLDER: tries the project on a new machine. It makes a minimal Debian 12 root in FOLDER with
# debootstrap, clones this repository's HEAD into it, runs ./test.sh there, then starts ./run.sh under Xvfb and waits
# for the game's window. Only Xvfb and xdotool, which stand in for a desktop, are installed by hand. The new root comes
# from the Debian mirror in this machine's apt sources. Needs root.
set -eu
root=$(realpath -m "$1")
project=$(cd "$(dirname "$0")/.." && pwd)

if [ ! -x "$root/bin/sh" ]; then
    # From the mirror that this machine's apt uses, which then serves the new root's apt too.
    mirror=$("$project/scripts/debian-mirror.sh" bookworm)
    debootstrap --variant=minbase bookworm "$root" "$mirror"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
for fs in proc sys dev; do
    mountpoint -q "$root/$fs" || mount --rbind "/$fs" "$root/$fs"
done
trap 'for fs in dev sys proc; do umount -R -l "$root/$fs" 2>/dev/null || true; done' EXIT

rm -rf "$root/root/groovavivar"
git clone -q "$project" "$root/root/groovavivar"

inside() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 /bin/sh -c "$1"
}

echo "== ./test.sh in the new root"
inside 'cd /root/groovavivar && ./test.sh'

echo "== ./run.sh in the new root, under Xvfb"
inside 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth xdotool >/dev/null'
inside 'cd /root/groovavivar && xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" sh -c "
    ./run.sh >/tmp/run.log 2>&1 &
    game=\$!
    for _ in \$(seq 600); do
        xdotool search --onlyvisible --name \"^Groova Vivar\\\$\" >/dev/null 2>&1 && break
        sleep 0.5
    done
    xdotool search --onlyvisible --name \"^Groova Vivar\\\$\" >/dev/null || { cat /tmp/run.log; kill \$game; exit 1; }
    echo \"The game opened its window.\"
    kill -TERM \$game
    wait \$game
"'
