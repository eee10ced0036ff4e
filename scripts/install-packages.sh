#!/bin/sh
# install-packages.sh GROUP...: installs what is missing of those groups of packages.txt.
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

echo "Installing:$missing"
sudo=
[ "$(id -u)" = 0 ] || sudo=sudo
$sudo apt-get update -qq || echo "Could not refresh the package lists; trying with those at hand." >&2
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
