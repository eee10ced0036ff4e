#!/bin/sh
# adopt-disk.sh BIN_DIR [ROUNDS]: the frame that adopts a pulled park, with every fsync of the game slowed by
# SLOW_FSYNC_MS (50), as on a disk that another program keeps busy. In each of ROUNDS (5) rounds a full park is
# activated on one data folder against BIN_DIR's vivar-services, and a half park on another takes it through
# "Previous Activation" > "Sync", in vivar-drive one frame at a time. For the frame that adopts it (the one before the
# first that shows the phone's millions of coins) it prints the wall time, the fsyncs of the game thread in it and the
# time they took, and the wall time of the frame after. The driver waits before each frame for work of the game's
# other threads, as a frame of play leaves it time to end; that wait is the next frame's, and is not the game
# thread's in play. KEEP=1 keeps the folders.
set -eu
ROUNDS=5
. "$(dirname "$0")/with-slow-fsync.sh"
"$bin"/make-parks "$work/saves" >/dev/null
python3 - "$bin" "$work" "$rounds" <<'PYTHON'
import json, os, re, shutil, statistics, subprocess, sys, time

bin, work, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
sky = os.path.join(work, "sky")
services_out = open(os.path.join(work, "services.out"), "w")
services = subprocess.Popen([f"{bin}/vivar-services", "--dir", sky, "--port", "0"], stdout=services_out,
                            stderr=subprocess.STDOUT)
settings = os.path.join(sky, "settings.toml")
for _ in range(100):
    if os.path.exists(settings) and os.path.getsize(settings):
        break
    time.sleep(0.1)

def latest_link():
    text = open(os.path.join(work, "services.out")).read()
    start = text.rfind("groovavivar://")
    return text[start:text.index("\n", start)]

class Drive:
    def __init__(self, park, name, env=None):
        self.data = os.path.join(work, name)
        shutil.rmtree(self.data, ignore_errors=True)
        shutil.copytree(os.path.join(work, "saves", park), self.data)
        self.process = subprocess.Popen([f"{bin}/vivar-drive", "--data-dir", self.data, "--settings", settings],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=open(self.data + ".log", "w"), text=True, env=env)

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer.startswith('{"ok":true'):
            sys.exit(f"{command} gave {answer.strip()}; see {self.data}.log")
        return answer

    def press(self, *labels):
        for label in labels:
            self.ask("press " + json.dumps(label))

    def enter(self, text):
        self.ask("type " + json.dumps(text))
        self.press("Continue")
        self.ask("net")
        self.ask('expect-gone "Cancel"')

    def request_code(self, email):
        self.ask("net")
        self.press("MENU", "Options", "Cloud", "Activate", "I am 16+")
        self.enter(email)
        self.ask('expect "Email Sent"')
        self.press("Continue")

    def quit(self):
        self.process.stdin.close()
        self.process.wait()

rows = []
for number in range(rounds):
    email = f"round{number}@sky.example"
    phone = Drive("full", "phone")
    # Each return to the game is worth a point of experience, so that the phone's park is the one taken.
    for _ in range(5):
        phone.ask("pause")
        phone.ask("resume")
    phone.request_code(email)
    phone.press("Activate")
    phone.ask('expect "sent code"')
    phone.enter(latest_link().rsplit("/", 1)[1])
    phone.ask('expect "Activation Complete"')
    phone.ask("pause")
    phone.ask("net")
    phone.quit()

    log = os.path.join(work, "fsync.log")
    env = dict(os.environ, LD_PRELOAD=os.path.join(work, "slow-fsync.so"), SLOW_FSYNC_LOG=log)
    tablet = Drive("half", "tablet", env)
    tablet.request_code(email)
    tablet.ask("link " + json.dumps(latest_link()))
    tablet.ask("net")
    tablet.ask('expect "Previous Activation"')
    if os.path.exists(log):
        os.remove(log)
    tablet.press("Sync")
    frames = []
    adopted = None
    for _ in range(4000):
        start = time.monotonic_ns()
        tablet.ask("frames 1")
        frames.append((start, time.monotonic_ns()))
        # The labels show the phone's millions of coins a frame after the one that adopted its park.
        if adopted is None and any(re.fullmatch(r"\d{1,3}(,\d{3}){2,}", text)
                                   for text in json.loads(tablet.ask("texts"))["texts"]):
            adopted = len(frames) - 2
        if adopted is not None and len(frames) > adopted + 1:
            break
        time.sleep(0.002)
    tablet.quit()
    if adopted is None:
        sys.exit(f"No park was adopted; see {tablet.data}.log")
    begin, end = frames[adopted]
    syncs = [line.split() for line in open(log) if line.startswith("fsync")]
    mine = [s for s in syncs if s[2] == "1" and begin <= int(s[3]) <= end]
    after = frames[adopted + 1]
    rows.append(((end - begin) / 1e6, len(mine), sum(int(s[4]) - int(s[3]) for s in mine) / 1e6,
                 (after[1] - after[0]) / 1e6))
    print("round %d: adopting frame %.1f ms, %d fsyncs of the game thread in it (%.1f ms), next frame %.1f ms" %
          ((number + 1,) + rows[-1]), flush=True)

services.terminate()
services.wait()
print("median of %d: adopting frame %.1f ms, %g game-thread fsyncs (%.1f ms), next frame %.1f ms; slowest adopting "
      "frame %.1f ms" % ((rounds,) + tuple(statistics.median(r[i] for r in rows) for i in range(4)) +
                         (max(r[0] for r in rows),)))
PYTHON
