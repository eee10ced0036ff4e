#!/bin/sh
# save-disk.sh BIN_DIR [ROUNDS]: what the saves of a pause and a quit cost the disk. Every run of the game is a full
# park that has played a few seconds, once the writes of its start have landed. Two parts, PARTS chooses ("quit folder"):
#   quit:   with every fsync slowed by SLOW_FSYNC_MS (500) by the preloaded slow-fsync.c, the time from the quit to the
#           end of the process, and the fsyncs it made and for which files: vivar-drive's quit; the same with a player
#           registered at a service that never answers, so that the pause's upload holds the quit for its grace; and,
#           where Xvfb is installed, the window, groovavivar, ended by SIGTERM and by SIGINT.
#   folder: on the disk as it is, vivar-drive's pause and its quit with 0, 1,000, 10,000 and 50,000 other files in the
#           data folder, and a pause whose saves are links into another folder of 50,000 files. A pause's save writes
#           both saves and the key-value store, and the driver answers once they have landed.
# ROUNDS (3) of each; the medians, then every round. KEEP=1 keeps the folders.
set -eu
ROUNDS=3
. "$(dirname "$0")/with-slow-fsync.sh"
"$bin"/make-parks "$work/parks" >/dev/null
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$bin" "$work" "$rounds" "${PARTS:-quit folder}" "${SLOW_FSYNC_MS:-500}" <<'PYTHON'
import atexit, os, re, shutil, signal, socket, statistics, subprocess, sys, time
sys.path.insert(0, "bench")
from play import Play, start_driver

bin, work, rounds, parts, slow_ms = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4].split(), sys.argv[5]
log = os.path.join(work, "fsync.log")
slowed = dict(os.environ, LD_PRELOAD=os.path.join(work, "slow-fsync.so"), SLOW_FSYNC_LOG=log, SLOW_FSYNC_MS=slow_ms)

def syncs():
    return [line.split() for line in open(log)] if os.path.exists(log) else []

def settle(most=60):
    """Waits until no fsync has started for a second and a half, with a slowed disk."""
    deadline = time.monotonic() + most
    while time.monotonic() < deadline:
        before = len(syncs())
        time.sleep(1.5)
        if len(syncs()) == before:
            return
    sys.exit("The disk never settled")

def park(name):
    folder = os.path.join(work, name)
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(work, "parks", "full"), folder)
    return folder

class Drive:
    def __init__(self, folder, env, settings=None):
        self.folder = folder
        self.process = start_driver(bin, folder, env, settings)

    def ask(self, command):
        start = time.monotonic()
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer.startswith('{"ok":true'):
            sys.exit(f"{command} gave {answer.strip()}; see {self.folder}.log")
        return (time.monotonic() - start) * 1000

    def quit(self):
        start = time.monotonic()
        self.process.stdin.write("quit\n")
        self.process.stdin.close()
        self.process.wait()
        return (time.monotonic() - start) * 1000

def counted(folder, since):
    mine = [s for s in syncs() if int(s[3]) >= since]
    names = [os.path.relpath(" ".join(s[5:]), folder) for s in mine]
    files = sorted({re.sub(r"\.[0-9A-Za-z]{8}\.tmp$", "", n) for n in names if n != "."})
    return len(mine), ", ".join(files)

def silent_service():
    """A service that takes every connection and never answers; its settings."""
    settings = open(play.settings).read()
    # On the host of the stand-in server that the settings name, in its place.
    url = re.compile(r'((?:sync|content|report)_url = "[a-z]+://)([^:/"]+):(\d+)')
    listener = socket.socket()
    listener.bind((url.search(settings).group(2), 0))
    listener.listen(64)
    atexit.register(listener.close)
    silent = url.sub(lambda m: "%s%s:%d" % (m.group(1), m.group(2), listener.getsockname()[1]), settings)
    path = os.path.join(work, "silent.toml")
    open(path, "w").write(silent)
    return listener, path

play = None
def registered(folder):
    """Registers the park's player at a vivar-services of its own, on the disk as it is."""
    global play
    if play is None:
        play = Play(bin, work)
    drive = Drive(folder, os.environ, play.settings)
    for command in ["frames 60", "net", "frames 60", "net"]:
        drive.ask(command)
    drive.quit()
    if '"salt"' not in open(f"{folder}/player.secret").read():
        sys.exit("The park did not register")

