#!/bin/sh
# install-test.sh BUILD VERSION: installs BUILD as a player does, into a prefix of their own in a new home, and as a
# package does, into a staging folder, and checks what lands: the game alone by default, its menu entry reached by
# groovavivar:// links, its listing and its icons; the driver and the stand-in server only as their own component.
set -eu
build=$(realpath "$1") version=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0

check() {
    description=$1
    shift
    if "$@" >"$folder/out" 2>&1; then
        echo "ok: $description"
    else
        echo "Failed: $description" >&2
        sed 's/^/    /' "$folder/out" >&2
        failed=1
    fi
}

# Nothing of this machine's desktop: only what the install brings.
export HOME="$folder/home" XDG_DATA_DIRS="$folder/system" PATH="$folder/home/.local/bin:$PATH"
unset XDG_DATA_HOME XDG_CONFIG_HOME DESTDIR
mkdir "$HOME" "$folder/system"
prefix=$HOME/.local
install() {
    cmake --install "$build" "$@" >"$folder/log" 2>&1 || { cat "$folder/log" >&2 && exit 1; }
}
# The files under a folder, but for the game's assets, on one line.
files() { (cd "$1" && find . ! -type d ! -path './share/games/groovavivar/assets/*' | sort | paste -sd ' '); }
is() { [ "$1" = "$2" ] || { echo "got:      $1" && echo "expected: $2" && return 1; }; }
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }
icons_are_whole() {
    for size in 32 64 128 256; do
        is "$(png_size "$prefix/share/icons/hicolor/${size}x$size/apps/groovavivar.png")" "${size}x$size" || return
    done
}
# GIO knows the game only through the cache of menu entries, and only where the program it starts is on the path.
reaches_the_game() {
    if command -v gio >/dev/null; then
        gio mime x-scheme-handler/groovavivar | tee /dev/stderr | awk '/^Registered/ { r = 1 } r && /\tgroovavivar.desktop$/ { f = 1 } END { exit !f }'
    else
        grep -x 'x-scheme-handler/groovavivar=groovavivar.desktop;' "$prefix/share/applications/mimeinfo.cache"
    fi
}
answers_version() { is "$("$prefix/bin/$1" --version)" "$2 $version"; }
lists_this_release() { is "$(grep -o -m 1 '<release version="[^"]*"' "$prefix"/share/metainfo/*.xml)" "<release version=\"$version\""; }

cache=
if command -v update-desktop-database >/dev/null; then
    cache=" ./share/applications/mimeinfo.cache"
else
    echo "update-desktop-database is not here: its cache is not checked"
fi
entry=" ./share/applications/groovavivar.desktop"
rest=" ./share/games/groovavivar/settings.example.toml ./share/icons/hicolor/128x128/apps/groovavivar.png\
 ./share/icons/hicolor/256x256/apps/groovavivar.png ./share/icons/hicolor/32x32/apps/groovavivar.png\
 ./share/icons/hicolor/64x64/apps/groovavivar.png ./share/metainfo/com.orvane.groovavivar.metainfo.xml"

install --prefix "$prefix"
check "the install is the game's alone" is "$(files "$prefix")" "./bin/groovavivar$entry$cache$rest"
check "its icon comes at each size that a menu asks for" icons_are_whole
check "its listing names this release" lists_this_release
[ -z "$cache" ] || check "groovavivar:// links reach it at once" reaches_the_game

install --prefix "$prefix" --component development
check "the driver and the stand-in server come as a component of their own" \
    is "$(files "$prefix")" "./bin/groovavivar ./bin/vivar-drive ./bin/vivar-services$entry$cache$rest"
for program in "groovavivar:Groova Vivar" vivar-drive:vivar-drive vivar-services:vivar-services; do
    check "${program%%:*} tells its version" answers_version "${program%%:*}" "${program#*:}"
done

# A package's own tools renew the desktop's caches where it is installed, and nothing lands outside the staging folder.
mkdir -p "$folder/live/share/applications"
(export DESTDIR="$folder/stage" && install --prefix "$folder/live")
check "a staged install leaves the cache to the package" \
    is "$(files "$folder/stage/$folder/live") $(find "$folder/live" ! -type d | wc -l)" "./bin/groovavivar$entry$rest 0"
exit $failed
