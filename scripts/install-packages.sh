#!/bin/sh
# install-packages.sh GROUP...: installs what is missing of those groups of packages.txt, as root or with sudo. Where
# neither can, or the install fails, it names what is missing and the command that installs it, and ends with 2.
set -eu

wanted=$(awk -v groups=" $* " '
    /^\[/ { group = substr($0, 2, length($0) - 2); next }
    /^[^#]/ && index(groups, " " group " ") { printf "%s ", $1 }' "$(dirname "$0")/packages.txt")

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. The build needs its equivalents of: $wanted" >&2
    exit 0
fi

missing=
for package in $wanted; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

# Says what is missing and how root installs it, and ends with a status that tells this stop from a failed build.
stop() {
    printf '%s%s\nAs root, install them with:\n    apt-get install%s\n' "$1" "$missing" "$missing" >&2
    exit 2
}

sudo=
if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || stop "These packages are missing, and there is no sudo to install them:"
    sudo=sudo
fi
echo "Installing:$missing"
$sudo apt-get update -qq || echo "Could not refresh the package lists; trying with those at hand." >&2
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing ||
    stop "These packages could not be installed:"
