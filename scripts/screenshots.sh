#!/bin/sh
# screenshots.sh: plays docs/screenshots.drive on a new park and puts its pictures in docs/images/.
set -eu
cd "$(dirname "$0")/.."
scripts/build.sh release vivar-drive >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
script=$(realpath docs/screenshots.drive)
cd docs/images
../../build/release/bin/vivar-drive --data-dir "$data" --seed 3 --now 2031-03-04T12:00:00Z "$script" 2>/dev/null >/dev/null
