#!/bin/sh
# passing-errors.sh BIN_DIR [ERRNOS]: starts of vivar-drive of BIN_DIR (a session with a save at a pause, then quit)
# on a park activated against a vivar-services of its own, each with one passing error injected by a preloaded shim
# (fail-once.c): the first open, stat, fstat or read of one file fails once, with each errno of ERRNOS (EIO EAGAIN
# EMFILE ENFILE ENOMEM). The files: global.data (glim 777, beside a backup that has less), the same as a link into
# another folder, preferences.json (with a mark of its own) and player.secret. Each line tells whether that start lost
# progress (global.data no longer holds glim 777), emptied the store (the mark is gone), made a new player (the
# service registered one), set a file aside, or left the link no link; the last lines count the starts of each.
# KEEP=1 keeps the folders and the logs.
set -eu
[ $# -ge 1 ] || { sed -n '2,9s/^# \{0,1\}//p' "$0"; exit 2; }
bin=$(cd "$1" && pwd)
errnos=${2:-EIO EAGAIN EMFILE ENFILE ENOMEM}
cd "$(dirname "$0")/.."
work=$(mktemp -d)
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/fail-once.so" bench/fail-once.c -ldl
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH=$(cd "$(dirname "$0")" && pwd) python3 - "$bin" "$work" "$errnos" <<'PYTHON'
import atexit, errno, json, os, shutil, subprocess, sys, time
from play import activate, glim

bin, work, errnos = sys.argv[1], sys.argv[2], sys.argv[3].split()
class Services:
    """A vivar-services of its own on a copy of the folder `sky`, and the settings that reach it."""

    def __init__(self, sky, copy=None):
        if copy:
            shutil.copytree(copy, sky)
            os.remove(f"{sky}/settings.toml")
        self.out = sky + ".out"
        self.process = subprocess.Popen([f"{bin}/vivar-services", "--dir", sky, "--port", "0"],
                                        stdout=open(self.out, "w"), stderr=subprocess.STDOUT)
        atexit.register(self.stop)
        for _ in range(100):
            if os.path.exists(f"{sky}/settings.toml") and os.path.getsize(f"{sky}/settings.toml"):
                break
            time.sleep(0.1)
        self.settings = sky + ".toml"
        shutil.copy(f"{sky}/settings.toml", self.settings)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()

    def said(self):
        self.stop()
        return open(self.out).read().splitlines()

def drive(services, folder, commands, failure=None):
    """The driver without a terminal, with one call made to fail; its answers and its log."""
    env = dict(os.environ)
    if failure:
        env.update(LD_PRELOAD=f"{work}/fail-once.so", FAIL_LOG=folder + ".failed", **failure)
    run = subprocess.run([f"{bin}/vivar-drive", "--data-dir", folder, "--settings", services.settings,
                          "--now", "2031-03-04T12:00:00Z"], input="\n".join(commands) + "\n", capture_output=True,
                         text=True, timeout=120, start_new_session=True, env=env)
    open(folder + ".log", "a").write(run.stderr)
    return run.stdout.splitlines(), run.stderr

# The base park: half grown, its player activated, then 777 glim in global.data alone and a mark in the store.
subprocess.run([f"{bin}/make-parks", f"{work}/parks"], check=True, stdout=subprocess.DEVNULL)
base = os.path.join(work, "base")
os.makedirs(base)
for save in ("global.data", "local.data"):
    shutil.copy(f"{work}/parks/half/{save}", f"{base}/{save}")
sky = os.path.join(work, "sky")
services = Services(sky)
activate(lambda folder, commands: drive(services, folder, commands), base, services.out)
services.stop()
save = json.load(open(f"{base}/global.data"))
player = json.loads(save["PlayerData"])
player["glim"] = "777"
save["PlayerData"] = json.dumps(player, separators=(",", ":"))
json.dump(save, open(f"{base}/global.data", "w"), separators=(",", ":"))
store = json.load(open(f"{base}/preferences.json"))
store["BenchMark"] = "kept"
json.dump(store, open(f"{base}/preferences.json", "w"), indent=2)
if glim(f"{base}/global_alt.data") == "777":
    sys.exit("The backup holds 777 glim too")

session = ["wait 2", "net", "pause", "net", "resume", "wait 1", "net", "quit"]
counts = {"lost progress": 0, "emptied the store": 0, "made a new player": 0, "set a file aside": 0,
          "left the link no link": 0, "failed no call": 0}
runs = 0
print("file             call  errno   what the start did")
plan = [("no file", "none", "-")] + [(target, call, number)
                                    for target in ("global.data", "linked global.data", "preferences.json",
                                                   "player.secret")
                                    for call in ("open", "stat", "fstat", "read") for number in errnos]
for target, call, number in plan:
    name = target.split()[-1]
    runs += 1
    folder = os.path.join(work, f"run-{runs}")
    shutil.copytree(base, folder)
    if target.startswith("linked"):
        elsewhere = os.path.join(work, f"elsewhere-{runs}")
        os.makedirs(elsewhere)
        shutil.move(f"{folder}/global.data", f"{elsewhere}/global.data")
        os.symlink(f"{elsewhere}/global.data", f"{folder}/global.data")
    services = Services(f"{work}/sky-{runs}", sky)
    drive(services, folder, session, {"FAIL_NAME": name, "FAIL_CALL": call,
                            "FAIL_ERRNO": str(getattr(errno, number, 0))})
    seen = services.said()
    did = []
    if not os.path.exists(folder + ".failed") and call != "none":
        did.append("failed no call")
    if glim(f"{folder}/global.data") != "777":
        did.append("lost progress")
    try:
        marked = "BenchMark" in open(f"{folder}/preferences.json").read()
    except OSError:
        marked = False
    if not marked:
        did.append("emptied the store")
    if any(line.startswith("New player") for line in seen):
        did.append("made a new player")
    aside = sorted(n for n in os.listdir(folder) if ".damaged" in n)
    if aside:
        did.append("set a file aside")
    if target.startswith("linked") and not os.path.islink(f"{folder}/global.data"):
        did.append("left the link no link")
    for what in did:
        counts[what] += 1
    shown = ", ".join(did) or "the same park, store and player"
    print("%-18s %-5s %-7s %s%s" % (target, call, number, shown, " (%s)" % " ".join(aside) if aside else ""),
          flush=True)
print(f"{runs} starts, each with one failed call:")
for what, count in counts.items():
    print(f"  {what}: {count}")
PYTHON
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
