"""What the benches that play vivar-drive as nobody share: a vivar-services of their own, with the settings
that lead the game to it, the driver, and the activation of a park's player."""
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
        self.drive(folder, ["wait 2", "net"] + OPEN_CLOUD + ['tap "Activate"', "wait 1", 'tap "I am 16+"', "wait 1",
                                                             'type "ada@sky.example"', 'tap "Continue"', "net",
                                                             'expect "Email Sent"', 'tap "Continue"', "wait 1", "quit"],
                   user=False)
        link = re.findall(r"groovavivar://register/[A-Z0-9]+", open(self.services_out).read())[-1]
        self.drive(folder, ["wait 1", "link " + json.dumps(link), "net", 'expect "Activation Complete"', 'tap "Ok!"',
                            "wait 1", "quit"], user=False)
        secret = open(f"{folder}/player.secret").read()
        if '"salt"' not in secret:
            sys.exit("The base park did not activate")
        return secret
