#!/usr/bin/env bash
# Towers handled with the real mouse in the real window, under xvfb-run: a sale, a placement, a swap, purchases and
# a merge each leave the layout they should, fighting brings money in, and a relaunch keeps the layout.
# Usage: towers.sh BUILD_FOLDER
set -u
build=$1
data=$(mktemp -d)
# Far from Europe, where the game opens with its consent screen.
export TZ=EAST-8
game=
trap '[[ -n $game ]] && kill -9 $game 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "FAILED: $1"
    [[ -f $data/output ]] && cat "$data/output"
    exit 1
}

# The window is 800x960: a 720x960 picture between two bars of 40. Points below are in that picture.
declare -A at=(
    [TowerLocation1]=347,389 [TowerLocation2]=375,251 [TowerLocation3]=267,389 [TowerLocation4]=454,251
    [TowerLocation5]=444,526 [TowerLocation6]=427,389 [TowerLocation7]=296,251 [TowerLocation8]=507,387
    [TowerLocation9]=217,255 [TowerLocation10]=292,526 [TowerLocation11]=212,526 [TowerLocation12]=282,604
    [Stash1]=157,732 [Stash2]=242,732 [Stash3]=328,732 [Stash4]=413,732
    [Stash5]=157,807 [Stash6]=242,807 [Stash7]=328,807 [Stash8]=413,807
    [Trash]=577,640 [Buy]=536,794
)
point() {
    local xy=${at[$1]}
    echo $((${xy%,*} + 40)) ${xy#*,}
}

now() { date -u -d "${1:-now}" +%FT%TZ; }

# The first island's record in a data folder, by default the game's.
stage() { "$build/playtest" --data-dir "${1:-$data}" --now "$(now)" - <<<'saved Stage_1'; }
# The layout on the disk, a line for each filled spot: spot, card slot, level.
layout() {
    stage | awk '
        /<string>(TowerLocation|Stash)[0-9]+<\/string>/ { gsub(/.*<string>|<\/string>.*/, ""); spot = $0 }
        /typeIndex=/ { slot = $0; gsub(/.*typeIndex="|".*/, "", slot) }
        /level=/ && spot != "" { level = $0; gsub(/.*level="|".*/, "", level); print spot, slot, level; spot = "" }' |
        sort
}
money() {
    stage "$@" | awk '
        /<money>/ { m = 1 } m && /coreValue/ { gsub(/<[^>]*>|\t/, ""); core = $0 }
        m && /coreExponent/ { gsub(/<[^>]*>|\t/, ""); print core * 10 ^ $0; exit }'
}
# What a spot holds, "slot level", or nothing.
holds() { awk -v spot="$2" '$1 == spot { print $2, $3 }' <<<"$1"; }
bought() { grep -o '"TowersBought">[0-9]*' "$data/preferences.xml" | grep -o '[0-9]*$'; }

eventually() {
    for _ in $(seq 240); do
        "$@" && return
        sleep 0.5
    done
    return 1
}
find_window() { window=$(xdotool search --onlyvisible --name '^Islekeep$'); }
launch() {
    "$build/islekeep" --data-dir "$data" --size 450x800 >>"$data/output" 2>&1 &
    game=$!
    eventually find_window || fail "no window opened"
    xdotool windowsize "$window" 800 960 windowfocus "$window"
    # The battle comes in and its wave banner goes.
    sleep 4
}
quit() {
    kill -TERM $game
    wait $game || fail "the game did not quit cleanly"
    game=
}
drag() {
    local from to
    read -r -a from <<<"$(point "$1")"
    read -r -a to <<<"$(point "$2")"
    xdotool mousemove --window "$window" "${from[@]}" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$window" $((from[0] + (to[0] - from[0]) * step / 8)) \
            $((from[1] + (to[1] - from[1]) * step / 8))
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 1
}
click() {
    read -r -a xy <<<"$(point "$1")"
    xdotool mousemove --window "$window" "${xy[@]}" click 1
    sleep 0.6
}

# A few minutes of play, ending about now, leave a battle well past the lessons and the starter pack's greeting.
"$build/playtest" --data-dir "$data" --now "$(now '-340 sec')" - <<<$'wait 4\nautoplay 320' >"$data/output" ||
    fail "the battle could not be prepared"
before=$(layout)
# The strongest tower is sold, so that no bought tower can pass for it.
field=($(grep '^TowerLocation' <<<"$before" | sort -k3,3nr | cut -d' ' -f1))
stash=$(grep -m1 '^Stash' <<<"$before" | cut -d' ' -f1)
((${#field[@]} >= 3)) && [[ -n $stash ]] || fail "the prepared battle lacks towers: $before"
sold=${field[0]} one=${field[1]}
for two in "${field[@]:2}" ""; do [[ $(holds "$before" "$two") != $(holds "$before" "$one") ]] && break; done
[[ -n $two ]] || fail "no two different towers to swap: $before"
purchases=$(bought)

launch
drag "$sold" Trash
drag "$stash" "$sold"
drag "$one" "$two"
for _ in 1 2 3; do click Buy; done
quit
after=$(layout)
[[ $(holds "$after" "$sold") == $(holds "$before" "$stash") ]] ||
    fail "$stash did not take the place of the tower sold on $sold: $before / $after"
[[ $(holds "$after" "$stash") != $(holds "$before" "$sold") ]] || fail "the tower on $sold was not sold: $after"
[[ $(holds "$after" "$one") == $(holds "$before" "$two") && $(holds "$after" "$two") == $(holds "$before" "$one") ]] ||
    fail "$one and $two were not swapped: $before / $after"
(($(bought) == purchases + 3)) || fail "three clicks on the buy button did not buy three towers"

# A stash tower is dropped onto a tower of its card and level, or else two such towers of the field are merged. The
# merged tower must have no equal in the stash, or the stash would merge the two of them by itself.
pair=$(awk '$1 ~ /^Stash/ { stashed[$2 " " $3] = 1 }
    { key = $2 " " $3 } key in seen && !(($2 " " $3 + 1) in stashed) { print $1, seen[key]; exit } { seen[key] = $1 }' \
    <<<"$(grep '^Stash' <<<"$after"; grep '^TowerLocation' <<<"$after")")
[[ -n $pair ]] || fail "no two towers to merge: $after"
read -r from onto <<<"$pair"
launch
drag "$from" "$onto"
quit
merged=$(layout)
read -r slot level <<<"$(holds "$after" "$onto")"
[[ $(holds "$merged" "$onto") == "$slot $((level + 1))" ]] || fail "$from did not merge into $onto: $after / $merged"
[[ $(grep -c . <<<"$merged") == $(($(grep -c . <<<"$after") - 1)) ]] || fail "the merge left a tower behind: $merged"

# The game saves every ten seconds; a copy of its preferences shows the money of the latest save.
paid=$(money)
earned() {
    mkdir -p "$data/copy" && cp "$data/preferences.xml" "$data/copy/" &&
        awk -v now="$(money "$data/copy")" -v then="$paid" 'BEGIN { exit !(now > then) }'
}
launch
eventually earned || fail "no money came in from fighting"
quit
[[ $(layout) == "$merged" ]] || fail "the layout changed over a relaunch: $merged / $(layout)"
! grep 'Unhandled error' "$data/output"
