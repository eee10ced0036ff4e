#!/bin/sh
# Installs missing packages, builds the game and starts it. Options go to the game: try --help.
set -eu
root=$(dirname "$0")

"$root/scripts/build.sh" release groovavivar
exec "$root/build/release/bin/groovavivar" "$@"
