#!/bin/sh
# own-files.sh BIN_DIR: two runs of vivar-drive of BIN_DIR (start, a save at a pause, quit) as nobody, on a
# half park whose folder holds something that the game did not make, beside a file that it writes or sets aside:
#   a folder, or root's file in a folder that all may write to and only owners delete from (mode 1777), under the
#   name "FILE.tmp" of global.data, preferences.json or player.secret; a player's own "park.tmp" beside the file that a
#   link global.data leads to; global.data of mode 0600 or 0640; an earlier global.data.damaged that is a link that
#   leads nowhere, or into a folder that nobody may search, while global.data does not load; global.data that does
#   not load beside a good backup.
# Printed for each: the runs in which a write of the file landed (of 2), the failures of its writes that the log
# names, the players that vivar-services saw registered (in the secret's cases a player asks to activate in the first
# run), the modes of the saves, the secret and the store afterwards, and what was there before the runs and is
# gone or changed after them.
# KEEP=1 keeps the folders and the logs.
set -eu
[ $# -ge 1 ] || { sed -n '2,13s/^# \{0,1\}//p' "$0"; exit 2; }
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
chmod 755 "$work"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$bin" "$work" "$(dirname "$0")" <<'PYTHON'
import os, re, shutil, stat, subprocess, sys

bin, work = sys.argv[1], sys.argv[2]
sys.path.insert(0, sys.argv[3])
from play import NOBODY, OPEN_CLOUD, Play

play = Play(bin, work)
services_out = play.services_out

def drive(folder, commands, user=True, day=4):
    """The driver at noon of a day of March 2031."""
    return play.drive(folder, commands, user, "2031-03-%02dT12:00:00Z" % day)

def own(path):
    os.lchown(path, NOBODY, NOBODY)
    if os.path.isdir(path) and not os.path.islink(path):
        for name in os.listdir(path):
            own(os.path.join(path, name))

def snapshot(folders):
    """Every name in the folders, with its kind, owner, mode and bytes or link."""
    found = {}
    for folder in folders:
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            status = os.lstat(path)
            if stat.S_ISLNK(status.st_mode):
                what = "link to " + os.readlink(path)
            elif stat.S_ISDIR(status.st_mode):
                what = "folder of %s" % sorted(os.listdir(path)) if os.access(path, os.R_OK) else "folder"
            else:
                what = open(path, "rb").read() if os.access(path, os.R_OK) else b""
            found[os.path.join(os.path.basename(folder), name)] = (what, status.st_uid, stat.S_IMODE(status.st_mode))
    return found

def written(folder, name):
    """What the file, or the one that its link leads to, is and holds; None when it is not there."""
    try:
        path = os.path.realpath(f"{folder}/{name}")
        return os.lstat(path).st_ino, os.lstat(path).st_mtime_ns, open(path, "rb").read()
    except OSError:
        return None

subprocess.run([f"{bin}/make-parks", f"{work}/parks"], check=True, stdout=subprocess.DEVNULL)
open_cloud = OPEN_CLOUD

# An activated player, whose park and store the cases but the secret's start with.
base = os.path.join(work, "base")
os.makedirs(base)
for save in ("global.data", "local.data"):
    shutil.copy(f"{work}/parks/half/{save}", base)
play.activate(base)

def blocked_by_folder(name):
    def make(folder, other):
        os.makedirs(f"{folder}/{name}.tmp/inside")
    return make

def blocked_by_root(name):
    def make(folder, other):
        os.chown(folder, 0, 0)
        os.chmod(folder, 0o1777)
        open(f"{folder}/{name}.tmp", "w").write("root's")
        os.chown(f"{folder}/{name}.tmp", 0, 0)
    return make

def players_own_beside_link(folder, other):
    os.rename(f"{folder}/global.data", f"{other}/park")
    os.symlink(f"{other}/park", f"{folder}/global.data")
    open(f"{other}/park.tmp", "w").write("the player's")

def mode(bits):
    def make(folder, other):
        os.chmod(f"{folder}/global.data", bits)
    return make

def nothing_loads(folder):
    """A global.data that does not load, without a backup or the store's cloud-save copy."""
    open(f"{folder}/global.data", "w").write("{not a park")
    os.remove(f"{folder}/global_alt.data")
    os.remove(f"{folder}/preferences.json")

def aside_link_nowhere(folder, other):
    nothing_loads(folder)
    os.symlink(f"{other}/nowhere", f"{folder}/global.data.damaged")

def aside_link_unsearchable(folder, other):
    nothing_loads(folder)
    os.makedirs(f"{other}/closed")
    open(f"{other}/closed/first", "w").write("first damaged park")
    os.symlink(f"{other}/closed/first", f"{folder}/global.data.damaged")
    os.chmod(f"{other}/closed", 0o000)

def unparsable_beside_backup(folder, other):
    open(f"{folder}/global.data", "w").write("{not a park")

cases = [(f"a folder at {n}.tmp", n, blocked_by_folder(n)) for n in ("global.data", "preferences.json",
                                                                      "player.secret")]
cases += [(f"root's {n}.tmp, folder 1777", n, blocked_by_root(n)) for n in ("global.data", "preferences.json",
                                                                             "player.secret")]
cases += [("the player's park.tmp beside a link's file", "global.data", players_own_beside_link),
          ("global.data of mode 0600", "global.data", mode(0o600)),
          ("global.data of mode 0640", "global.data", mode(0o640)),
          ("a damaged global.data, .damaged a link to nowhere", "global.data", aside_link_nowhere),
          ("a damaged global.data, .damaged a link into a closed folder", "global.data", aside_link_unsearchable),
          ("an unparsable global.data beside a good backup", "global.data", unparsable_beside_backup)]

for number, (what, name, make) in enumerate(cases):
    folder = os.path.join(work, "case%d" % number)
    other = os.path.join(work, "case%d-other" % number)
    # The secret's cases start before the player registers, in the first run, and the second one starts on it.
    if name == "player.secret":
        os.makedirs(folder)
        for save in ("global.data", "local.data"):
            shutil.copy(f"{work}/parks/half/{save}", folder)
    else:
        shutil.copytree(base, folder, symlinks=True)
    shutil.copy(f"{folder}/global.data", f"{folder}/global_alt.data")
    shutil.copy(f"{folder}/local.data", f"{folder}/local_alt.data")
    os.makedirs(other)
    own(folder)
    own(other)
    make(folder, other)
    before = snapshot([folder, other])
    services_before = len(open(services_out).read().splitlines())
    landed = 0
    failed = 0
    for run in range(2):
        held = written(folder, name)
        register = open_cloud + ['tap "Activate"', "wait 1", 'tap "I am 16+"', "wait 1", 'type "bo@sky.example"',
                                 'tap "Continue"', "net", "wait 1"] if name == "player.secret" and run == 0 else []
        # A later day each time, so that the park and the store's cloud-save copy of it change.
        log = drive(folder, ["wait 2", "net"] + register + ["pause", "net", "resume", "wait 1", "net"] + open_cloud +
                    ["net", "quit"], day=5 + run)[1]
        failed += len(re.findall(r"Could not [^\n]*" + re.escape(name), log))
        landed += written(folder, name) not in (held, None)
    seen = open(services_out).read().splitlines()[services_before:]
    players = sum(line.startswith("New player") for line in seen)
    after = snapshot([folder, other])
    modes = ", ".join("%s %04o" % (n, os.lstat(f"{folder}/{n}").st_mode & 0o7777)
                      for n in ("global.data", "preferences.json", "player.secret")
                      if os.path.lexists(f"{folder}/{n}") and not os.path.islink(f"{folder}/{n}"))
    saves = ("global.data", "global_alt.data", "local.data", "local_alt.data", "preferences.json", "player.secret")
    lost = [n for n, held in before.items()
            if os.path.basename(n) not in saves + ("park",) and after.get(n) != held]
    if make is unparsable_beside_backup:
        lost += [] if any(held[0] == b"{not a park" for held in after.values()) else ["the unparsable text"]
    print("  %-58s %s landed in %d of 2, failed %d times, new players %d | %s | lost: %s" % (
        what, name, landed, failed, players, modes, ", ".join(lost) or "nothing"), flush=True)
PYTHON
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
