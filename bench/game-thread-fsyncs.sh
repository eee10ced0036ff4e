#!/bin/sh
# game-thread-fsyncs.sh BIN_DIR [ROUNDS]: the fsyncs that the game's own thread makes in play, with every fsync slowed
# by SLOW_FSYNC_MS (50) by the preloaded slow-fsync.c, as on a disk that another program keeps busy. vivar-drive of
# BIN_DIR plays one frame a command, and each step is timed frame by frame:
#   play:  a park of 42 pens starts offline, hurries the construction of its first pen with glim, runs the 11 s in which
#          the analytics log is flushed, shares the picture of the stats panel, drives the road game, signs in to the
#          stand-in games service, drives again for a score and quits;
#   sync:  a new park starts and registers against BIN_DIR's vivar-services, asks for a code for an address that
#          another device activated, takes the link, answers "Previous Activation" with Sync and quits;
#   links: a park whose key-value store holds a link left for it starts offline, plays a second, pauses, resumes and
#          quits; then, where Xvfb is installed, the window, groovavivar, plays the park, and two later starts of it
#          hand over a link each, 3 s apart, before it is told to end (SIGTERM). Only the window is slowed, and the
#          seconds after each hand-over are a step.
# For each step it prints the fsyncs of the game's thread and the time they took, the worst frame's wall time, the
# fsyncs of the other threads, and the files that the game thread's fsyncs were for. A frame's wall time holds the driver's wait for the game's other threads before it,
# which a frame of play does not have; the game thread's fsyncs are its own. ROUNDS (3) of each. KEEP=1 keeps the
# folders.
set -eu
ROUNDS=3
. "$(dirname "$0")/with-slow-fsync.sh"
"$bin"/make-parks "$work/parks" >/dev/null
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$bin" "$work" "$rounds" <<'PYTHON'
import atexit, json, os, re, shutil, subprocess, sys, time
sys.path.insert(0, "bench")
from play import start_driver

bin, work, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
sky = os.path.join(work, "sky")
services_out = os.path.join(work, "services.out")
services = subprocess.Popen([f"{bin}/vivar-services", "--dir", sky, "--port", "0"], stdout=open(services_out, "w"),
                            stderr=subprocess.STDOUT)
# A failed step leaves no service behind.
atexit.register(lambda: (services.terminate(), services.wait()))
settings = os.path.join(sky, "settings.toml")
for _ in range(100):
    if os.path.exists(settings) and os.path.getsize(settings):
        break
    time.sleep(0.1)
log = os.path.join(work, "fsync.log")
slowed = dict(os.environ, LD_PRELOAD=os.path.join(work, "slow-fsync.so"), SLOW_FSYNC_LOG=log)

def latest_link():
    return re.findall(r"groovavivar://register/[A-Z0-9]+", open(services_out).read())[-1]

class Drive:
    """The driver, one frame a command; each frame is timed within the step it belongs to."""

    def __init__(self, folder, env=None, online=True):
        self.folder, self.steps, self.step = folder, [], None
        self.started = time.monotonic_ns()
        self.process = start_driver(bin, folder, env, settings if online else None, "w")

    def begin(self, name):
        self.step = {"name": name, "start": time.monotonic_ns(), "frames": []}
        self.steps.append(self.step)

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer.startswith('{"ok":true'):
            sys.exit(f"{command} gave {answer.strip()}; see {self.folder}.log")
        return json.loads(answer)

    def frame(self, command="frames 1"):
        start = time.monotonic_ns()
        answer = self.ask(command)
        self.step["frames"].append((time.monotonic_ns() - start) / 1e6)
        return answer

    def texts(self):
        return self.ask("texts")["texts"]

    def until(self, found, most=3000):
        for _ in range(most):
            if found():
                return
            self.frame()
            time.sleep(0.002)
        sys.exit(f"In {self.step['name']}, not seen in {most} frames, only {self.texts()}; see {self.folder}.log")

    def tap(self, text, kind="labels", key="text"):
        # As a player does, it waits for the label or the sprite to come to rest, or to have been there a second,
        # since some pulse.
        seen = []
        def resting():
            found = [l for l in self.ask("look")[kind] if l[key] == text]
            seen.append(found[0] if found else None)
            there = len(seen) - next((i + 1 for i in range(len(seen) - 1, -1, -1) if seen[i] is None), 0)
            return there > 60 or (there > 1 and seen[-1] == seen[-2])
        self.until(resting)
        label = seen[-1]
        self.frame("down %g %g" % (label["x"], label["y"]))
        self.frame()
        self.frame("up")
        self.frame()

    def tap_sprite(self, name):
        self.tap(name, "sprites", "name")

    def wait(self, seconds):
        for _ in range(round(seconds * 60)):
            self.frame()

    def quit(self):
        self.begin("quit")
        start = time.monotonic_ns()
        self.process.stdin.write("quit\n")
        self.process.stdin.flush()
        self.process.stdout.readline()
        self.process.stdin.close()
        self.process.wait()
        self.step["frames"].append((time.monotonic_ns() - start) / 1e6)
        self.step["end"] = time.monotonic_ns()

