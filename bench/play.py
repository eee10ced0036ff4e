"""What the benches that play vivar-drive share: a vivar-services of their own, with the settings that lead the
game to it, the driver as nobody, the activation of a park's player, and the glim of a save."""
import atexit, json, os, re, shutil, subprocess, sys, time

NOBODY = 65534
OPEN_CLOUD = ['tap "MENU"', "wait 1", 'tap "Options"', "wait 1", 'tap "Cloud"', "wait 1"]


class Play:
    def __init__(self, bin, work):
        """Starts vivar-services of BIN in WORK, whose lines go to self.services_out."""
        self.bin = bin
        sky = os.path.join(work, "sky")
        self.services_out = os.path.join(work, "services.out")
        services = subprocess.Popen([f"{bin}/vivar-services", "--dir", sky, "--port", "0"],
                                    stdout=open(self.services_out, "w"), stderr=subprocess.STDOUT)
        # A failed step leaves no service behind.
        atexit.register(lambda: (services.terminate(), services.wait()))
        for _ in range(100):
            if os.path.exists(f"{sky}/settings.toml") and os.path.getsize(f"{sky}/settings.toml"):
                break
            time.sleep(0.1)
        self.settings = os.path.join(work, "settings.toml")
        shutil.copy(f"{sky}/settings.toml", self.settings)
        os.chmod(self.settings, 0o644)

    def drive(self, folder, commands, user=True, now="2031-03-04T12:00:00Z"):
        """The driver as nobody (or root), without a terminal; its answers and its log, which FOLDER.log keeps too."""
        prefix = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"] if user else []
        run = subprocess.run(prefix + [f"{self.bin}/vivar-drive", "--data-dir", folder, "--settings", self.settings,
                                       "--now", now],
                             input="\n".join(commands) + "\n", capture_output=True, text=True, timeout=120,
                             start_new_session=True)
        open(folder + ".log", "a").write(run.stderr)
        return run.stdout.splitlines(), run.stderr

    def activate(self, folder):
        """Activates the player of the park in FOLDER, as root, and gives its player.secret."""
        activate(lambda folder, commands: self.drive(folder, commands, user=False), folder, self.services_out)
        return open(f"{folder}/player.secret").read()


def glim(path):
    """The glim of the park in the save at PATH, or None."""
    try:
        return json.loads(json.load(open(path))["PlayerData"])["glim"]
    except (OSError, ValueError, KeyError, TypeError):
        return None


def activate(drive, folder, services_out):
    """Activates the player of the park in FOLDER as ada@sky.example against the vivar-services whose output goes to
    SERVICES_OUT, in two sessions of DRIVE(folder, commands); ends the script if no salt came."""
    drive(folder, ["wait 2", "net"] + OPEN_CLOUD + ['tap "Activate"', "wait 1", 'tap "I am 16+"', "wait 1",
                                                   'type "ada@sky.example"', 'tap "Continue"', "net",
                                                   'expect "Email Sent"', 'tap "Continue"', "wait 1", "quit"])
    link = re.findall(r"groovavivar://register/[A-Z0-9]+", open(services_out).read())[-1]
    drive(folder, ["wait 1", "link " + json.dumps(link), "net", 'expect "Activation Complete"', 'tap "Ok!"',
                   "wait 1", "quit"])
    if '"salt"' not in open(f"{folder}/player.secret").read():
        sys.exit("The park did not activate")


def start_driver(bin, folder, env, settings=None, log_mode="a"):
    """vivar-drive on the folder at the benches' fixed time, one command a line on its input; its log beside the
    folder. It ends with the bench."""
    process = subprocess.Popen([f"{bin}/vivar-drive", "--data-dir", folder, "--now", "2031-03-04T12:00:00Z"] +
                               (["--settings", settings] if settings else []),
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=open(folder + ".log", log_mode),
                               text=True, env=env)
    atexit.register(process.kill)
    return process
