#!/bin/sh
# gift-kill.sh BIN_DIR [ROUNDS]: whether a gift survives the game being killed the moment it acknowledges the gift. A
# park of 1,000 coins is registered against BIN_DIR's vivar-services, through a stand-in that passes every request on.
# A gift of 500 coins is queued, and the game is started again; when its "/receive_item/" reaches the stand-in, the
# game is killed with SIGKILL and the request then goes on to the service, as if the game had died right after sending
# it. For each round it prints the coins of global.data and global_alt.data on the disk after the kill, whether the
# service still holds the gift, and after a restart and its poll, the coins on the disk and on the screen and whether
# the service holds the gift then: 1,500 is the gift granted once, 2,000 twice and 1,000 lost. The cases are
# vivar-drive on the disk as it is ("idle"), with every fsync slowed by SLOW_FSYNC_MS (50) by the preloaded
# slow-fsync.c ("slow"), and where Xvfb is installed the real window, groovavivar, on both ("window", "window-slow"),
# restarted in vivar-drive. In "lost" the acknowledgement never reaches the service: the game is killed as it sends
# it, and its answer is lost with it. "random" and "random-slow" kill at a random moment, up to 0.15 s and 3 s after
# the gift's reply passed the stand-in, the second with every fsync 500 ms slow; an acknowledgement before that goes
# on. "unsynced" kills nothing: every sync of the folder fails after its change, in this run and the restart, and
# the game quits. Two more cases kill nothing: the disk fills up as the gift's reply passes the stand-in, so that the
# save that holds the gift and the quit's pause's save fail (the preloaded full-disk.c), and the game quits a moment
# later, whose own save lands; then the service should have heard of the gift before the game ended ("full", and
# "window-full", quit by SIGTERM). ROUNDS (3) of each; CASES names some ("full window-full"). KEEP=1 keeps the
# folders.
set -eu
ROUNDS=3
. "$(dirname "$0")/with-slow-fsync.sh"
cc -O2 -shared -fPIC -o "$work/full-disk.so" bench/full-disk.c -ldl
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$bin" "$work" "$rounds" <<'PYTHON'
import atexit, http.server, json, os, random, re, shutil, signal, subprocess, sys, threading, time
import urllib.error, urllib.request

bin, work, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
sky = os.path.join(work, "sky")
services = subprocess.Popen([f"{bin}/vivar-services", "--dir", sky, "--port", "0"],
                            stdout=open(os.path.join(work, "services.out"), "w"), stderr=subprocess.STDOUT)
# A failed step leaves no service behind.
atexit.register(lambda: (services.terminate(), services.wait()))
for _ in range(100):
    if os.path.exists(f"{sky}/settings.toml") and os.path.getsize(f"{sky}/settings.toml"):
        break
    time.sleep(0.1)
upstream = re.search(r'sync_url = "([^"]*)"', open(f"{sky}/settings.toml").read()).group(1)

# The process to kill at the next acknowledgement, whether that goes on to the service, or after how many seconds of
# the reply with the gift instead, and when the kill happened; and for the full disk, the mark that fills it when a
# reply with a gift passes, and the window to quit a moment later.
victim = {"pid": None, "killed": None, "isLost": False, "after": None}
full = {"mark": None, "quit": None}

