# Sourced by the scripts that play the game on a slowed disk, as `bench/NAME.sh BIN_DIR [ROUNDS]`, with ROUNDS set to
# the script's default first. Without a build folder it prints the script's head comment and stops. Otherwise it sets
# bin (BIN_DIR, whole), rounds and work (a new folder, deleted at the exit unless KEEP is set), goes to the project's
# folder, and builds the preloaded slow-fsync.c into $work/slow-fsync.so.
[ $# -ge 1 ] || { sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 2; }
bin=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
rounds=${2:-$ROUNDS}
work=$(mktemp -d)
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/slow-fsync.so" bench/slow-fsync.c -ldl
