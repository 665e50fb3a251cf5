#!/usr/bin/env bash
# no_display_test.sh LUMBRIX: how the game fails when it has nowhere to show itself.
set -uo pipefail
lumbrix=$1
unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM
ulimit -c 0

# expect STATUS PATTERN COMMAND...: the pattern must match all of the command's standard error.
expect() {
    local said status
    said=$(timeout 30 "${@:3}" 2>&1 >/dev/null)
    status=$?
    [[ $status == "$1" && $said =~ ^$2$ ]] && return
    echo "${*:3} ended with status $status and said: $said"
    exit 1
}

plain='lumbrix: no display could be opened'
expect 1 "$plain" "$lumbrix"
expect 1 "$plain" env DISPLAY=:9876 "$lumbrix"
expect 1 "$plain" "$lumbrix" -platform offscreen # Qt would start, if it were handed this
expect 134 '.*"nonsense".*no Qt platform plugin.*' env QT_QPA_PLATFORM=nonsense "$lumbrix"
