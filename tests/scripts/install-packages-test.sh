#!/bin/sh
# install-packages-test.sh SCRIPT: runs scripts/install-packages.sh against stand-ins for dpkg-query, id, sudo and
# apt-get, which note what they are asked, on a path that has only them and the tools that the script needs.
set -eu
script=$(realpath "$1")
. "$(dirname "$0")/starting.sh"

mkdir "$folder/bin"
for tool in sh awk dirname grep env cat; do
    ln -s "$(command -v "$tool")" "$folder/bin/$tool"
done
# stand_in NAME BODY: a program on the path that notes its name and arguments in $folder/calls, then runs BODY.
stand_in() {
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n%s\n' "$1" "$folder" "$2" >"$folder/bin/$1"
    chmod +x "$folder/bin/$1"
}
# Every package is there but those in MISSING.
printf '#!/bin/sh\nfor last; do :; done\ncase " $MISSING " in *" $last "*) exit 1 ;; esac\necho installed\n' \
    >"$folder/bin/dpkg-query"
printf '#!/bin/sh\necho "$USER_ID"\n' >"$folder/bin/id"
chmod +x "$folder/bin/dpkg-query" "$folder/bin/id"
stand_in apt-get '[ -z "$APT_FAILS" ] || exit 100'

# expect DESCRIPTION STATUS CALLS LINE: runs the script for the group "build" and checks its status, the calls of the
# stand-ins (sudo and apt-get, one a line, joined by "; ") and a line that its output has, if any.
expect() {
    rm -f "$folder/calls"
    status=0
    PATH="$folder/bin" "$script" build >"$folder/out" 2>&1 || status=$?
    calls=$(cat "$folder/calls" 2>/dev/null | awk '{ printf "%s%s", (NR > 1 ? "; " : ""), $0 }')
    problems=
    [ "$status" = "$2" ] || problems="$problems, ends with $status"
    [ "$calls" = "$3" ] || problems="$problems, calls \"$calls\""
    [ -z "$4" ] || grep -qxF -- "$4" "$folder/out" || problems="$problems, says no \"$4\""
    report "$1"
}

update="apt-get update -qq"
install="apt-get install -y -qq --no-install-recommends cmake libsdl2-dev"
export MISSING="cmake libsdl2-dev" APT_FAILS= USER_ID=1000
expect "without sudo, a user is told what is missing and how root installs it" 2 "" "    apt-get install cmake libsdl2-dev"
grep -q "no sudo" "$folder/out" || { echo "Failed: it says that sudo is not there" >&2 && failed=1; }

stand_in sudo 'exec "$@"'
expect "with sudo, a user installs what is missing" 0 "sudo $update; $update; sudo env DEBIAN_FRONTEND=noninteractive $install; $install" ""
APT_FAILS=1
expect "an install that fails says what is missing" 2 \
    "sudo $update; $update; sudo env DEBIAN_FRONTEND=noninteractive $install; $install" \
    "    apt-get install cmake libsdl2-dev"
rm "$folder/bin/sudo"
APT_FAILS= USER_ID=0
expect "root installs what is missing" 0 "$update; $install" ""
MISSING= USER_ID=1000
expect "with nothing missing, nothing is installed" 0 "" ""
exit $failed
