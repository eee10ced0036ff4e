#!/bin/sh
# Runs clang-tidy over the game, its libraries and the tools, a folder at a time, the largest first.
# A source that passed is checked again only once it, a file that it includes, a command or the checks change.
# CMAKE_BUILD_PARALLEL_LEVEL limits the number of checkers.
set -eu
cd "$(dirname "$0")/.."
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
out=build/tidy
passed=$out/passed
command -v clang-tidy-16 >/dev/null || { echo "clang-tidy-16 is missing: scripts/install-packages.sh ci installs it." >&2; exit 1; }

# A build folder of its own, because clang cannot read GCC's precompiled headers.
cmake --preset release -B $out -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null
sed -i 's/ -fpch-preprocess//; s/ -Wno-restrict//' $out/compile_commands.json
mkdir -p $passed

sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' $out/compile_commands.json |
    grep -v -e "^$PWD/tests/" -e "^$PWD/bench/" | sort -u >$out/sources

# Each source and every file that it reads, on one line. One that cannot be read is left out and always checked.
clang-scan-deps-16 -compilation-database=$out/compile_commands.json -j "$jobs" -format=make 2>/dev/null |
    awk '/^[^ ].*:/ { if (line != "") print line; line = ""; sub(/^[^ ]*: */, "") }
         { sub(/\\$/, ""); line = line " " $0 }
         END { if (line != "") print line }' |
    awk '{ $1 = $1; print }' >$out/reads
tr ' ' '\n' <$out/reads | sort -u | xargs md5sum >$out/hashes
salt=$({ clang-tidy-16 --version; cat .clang-tidy $out/compile_commands.json; } | md5sum | cut -c1-32)

# "reads source hashes", the source with the most reads first.
awk -v salt="$salt" '
    FILENAME == ARGV[1] { hash[$2] = $1; next }
    FILENAME == ARGV[2] {
        key = salt
        for (i = 1; i <= NF; i++) key = key " " hash[$i] $i
        keys[$1] = key; reads[$1] = NF; next
    }
    { print ($0 in keys ? reads[$0] : 1000000), $0, keys[$0] }' $out/hashes $out/reads $out/sources |
    sort -rn |
    while read -r _ source hashes; do
        key=unread
        [ -z "$hashes" ] || key=$(printf '%s' "$hashes" | md5sum | cut -c1-32)
        if [ -e "$passed/$key" ]; then touch "$passed/$key"; else echo "$source $key"; fi
    done >$out/due

# Forgets what no run has met for a week.
find $passed -type f -mtime +7 -delete
echo "clang-tidy: $(wc -l <$out/due) of $(wc -l <$out/sources) sources to check"

xargs -r -n 2 -P "$jobs" sh -c '
    log=$(clang-tidy-16 -p build/tidy --quiet --config-file=.clang-tidy "$0" 2>&1) && status=0 || status=$?
    findings=$(printf "%s\n" "$log" | grep -v -e "warnings\{0,1\} generated\.$" -e "^$") || true
    if [ $status = 0 ] && [ -z "$findings" ]; then
        [ "$1" = unread ] || touch "build/tidy/passed/$1"
    else
        printf "%s\n" "${findings:-clang-tidy failed on $0}"
        exit 1
    fi' <$out/due
