#!/usr/bin/env bash
# What the two programs say and return when they are misused. Usage: command_line.sh BUILD_FOLDER CONTENT_FOLDER
set -u
build=$1 content=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect STATUS TEXT COMMAND...: the command ends with that status and one line holding the text.
expect() {
    local status=$1 text=$2 output
    output=$("${@:3}" 2>&1)
    if [[ $? != "$status" || $output != *"$text"* || $output == *$'\n'* ]]; then
        echo "FAILED: ${*:3}: wanted status $status and one line with \"$text\", got: $output"
        failures=$((failures + 1))
    fi
}

expect 0 "Islekeep 1." "$build/islekeep" --version
expect 2 "--frobnicate" "$build/islekeep" --frobnicate
expect 2 "540x960" "$build/islekeep" --size big
expect 2 "StageTournament" "$build/islekeep" --cohort Nobody
expect 2 "--data-dir: a folder is expected" "$build/islekeep" --data-dir ""
expect 2 "--data-dir: a folder is expected" "$build/playtest" --data-dir "" -
# The XDG rules take a folder from the environment only when it is absolute.
expect 1 "neither XDG_DATA_HOME nor HOME names an absolute folder" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME HOME=relative "$build/islekeep"
expect 1 "neither XDG_DATA_HOME nor HOME names an absolute folder" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=relative HOME= "$build/islekeep"
touch "$scratch/file"
expect 1 "$scratch/file/data" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/islekeep" --data-dir "$scratch/file/data"
expect 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/islekeep" --data-dir "$scratch/data"
# A folder that cannot be written, though the lock left in it by an earlier run still opens: the game is refused at
# start, as it is for any folder it cannot use, and does not play on to fail at every save. Root is held to the modes.
mkdir "$scratch/read-only" && touch "$scratch/read-only/lock" && chmod a-w "$scratch/read-only"
as_player=()
[[ $EUID != 0 ]] || as_player=(setpriv --bounding-set=-dac_override --)
expect 1 "$scratch/read-only: Permission denied" "${as_player[@]}" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    "$build/islekeep" --data-dir "$scratch/read-only"
chmod u+w "$scratch/read-only"

printf 'wait 1\njump 3\n' >"$scratch/bad.play"
expect 2 'bad.play:2: there is no command "jump"' "$build/playtest" "$scratch/bad.play"

cp -r "$content" "$scratch/content"
echo 'Imago: {}' >>"$scratch/content/kit/banner.yaml"
line=$(wc -l <"$scratch/content/kit/banner.yaml")
expect 2 "content/kit/banner.yaml:$line: " "$build/playtest" --content "$scratch/content" --check-content

# A stage without its balance is reported like any other fault, not checked further.
cp -r "$content" "$scratch/unbalanced"
printf 'extends: stages/islands/island_2\nStageBalanceController: {stageBalanceA: null}\n' \
    >"$scratch/unbalanced/stages/Stage_2.yaml"
expect 2 'content/stages/Stage_2.yaml:2: StageBalanceController needs "stageBalanceA"' \
    "$build/playtest" --content "$scratch/unbalanced" --check-content

echo 'expect Unicorn' | "$build/playtest" - >/dev/null 2>&1
[[ $? == 1 ]] || { echo "FAILED: a failed expectation must end with status 1"; failures=$((failures + 1)); }

exit $((failures > 0))
