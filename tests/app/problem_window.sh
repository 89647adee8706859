#!/usr/bin/env bash
# The window that says why the game cannot run: killed while it is up, the game takes the window with it. The
# desktop's dialog program, which shows the window, is stood in for by one that waits as an unanswered window would.
# Usage: problem_window.sh BUILD_FOLDER
set -u
build=$1
scratch=$(mktemp -d)
mkdir "$scratch/bin"
printf '#!/bin/sh\nexec sleep 300\n' >"$scratch/bin/zenity"
chmod +x "$scratch/bin/zenity"
touch "$scratch/file"
# Without a display, so that SDL asks the dialog program, whatever desktop the test runs on.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH="$scratch/bin:$PATH" "$build/islekeep" --data-dir "$scratch/file/data" >"$scratch/output" 2>&1 &
game=$!
# What the game started goes with the test, whatever the outcome.
trap 'kill -9 $game $shown_by 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$scratch/output"
    exit 1
}

# Tries a command until it succeeds, for a minute at most.
eventually() {
    for _ in $(seq 120); do
        "$@" && return
        sleep 0.5
    done
    return 1
}

descendants() {
    local child
    for child in $(pgrep -P "$1"); do
        echo "$child"
        descendants "$child"
    done
}
window_shown() {
    shown_by=$(descendants $game | tr '\n' ' ')
    for pid in $shown_by; do [[ $(ps -o args= -p "$pid") == "sleep 300" ]] && return 0; done
    return 1
}
all_gone() {
    local pid
    for pid in $shown_by; do kill -0 "$pid" 2>/dev/null && return 1; done
    return 0
}

shown_by=""
eventually window_shown || fail "no window told why the game cannot run"
kill -9 $game
wait $game 2>/dev/null
eventually all_gone || fail "the window outlived the game: $(ps -o pid,ppid,args -p "$(echo $shown_by | tr ' ' ,)")"
