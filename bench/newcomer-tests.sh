#!/bin/sh
# newcomer-tests.sh [REVISION] [USER]: how many of the tests of REVISION (HEAD) pass for a newcomer, run with ./test.sh
# as root from a copy of the tree in a folder that only root may enter, and as USER (vivar-tester, made if there is
# none), who is not root, from a copy in their home. Prints, for each, the tests that passed of all, those skipped,
# and the names of those that failed. PRESET, CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL go to both runs.
# KEEP=1 keeps the copies and the logs. Needs root.
set -eu
cd "$(dirname "$0")/.."
revision=${1:-HEAD}
user=${2:-vivar-tester}
[ "$(id -u)" = 0 ] || { echo "newcomer-tests.sh needs root" >&2; exit 2; }
commit=$(git rev-parse --verify "$revision^{commit}")
as_user="scripts/as-user.sh $user"
mkdir -p build
private=$(mktemp -d "$PWD/build/newcomer.XXXXXX")
home=$($as_user sh -c 'echo "$HOME"')
theirs=$($as_user mktemp -d "$home/groovavivar.XXXXXX")
[ -n "${KEEP:-}" ] || trap 'rm -rf "$private" "$theirs"' EXIT
preset=${PRESET:-release}

# tally LOG: the summary of one run of ctest.
tally() {
    total=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$1")
    failed=$(sed -n 's/.*, \([0-9]*\) tests failed out of [0-9]*$/\1/p' "$1")
    if [ -z "$total" ]; then
        echo "no tests ran; the end of $1:"
        tail -n 5 "$1" | sed 's/^/    /'
        return
    fi
    skipped=$(grep -c '^[[:space:]]*[0-9]* - .* (Skipped)$' "$1" || true)
    echo "$((total - failed - skipped)) of $total passed, $skipped skipped, $failed failed" \
        "$(awk '/^The following tests FAILED:/ { listed = 1; next } listed && / - / { print $3 }' "$1" | tr '\n' ' ')"
}

echo "$commit"
mkdir "$private/groovavivar"
git archive "$commit" | tar -x -C "$private/groovavivar"
(cd "$private/groovavivar" && PRESET=$preset ./test.sh) >"$private/log" 2>&1 || true
echo "root, in a folder of mode $(stat -c %a "$private"): $(tally "$private/log")"

$as_user mkdir "$theirs/groovavivar"
git archive "$commit" | $as_user tar -x -C "$theirs/groovavivar"
$as_user sh -c "cd '$theirs/groovavivar' && PRESET=$preset ./test.sh" >"$private/their-log" 2>&1 || true
echo "$user, in their home: $(tally "$private/their-log")"
