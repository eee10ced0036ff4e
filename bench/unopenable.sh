#!/bin/sh
# unopenable.sh BIN_DIR: a session of vivar-drive of BIN_DIR (start, a save at a pause, quit), run as nobody, on a
# data folder in which one file is there but cannot be opened: left by root with mode 0600 or 0000, a socket, a link
# loop, or a link to /dev/tty while the game has no terminal; "good" is the same file as it came. The cases are:
#   main:   global.data holds glim 777, beside a good global_alt.data with glim 50. Printed: what each file of the
#           folder is after the session, the glim of each that holds a park, which hold 777, and the log's lines
#           that name the saves.
#   store:  preferences.json, with a mark of its own beside what the game keeps there. Printed: what each file is
#           after the session, which hold the mark, and the log's lines that name the store.
#   secret: player.secret of a player activated against BIN_DIR's vivar-services. Printed: the players that the service
#           saw registered and the saves it took (signed and pushed) in the session, what Cloud shows after the save,
#           and the lines of the log that name the secret, the salt or the player.
# KEEP=1 keeps the folders and the logs.
set -eu
[ $# -ge 1 ] || { sed -n '2,13s/^# \{0,1\}//p' "$0"; exit 2; }
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
chmod 755 "$work"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$bin" "$work" "$(dirname "$0")" <<'PYTHON'
import json, os, re, shutil, socket, stat, subprocess, sys

bin, work = sys.argv[1], sys.argv[2]
sys.path.insert(0, sys.argv[3])
from play import NOBODY, OPEN_CLOUD, Play, glim

play = Play(bin, work)
services_out = play.services_out
drive = play.drive


def kind(path):
    try:
        mode = os.lstat(path).st_mode
    except OSError:
        return "none"
    if stat.S_ISLNK(mode):
        return "link"
    if stat.S_ISSOCK(mode):
        return "socket"
    owner = "root" if os.lstat(path).st_uid == 0 else "nobody"
    return "%s %s %04o" % ("file" if stat.S_ISREG(mode) else "other", owner, stat.S_IMODE(mode))

def make_unopenable(case, path, text):
    """Puts TEXT at PATH as the case has it: a file only root can open, or something no open() takes."""
    if os.path.lexists(path):
        os.remove(path)
    if case in ("good", "root-0600", "root-0000"):
        open(path, "w").write(text)
        os.chown(path, 0, 0) if case != "good" else os.chown(path, NOBODY, NOBODY)
        os.chmod(path, {"good": 0o644, "root-0600": 0o600, "root-0000": 0o000}[case])
    elif case == "socket":
        server = socket.socket(socket.AF_UNIX)
        server.bind(path)
        server.close()
    elif case == "loop":
        os.symlink(os.path.basename(path) + ".loop", path)
        os.symlink(os.path.basename(path), path + ".loop")
    elif case == "tty":
        os.symlink("/dev/tty", path)

def named(log, pattern):
    """The lines of the log that match."""
    return " / ".join(l for l in log.splitlines() if re.search(pattern, l, re.I))[:200] or "nothing"

def half_park(name, with_backups=False):
    """A folder of its own with the half park's saves, and their backups if asked."""
    folder = os.path.join(work, name)
    os.makedirs(folder)
    for save in ("global.data", "local.data"):
        for copy in [save] + ([save.replace(".data", "_alt.data")] if with_backups else []):
            shutil.copy(f"{work}/parks/half/{save}", f"{folder}/{copy}")
    return folder

def own(folder):
    for name in [folder] + [os.path.join(folder, n) for n in os.listdir(folder)]:
        os.lchown(name, NOBODY, NOBODY)

subprocess.run([f"{bin}/make-parks", f"{work}/parks"], check=True, stdout=subprocess.DEVNULL)
cases = ["good", "root-0600", "root-0000", "socket", "loop", "tty"]
session = ["wait 2", "pause", "resume", "wait 1", "quit"]

print("main: global.data with glim 777 beside global_alt.data with glim 50; a session, then the folder's files")
for case in cases:
    folder = half_park("main-" + case, with_backups=True)
    save = json.load(open(f"{folder}/global.data"))
    player = json.loads(save["PlayerData"])
    player["glim"] = "777"
    save["PlayerData"] = json.dumps(player, separators=(",", ":"))
    own(folder)
    make_unopenable(case, f"{folder}/global.data", json.dumps(save, separators=(",", ":")))
    log = drive(folder, session)[1]
    files = sorted(n for n in os.listdir(folder) if n.startswith("global"))
    shown = ["%s: %s%s" % (n, kind(f"{folder}/{n}"), ", glim %s" % glim(f"{folder}/{n}") if glim(f"{folder}/{n}")
                           else "") for n in files]
    holding = [n for n in files if glim(f"{folder}/{n}") == "777"]
    print("  %-10s 777 in: %-28s | %s | log: %s" % (case, ", ".join(holding) or "no file", "; ".join(shown),
                                                  named(log, "global")), flush=True)

print("store: preferences.json with a mark; a session, then the folder's files")
for case in cases:
    folder = half_park("store-" + case)
    drive(folder, ["wait 1", "quit"], user=False)
    store = json.load(open(f"{folder}/preferences.json"))
    store["BenchMark"] = "kept"
    own(folder)
    make_unopenable(case, f"{folder}/preferences.json", json.dumps(store, indent=2))
    log = drive(folder, session)[1]
    files = sorted(n for n in os.listdir(folder) if n.startswith("preferences"))
    def marked(n):
        try:
            return "BenchMark" in open(f"{folder}/{n}").read()
        except OSError:
            return False
    print("  %-10s mark in: %-26s | %s | log: %s" % (case, ", ".join(n for n in files if marked(n)) or "no file",
                                                   "; ".join("%s: %s" % (n, kind(f"{folder}/{n}")) for n in files),
                                                   named(log, "preferences")), flush=True)

print("secret: player.secret of an activated player; a session with a save, then Cloud")
open_cloud = OPEN_CLOUD + ["texts"]
base = half_park("base")
secret = play.activate(base)
for case in cases:
    folder = os.path.join(work, "secret-" + case)
    shutil.copytree(base, folder, symlinks=True)
    own(folder)
    make_unopenable(case, f"{folder}/player.secret", secret)
    before = len(open(services_out).read().splitlines())
    answers, log = drive(folder, ["wait 2", "net", "pause", "net", "resume", "wait 1", "net"] + open_cloud + ["quit"])
    seen = open(services_out).read().splitlines()[before:]
    players = sum(line.startswith("New player") for line in seen)
    saved = sum("saved version" in line for line in seen)
    texts = next((a for a in answers if '"texts"' in a), "")
    cloud = "all set" if "all set" in texts else "Activate" if '"Activate"' in texts else "no Cloud"
    print("  %-10s new players %d, saves taken %d, Cloud: %-8s | log: %s" % (
        case, players, saved, cloud, named(log, r"secret|salt|player|sign")), flush=True)

PYTHON
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
