#!/usr/bin/env bash
# The real program in a real window, under xvfb-run: it answers the mouse after a resize, keeps a second
# copy out, and saves when it is told to go. Usage: window.sh BUILD_FOLDER
set -u
build=$1
data=$(mktemp -d)
# Far from Europe, where the game opens with its consent screen.
export TZ=EAST-8
"$build/islekeep" --data-dir "$data" --size 450x800 >"$data/output" 2>&1 &
game=$!
trap 'kill -9 $game 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$data/output"
    exit 1
}

# Tries a command until it succeeds, for two minutes at most.
eventually() {
    for _ in $(seq 240); do
        "$@" && return
        sleep 0.5
    done
    return 1
}

find_window() { window=$(xdotool search --onlyvisible --name '^Islekeep$'); }
# The buy button, in the 720x960 picture between two bars.
buy() {
    xdotool mousemove --window "$window" 576 796 click 1 &&
        grep -qs '"TowersBought">[1-9]' "$data/preferences.xml"
}

eventually find_window || fail "no window opened"
xdotool windowsize "$window" 800 960 windowfocus "$window"
# The second copy tells the player in a message window, which nobody here would close: it is kept off the display,
# and says why it stopped on standard error all the same.
env -u DISPLAY timeout 60 "$build/islekeep" --data-dir "$data" 2>"$data/second" &&
    fail "a second copy ran on the same data folder"
grep -q 'another copy' "$data/second" || fail "the second copy did not say why it stopped: $(cat "$data/second")"
eventually buy || fail "the buy button did not answer"

kill -TERM $game
wait $game || fail "the game did not quit cleanly"
grep -q '"Secrets"' "$data/preferences.xml" || fail "nothing was saved"
! grep 'Unhandled error' "$data/output"