def driver_quit(number, online=False):
    folder = park(f"quit{number}{'-online' if online else ''}")
    settings = None
    if online:
        registered(folder)
        listener, settings = silent_service()
    if os.path.exists(log):
        os.remove(log)
    drive = Drive(folder, slowed, settings)
    drive.ask("frames 300")
    settle()
    since = time.monotonic_ns()
    took = drive.quit()
    if online:
        listener.close()
    return (took,) + counted(folder, since)

def window_quit(number, sent):
    folder = park(f"window{number}-{sent}")
    display = ":%d" % (90 + os.getpid() % 100)
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    atexit.register(server.kill)
    time.sleep(1)
    if os.path.exists(log):
        os.remove(log)
    home = folder + ".home"
    window = subprocess.Popen([f"{bin}/groovavivar", "--data-dir", folder], stdout=subprocess.DEVNULL,
                              stderr=open(folder + ".log", "w"),
                              env=dict(slowed, DISPLAY=display, SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="null",
                                       DBUS_SESSION_BUS_ADDRESS="disabled:", XDG_DATA_HOME=home, XDG_CONFIG_HOME=home))
    atexit.register(window.kill)
    time.sleep(5)
    settle()
    since = time.monotonic_ns()
    start = time.monotonic()
    window.send_signal(sent)
    window.wait(timeout=60)
    took = (time.monotonic() - start) * 1000
    server.terminate()
    server.wait()
    return (took,) + counted(folder, since)

def fill(folder, count):
    for i in range(count):
        open(os.path.join(folder, "other%05d.txt" % i), "w").close()

def crowded(number, count, linked=False):
    folder = park(f"crowd{number}-{count}{'-linked' if linked else ''}")
    if linked:
        away = folder + ".away"
        shutil.rmtree(away, ignore_errors=True)
        os.makedirs(away)
        fill(away, count)
        for name in ["global.data", "local.data", "preferences.json", "global_alt.data", "local_alt.data"]:
            if os.path.exists(os.path.join(folder, name)):
                shutil.move(os.path.join(folder, name), os.path.join(away, name))
            else:
                open(os.path.join(away, name), "w").write("{}" if name == "preferences.json" else "")
            os.symlink(os.path.join(away, name), os.path.join(folder, name))
    else:
        fill(folder, count)
    drive = Drive(folder, os.environ)
    drive.ask("frames 120")
    # The first pause is the run's first write of the saves; the second is one of any later save.
    first = drive.ask("pause")
    drive.ask("resume")
    drive.ask("frames 120")
    second = drive.ask("pause")
    drive.ask("resume")
    drive.ask("frames 120")
    quit = drive.quit()
    return first, second, quit

def median(values):
    return statistics.median(values)

if "quit" in parts:
    cases = [("vivar-drive, quit", lambda n: driver_quit(n)),
             ("vivar-drive, quit, a service that never answers", lambda n: driver_quit(n, True))]
    if shutil.which("Xvfb"):
        cases += [("the window, SIGTERM", lambda n: window_quit(n, signal.SIGTERM)),
                  ("the window, SIGINT", lambda n: window_quit(n, signal.SIGINT))]
    print(f"The quit, every fsync {slow_ms} ms slower:")
    for name, case in cases:
        runs = [case(n) for n in range(1, rounds + 1)]
        print("  %-50s %6.0f ms, %2d fsyncs (%s); rounds: %s" % (
            name, median([r[0] for r in runs]), median([r[1] for r in runs]), runs[-1][2],
            ", ".join("%.0f ms %d" % (r[0], r[1]) for r in runs)))
        sys.stdout.flush()

if "folder" in parts:
    print("Beside other files, on the disk as it is: the first pause, a later pause, the quit:")
    for count, linked in [(0, False), (1000, False), (10000, False), (50000, False), (50000, True)]:
        runs = [crowded(n, count, linked) for n in range(1, rounds + 1)]
        print("  %-46s %6.1f %6.1f %6.1f ms; rounds: %s" % (
            "%d other files%s" % (count, ", the saves linked there" if linked else " in the data folder"),
            median([r[0] for r in runs]), median([r[1] for r in runs]), median([r[2] for r in runs]),
            ", ".join("%.1f/%.1f/%.1f" % r for r in runs)))
        sys.stdout.flush()
PYTHON
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
