#!/bin/sh
# debian-mirror-test.sh SCRIPT: tries scripts/debian-mirror.sh on apt folders in both forms of sources.
set -eu
script=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0

# write FILE: writes standard input to FILE under a new apt folder of the case.
write() {
    mkdir -p "$(dirname "$folder/apt/$1")"
    cat >"$folder/apt/$1"
}

# expect MIRROR: what the script finds for bookworm in the case's apt folder, or "none" with a message; then a new case.
expect() {
    if found=$("$script" bookworm "$folder/apt" 2>"$folder/error"); then :; else found=none; fi
    if [ "$found" != "$1" ] || { [ "$1" = none ] && ! grep -q "Debian bookworm" "$folder/error"; }; then
        echo "Failed: expected $1, found $found" >&2
        cat "$folder/error" >&2
        failed=1
    fi
    rm -rf "$folder/apt"
}

# One a line: comments, options, other kinds and suites; sources.list comes before sources.list.d.
write sources.list <<'END'
# deb cdrom:[Debian GNU/Linux 12]/ bookworm main
deb http://security.example/debian-security bookworm-security main
deb-src http://src.example/debian bookworm main
deb [ arch=amd64 signed-by=/usr/share/keyrings/a.gpg ] http://one.example/debian bookworm main # the main one
END
write sources.list.d/a.list <<'END'
deb http://two.example/debian bookworm main
END
expect http://one.example/debian

# In stanzas: one turned off, one of sources only, then a list of addresses over two lines, the first of which
# debootstrap cannot use. Field names are in any case, and the last stanza needs no blank line after it.
write sources.list.d/debian.sources <<'END'
Types: deb
URIs: http://off.example/debian
Suites: bookworm
Enabled: no

types: deb-src
uris: http://src.example/debian
suites: bookworm

# a comment
Types: deb deb-src
URIs: mirror+file:/etc/apt/mirrors.txt
 https://three.example/debian
Suites: bookworm bookworm-updates
Components: main
END
write sources.list.d/extra.list <<'END'
deb http://four.example/debian bookworm main
END
expect https://three.example/debian

# A file that apt leaves out, and sources of another release only.
write sources.list.d/old.list.disabled <<'END'
deb http://five.example/debian bookworm main
END
write sources.list.d/debian.sources <<'END'
Types: deb
URIs: http://six.example/debian
Suites: trixie
END
expect none

mkdir -p "$folder/apt"
expect none

exit $failed