def report(drive):
    syncs = [line.split() for line in open(log) if line.startswith("fsync")] if os.path.exists(log) else []
    rows = []
    for number, step in enumerate(drive.steps):
        end = step.get("end") or drive.steps[number + 1]["start"]
        inside = [s for s in syncs if step["start"] <= int(s[3]) < end]
        mine = [s for s in inside if s[2] == "1"]
        names = [os.path.relpath(" ".join(s[5:]), drive.folder) if len(s) > 5 else "?" for s in mine]
        rows.append((step["name"], len(mine), sum(int(s[4]) - int(s[3]) for s in mine) / 1e6,
                     "%6.1f ms" % max(step["frames"]) if step["frames"] else "     -   ", len(inside) - len(mine),
                     ", ".join("the folder" if n == "." else n for n in names)))
    return rows

def start(drive, frames=30):
    drive.begin("start")
    drive.frame()
    drive.first = (time.monotonic_ns() - drive.started) / 1e6
    drive.step["frames"].clear()
    for _ in range(frames):
        drive.frame()

def play():
    folder = os.path.join(work, "play")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(work, "parks", "half"), folder)
    save = json.load(open(f"{folder}/global.data"))
    park = json.loads(save["VivarData"])
    park["penDatas"][0]["buildTicksLeft"] = str(110 * 60 * 10**7)
    save["VivarData"] = json.dumps(park, separators=(",", ":"))
    json.dump(save, open(f"{folder}/global.data", "w"), separators=(",", ":"))
    drive = Drive(folder, slowed, online=False)
    start(drive)
    drive.begin("to the pen")
    drive.frame("down 60 0")
    for x in range(40, -61, -20):
        drive.frame("move %d 0" % x)
    drive.frame("up")
    drive.begin("hurrying")
    drive.tap("HURRY!")
    drive.until(lambda: "(AWAKE)" in drive.texts(), 300)
    drive.begin("11 s after")
    for _ in range(660):
        drive.frame()
    drive.begin("share")
    drive.tap("MENU")
    drive.tap("Stats")
    drive.tap("SHARE")
    drive.until(lambda: "Stand-in Share Sheet" in drive.texts(), 600)
    for _ in range(30):
        drive.frame()
    drive.begin("to the road")
    # The share sheet and the stats panel close with the back key.
    for _ in range(2):
        drive.frame("back")
        drive.wait(1)
    drive.tap("MAP")
    drive.tap("OFFICE")
    for _ in range(3):
        drive.tap_sprite("Bus/bus")
    drive.wait(2)
    drive.frame("down 0 100")
    drive.frame("up")
    drive.until(lambda: "GAME OVER!" in drive.texts(), 1200)
    drive.wait(2)
    drive.begin("signing in")
    drive.tap_sprite("UI/Misc/Leaderboards")
    drive.tap("High Scores")
    drive.tap("Sign In")
    drive.wait(1)
    drive.begin("a score")
    drive.tap("PLAY\nAGAIN!")
    drive.wait(2)
    drive.frame("down 0 100")
    drive.frame("up")
    drive.until(lambda: "GAME OVER!" in drive.texts(), 1200)
    drive.wait(2)
    drive.quit()
    return drive

def activate(folder, email):
    drive = Drive(folder)
    # Each return to the game is worth a point of experience, so that this park is the one taken.
    for command in ["pause", "resume"] * 5 + ["frames 30", "net", 'press "MENU"', 'press "Options"', 'press "Cloud"', 'press "Activate"',
                    'press "I am 16+"', "type " + json.dumps(email), 'press "Continue"', "net",
                    'expect "Email Sent"', 'press "Continue"']:
        drive.ask(command)
    return drive

