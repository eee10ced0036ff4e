#!/bin/sh
# debian-mirror.sh RELEASE [FOLDER]: prints the first mirror from which this machine's apt takes the Debian release
# RELEASE (such as bookworm), as FOLDER (/etc/apt) lists them: sources.list and sources.list.d/*.list one a line,
# sources.list.d/*.sources in stanzas. Only a mirror that debootstrap can reach (http, https, file) counts. Fails,
# saying so, when there is none.
set -eu
release=$1
apt=${2:-/etc/apt}

# The files in the order in which apt reads them. Apt leaves out other names, such as a.list.disabled.
set --
for file in "$apt/sources.list" "$apt"/sources.list.d/*; do
    case $file in
    *.list | *.sources) [ -f "$file" ] && set -- "$@" "$file" ;;
    esac
done

if [ $# -gt 0 ] && awk -v release="$release" '
    function has(list, word,    words, n, i) {
        n = split(list, words)
        for (i = 1; i <= n; i++)
            if (words[i] == word)
                return 1
        return 0
    }
    function offer(uris,    words, n, i) {
        n = split(uris, words)
        for (i = 1; i <= n && !found; i++)
            if (words[i] ~ /^(https?|file):/) {
                print words[i]
                found = 1
            }
    }
    # The stanza read so far, of a .sources file.
    function close_stanza() {
        if (has(field["types"], "deb") && has(field["suites"], release) && tolower(field["enabled"]) !~ /^[ \t]*no[ \t]*$/)
            offer(field["uris"])
        split("", field)
        name = ""
    }
    found { exit }
    FNR == 1 { close_stanza(); stanzas = FILENAME ~ /\.sources$/ }
    !stanzas {
        sub(/#.*/, "")
        if ($1 != "deb")
            next
        sub(/^[ \t]*deb[ \t]+/, "")
        sub(/^\[[^\]]*\][ \t]*/, "")
        split($0, words)
        if (words[2] == release)
            offer(words[1])
        next
    }
    /^#/ { next }
    /^[ \t]*$/ { close_stanza(); next }
    /^[ \t]/ { if (name != "") field[name] = field[name] " " $0; next }
    {
        colon = index($0, ":")
        name = tolower(substr($0, 1, colon - 1))
        field[name] = substr($0, colon + 1)
    }
    END {
        if (!found)
            close_stanza()
        exit !found
    }' "$@"; then
    exit 0
fi
echo "debian-mirror.sh: apt has no mirror of Debian $release: none in $apt/sources.list," \
    "nor in $apt/sources.list.d/*.list or *.sources" >&2
exit 1
