"""What the bench scripts that drive a park from Python share."""
import json
import re
import sys

# Opens the Cloud screen from the park.
OPEN_CLOUD = ['tap "MENU"', "wait 1", 'tap "Options"', "wait 1", 'tap "Cloud"', "wait 1"]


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