def sync(number):
    email = f"round{number}@sky.example"
    phone_folder = os.path.join(work, f"phone{number}")
    shutil.copytree(os.path.join(work, "parks", "full"), phone_folder)
    phone = activate(phone_folder, email)
    phone.ask("link " + json.dumps(latest_link()))
    phone.ask("net")
    phone.ask('expect "Activation Complete"')
    phone.ask("pause")
    phone.ask("net")
    phone.process.stdin.close()
    phone.process.wait()

    folder = os.path.join(work, f"tablet{number}")
    shutil.copytree(os.path.join(work, "parks", "half"), folder)
    drive = Drive(folder, slowed)
    start(drive, 1)
    drive.begin("registration")
    secret = os.path.join(folder, "player.secret")
    drive.until(lambda: os.path.exists(secret) and '"salt"' in open(secret).read())
    for _ in range(30):
        drive.frame()
    drive.begin("asking a code")
    for label in ["MENU", "Options", "Cloud", "Activate", "I am 16+"]:
        drive.tap(label)
    drive.frame("type " + json.dumps(email))
    drive.tap("Continue")
    drive.until(lambda: "Email Sent" in drive.texts())
    drive.tap("Continue")
    drive.begin("the link")
    drive.frame("link " + json.dumps(latest_link()))
    drive.until(lambda: "Previous Activation" in drive.texts())
    drive.begin("sync")
    drive.tap("Sync")
    drive.until(lambda: any(re.fullmatch(r"\d{1,3}(,\d{3}){2,}", t) for t in drive.texts()))
    for _ in range(30):
        drive.frame()
    drive.quit()
    return drive

def stored_link(number):
    folder = os.path.join(work, f"stored{number}")
    shutil.copytree(os.path.join(work, "parks", "half"), folder)
    json.dump({"URLScheme_url": f"groovavivar://register/STORED{number}"}, open(f"{folder}/preferences.json", "w"))
    drive = Drive(folder, slowed, online=False)
    start(drive, 60)
    drive.begin("resuming")
    drive.frame("pause")
    drive.frame("resume")
    drive.wait(1)
    drive.quit()
    return drive

class Window:
    """groovavivar in a window of its own Xvfb, each step from a hand-over of a link to the next; only the window is
    slowed, so the fsyncs that are logged are its own."""

    def __init__(self, folder):
        self.folder, self.steps, self.first = folder, [], None
        self.display = ":%d" % (90 + os.getpid() % 100)
        self.server = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        atexit.register(self.server.kill)
        time.sleep(1)
        home = folder + ".home"
        self.env = dict(os.environ, DISPLAY=self.display, SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="null",
                        DBUS_SESSION_BUS_ADDRESS="disabled:", XDG_DATA_HOME=home, XDG_CONFIG_HOME=home)
        self.process = subprocess.Popen([f"{bin}/groovavivar", "--data-dir", folder], stdout=subprocess.DEVNULL,
                                        stderr=open(folder + ".log", "w"),
                                        env=dict(self.env, LD_PRELOAD=slowed["LD_PRELOAD"], SLOW_FSYNC_LOG=log))
        atexit.register(self.process.kill)

    def begin(self, name):
        self.steps.append({"name": name, "start": time.monotonic_ns(), "frames": []})

    def hand_over(self, link):
        self.begin("hand-over")
        second = subprocess.run([f"{bin}/groovavivar", "--data-dir", self.folder, link], env=self.env,
                                capture_output=True, text=True, timeout=20)
        if "already running" not in second.stderr:
            sys.exit(f"The second start did not hand over {link}: {second.stderr.strip()}")
        time.sleep(3)

    def quit(self):
        self.begin("quit")
        self.process.terminate()
        self.process.wait(timeout=30)
        self.steps[-1]["end"] = time.monotonic_ns()
        self.server.terminate()
        self.server.wait()

def handed_links(number):
    folder = os.path.join(work, f"window{number}")
    shutil.copytree(os.path.join(work, "parks", "half"), folder)
    window = Window(folder)
    window.begin("start")
    time.sleep(6)
    for link in range(2):
        window.hand_over(f"groovavivar://register/HANDED{number}{link}")
    window.quit()
    return window

sessions = [("play", play), ("sync", sync), ("stored link", stored_link)]
if shutil.which("Xvfb"):
    sessions.append(("handed links", handed_links))
for number in range(1, rounds + 1):
    for name, session in sessions:
        if os.path.exists(log):
            os.remove(log)
        drive = session() if session is play else session(number)
        rows = report(drive)
        first = "; first answer %.0f ms" % drive.first if drive.first else ""
        print("round %d, %s%s; game-thread fsyncs %d (%.0f ms) in all" % (
            number, name, first, sum(r[1] for r in rows), sum(r[2] for r in rows)))
        for row in rows:
            print("  %-14s game-thread fsyncs %2d (%5.0f ms), worst frame %s, other threads' fsyncs %d  %s" % row)
        sys.stdout.flush()

PYTHON
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