def quit_window(pid):
    """As the desktop asks a window to close; it may have ended already."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass

def kill_victim(pid):
    if victim["pid"] == pid:
        os.kill(pid, signal.SIGKILL)
        victim["pid"], victim["killed"] = None, time.monotonic()

class StandIn(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        self.relay(None)

    def do_POST(self):
        self.relay(self.rfile.read(int(self.headers.get("Content-Length", 0))))

    def relay(self, body):
        if "/receive_item/" in self.path and victim["pid"] and victim["after"] is None:
            kill_victim(victim["pid"])
            if victim["isLost"]:
                return
        request = urllib.request.Request(upstream + self.path, data=body, method=self.command)
        if self.headers.get("Content-Type"):
            request.add_header("Content-Type", self.headers["Content-Type"])
        try:
            reply = urllib.request.urlopen(request, timeout=30)
            status, data = reply.status, reply.read()
        except urllib.error.HTTPError as error:
            status, data = error.code, error.read()
        if "/get_items/" in self.path and victim["pid"] and victim["after"] is not None and b"gift_id" in data:
            threading.Timer(random.uniform(0, victim["after"]), kill_victim, (victim["pid"],)).start()
        if "/get_items/" in self.path and full["mark"] and b"gift_id" in data:
            open(full["mark"], "w").close()
            full["mark"] = None
            if full["quit"]:
                threading.Timer(2, quit_window, (full["quit"],)).start()
        # The game that was killed has no use for the reply.
        try:
            self.send_response(status)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
        except (BrokenPipeError, ConnectionResetError):
            pass

proxy = http.server.ThreadingHTTPServer(("127.0.0.1", 0), StandIn)
threading.Thread(target=proxy.serve_forever, daemon=True).start()
settings = os.path.join(work, "settings.toml")
open(settings, "w").write(open(f"{sky}/settings.toml").read().replace(upstream, "http://127.0.0.1:%d" % proxy.server_port))

def park(folder):
    """A park with its tutorials done, no animals and 1,000 coins."""
    if not os.path.exists(f"{work}/parks"):
        subprocess.run([f"{bin}/make-parks", f"{work}/parks"], check=True, stdout=subprocess.DEVNULL)
    made = json.loads(json.load(open(f"{work}/parks/half/global.data"))["PlayerData"])
    os.makedirs(folder)
    subprocess.run([f"{bin}/vivar-drive", "--data-dir", folder, "--now", when(0)], input="wait 1\nquit\n", text=True,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for name in os.listdir(folder):
        if name != "global.data":
            os.remove(os.path.join(folder, name))
    save = json.load(open(f"{folder}/global.data"))
    player = json.loads(save["PlayerData"])
    player["coins"], player["tutorialAccounts"] = "1000", made["tutorialAccounts"]
    save["PlayerData"] = json.dumps(player, separators=(",", ":"))
    json.dump(save, open(f"{folder}/global.data", "w"), separators=(",", ":"))

# Each session of the driver starts a minute after the last, from three hours before the real time, so that the
# window, which plays at the real time, never starts before the save it loads.
clock = [int(time.time()) - 3 * 3600]
def when(step=1):
    clock[0] += 60 * step
    return time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(clock[0]))

def coins(name):
    try:
        return "{:,}".format(int(json.loads(json.load(open(name))["PlayerData"])["coins"]))
    except (OSError, ValueError, KeyError, TypeError):
        return "none" if not os.path.exists(name) else "unreadable"

def drive(folder, commands, env=None, kill=False):
    process = subprocess.Popen([f"{bin}/vivar-drive", "--data-dir", folder, "--settings", settings, "--now", when()],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=open(folder + ".log", "a"),
                               text=True, env=env)
    if kill:
        victim["pid"], victim["killed"] = process.pid, None
    answers = []
    for command in commands:
        try:
            process.stdin.write(command + "\n")
            process.stdin.flush()
        except BrokenPipeError:
            break
        answer = process.stdout.readline()
        if not answer:
            break
        answers.append(answer)
    try:
        process.stdin.close()
    except BrokenPipeError:
        pass
    process.wait(timeout=60)
    return process.returncode, answers

def window(folder, env, kill=True):
    """groovavivar in a window of its own Xvfb, until the stand-in kills or quits it, or 30 s."""
    display = ":%d" % (90 + os.getpid() % 100)
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    home = folder + ".home"
    env = dict(env, DISPLAY=display, SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="null", DBUS_SESSION_BUS_ADDRESS="disabled:",
               XDG_DATA_HOME=home, XDG_CONFIG_HOME=home)
    process = subprocess.Popen([f"{bin}/groovavivar", "--settings", settings, "--data-dir", folder],
                               stdout=subprocess.DEVNULL, stderr=open(folder + ".log", "a"), env=env)
    if kill:
        victim["pid"], victim["killed"] = process.pid, None
    else:
        full["quit"] = process.pid
    try:
        process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    finally:
        victim["pid"], full["quit"] = None, None
        server.terminate()
        server.wait()
    return process.returncode

open_cloud = ["wait 2", "net", 'tap "MENU"', "wait 1", 'tap "Options"', "wait 1", 'tap "Cloud"', "wait 1", "texts"]
cases = ["idle", "slow", "lost", "random", "random-slow", "unsynced", "full"] + \
    (["window", "window-slow", "window-full"] if shutil.which("Xvfb") else [])
# Seconds after the gift's reply within which a random kill falls.
random_kill = {"random": 0.15, "random-slow": 3.0}
if os.environ.get("CASES"):
    cases = [case for case in os.environ["CASES"].split() if case in cases]
print("%-11s %5s %-16s %-12s %-12s %-8s %-13s %-13s %-8s %s" % ("case", "round", "ended", "main after", "alt after",
                                                              "service", "disk restart", "screen", "then", "gift"),
      flush=True)
for case in cases:
    for number in range(1, rounds + 1):
        folder = os.path.join(work, f"{case}-{number}")
        park(folder)
        status, answers = drive(folder, open_cloud + ["quit"])
        code = re.search(r'"Friend Code","([A-Z0-9]+)"', "".join(answers)).group(1)
        subprocess.run([f"{bin}/vivar-services", "--dir", sky, "gift", code, "coins:500"], check=True)
        env = dict(os.environ)
        if case.endswith("slow"):
            slowness = "500" if case == "random-slow" else os.environ.get("SLOW_FSYNC_MS", "50")
            env.update(LD_PRELOAD=f"{work}/slow-fsync.so", SLOW_FSYNC_MS=slowness)
        if case == "unsynced":
            env.update(LD_PRELOAD=f"{work}/slow-fsync.so", SLOW_FSYNC_MS="0", FAIL_FOLDER_SYNC="1")
        isFull = case.endswith("full")
        victim["isLost"], victim["after"], victim["killed"] = case == "lost", random_kill.get(case), None
        if isFull:
            full["mark"] = f"{folder}.full"
            env.update(LD_PRELOAD=f"{work}/full-disk.so", FULL_DISK_MARK=full["mark"], FULL_DISK_LOG=f"{folder}.enospc")
        started = time.monotonic()
        if case.startswith("window"):
            clock[0] = max(clock[0], int(time.time()))
            status = window(folder, env, kill=not isFull)
        else:
            status, _ = drive(folder, ["wait 1", "net", "wait 1", "net", "wait 2", "net", "quit"], env=env,
                              kill=not isFull and case != "unsynced")
        if isFull:
            failed = sum(1 for _ in open(f"{folder}.enospc")) if os.path.exists(f"{folder}.enospc") else 0
            killed = "exit %s, %d failed" % (status, failed)
            full["mark"] = None
        else:
            killed = "%.2f s" % (victim["killed"] - started) if victim["killed"] else "not killed"
        victim["pid"] = None
        main, alt = coins(f"{folder}/global.data"), coins(f"{folder}/global_alt.data")
        holds = lambda: "holds" if any(n.startswith(f"gift-{code}-") for n in os.listdir(sky)) else "gone"
        before_restart = holds()
        clock[0] = max(clock[0], int(time.time()))
        status, answers = drive(folder, ["wait 2", "net", "wait 2", "net", "wait 1", "texts", "quit"],
                                env=env if case == "unsynced" else None)
        texts = json.loads(answers[5])["texts"] if len(answers) > 5 else []
        screen = next((t for t in texts[texts.index("MENU"):] if re.fullmatch(r"[\d,]+", t)), "?") \
            if "MENU" in texts else "?"
        disk = coins(f"{folder}/global.data")
        verdict = {"1,500": "once", "2,000": "twice", "1,000": "lost"}.get(screen, "?")
        print("%-11s %5d %-16s %-12s %-12s %-8s %-13s %-13s %-8s %s" % (case, number, killed, main, alt, before_restart,
                                                                      disk, screen, holds(), verdict), flush=True)

proxy.shutdown()
PYTHON
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
