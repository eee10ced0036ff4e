#!/bin/sh
# as-user.sh USER COMMAND...: runs COMMAND as USER, who is made with a home of their own if there is none, in that home,
# with their own groups and an environment of their own: only PATH, LANG, CI and the build's and the tests' numbers of
# jobs come along. Needs root.
set -eu
user=$1
shift
id -u "$user" >/dev/null 2>&1 || useradd --create-home "$user"
home=$(getent passwd "$user" | cut -d: -f6)
cd "$home"
exec setpriv --reuid="$user" --regid="$user" --init-groups env -i HOME="$home" PATH="$PATH" LANG=C.UTF-8 \
    ${CI:+CI=$CI} ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
    ${CTEST_PARALLEL_LEVEL:+CTEST_PARALLEL_LEVEL=$CTEST_PARALLEL_LEVEL} "$@"
