#!/usr/bin/env bash
# screen_test.sh LUMBRIX SCALE_PERCENT: the first moves of a game, on an X server of its own.
set -euo pipefail
lumbrix=$1 percent=$2
readonly side=1200

work=$(mktemp -d)
clean_up() {
    local job
    for job in $(jobs -p | tac); do
        kill "$job" 2>/dev/null || true
        wait "$job" || true
    done
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*"
    tail "$work"/*.log
    exit 1
}

# await WHAT COMMAND...: polls until the command succeeds.
await() {
    local deadline=$((SECONDS + 30))
    until "${@:2}" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.02
    done
    echo "saw $1"
}

# comes_up TITLE: another window than the last one is active, and has this title.
active=
comes_up() {
    local window
    window=$(xdotool getactivewindow) &&
        [[ $window != "$active" && $(xdotool getwindowname "$window") == "$1" ]] &&
        active=$window
}

# Places are pixels of the board picture. Of the screen pixels that show one, this takes the last.
scaled() { echo $((($1 + 1) * percent / 100 - 1)); }
point_at() { xdotool mousemove --window "$table" "$(scaled "$1")" "$(scaled "$2")"; }
click() { point_at "$1" "$2" && xdotool click 1; }

# shows X Y RRGGBB: reads the server's frame buffer, a file that ends in the screen's pixels.
shows() {
    local x y buffer=$work/Xvfb_screen0
    point_at "$1" "$2"
    IFS=': ' read -r _ x _ y _ < <(xdotool getmouselocation)
    local offset=$(($(stat -c %s "$buffer") - 4 * (side * side - y * side - x)))
    [[ $(od -An -tx4 -N4 -j $offset "$buffer") == *"$3" ]]
}

has_ended() { ! kill -0 "$1"; }

# Nothing of the desktop that the tests may be run from takes part.
mkdir -m 700 "$work/home" "$work/runtime"
echo leak:libdbus-1 >"$work/leaks" # It keeps the text of its failure to find a session bus.
alone=(env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_CACHE_HOME="$work/cache"
    XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled:
    LSAN_OPTIONS="suppressions=$work/leaks:print_suppressions=0")

Xvfb -displayfd 3 -screen 0 ${side}x${side}x24 -fbdir "$work" -nocursor -noreset -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
await "the X server" test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY
alone+=(DISPLAY="$DISPLAY")

"${alone[@]}" openbox --startup "touch $work/managed" &>"$work/openbox.log" &
await "the window manager" test -e "$work/managed"

cd "$work/home"
"${alone[@]}" QT_SCALE_FACTOR="${percent}e-2" "$lumbrix" -title ignored &>"$work/game.log" &
game=$!

await "the first box" comes_up Lumbrix
xdotool search --onlyvisible --name '^Form1$' && fail "the window came before the boxes"
xdotool key Return
await "the second box" comes_up Lumbrix
xdotool key Escape
await "the window" comes_up Form1
table=$active
await "player three's empty start square" shows 290 20 ffeb16

click 112 88
await "player one's 1" shows 260 260 000000
click 408 432
await "player two's 2" shows 260 260 fefefe
click 408 80
await "player three's 6" shows 250 247 000000
click 359 39 # the very corner of the first yellow piece, next to the second
await "a yellow piece on the start square" shows 290 20 fdfe05
await "its empty home square" shows 325 5 fdfea3

click 20 180 # player one has no 6, so this only spends the roll
click 20 180
await "the error box" comes_up Lumbrix
xdotool key Return
await "the window again" comes_up Form1

xdotool key alt+F4
await "the game end" has_ended $game
wait $game || fail "the game ended with status $?"
[[ ! -s $work/game.log ]] || fail "the game printed something"
[[ -z $(ls -A) ]] || fail "the game left files: $(ls -A)"
