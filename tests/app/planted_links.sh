#!/usr/bin/env bash
# Links planted in the data folder, each to a file outside it or to nothing: the game plays, saves and rotates its
# backups, and nothing outside the folder changes. Usage: planted_links.sh BUILD_FOLDER
set -u
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# Two runs with a few saves each, so that every backup is written, moved on or replaced. A backup that leads to
# what is no save is set aside, and said to be.
play() {
    printf 'allow before a write can replace it\nwait 12\nrelaunch\nwait 11\n' |
        "$build/playtest" --data-dir "$1" - >"$scratch/output" 2>&1
}

# Every file outside, with its content and modification time.
outside_state() {
    (cd "$scratch/outside" && find . -printf '%p %y %T@\n' -type f -exec md5sum {} + | sort)
}

mkdir "$scratch/seed"
play "$scratch/seed" || { echo "FAILED: the seed save could not be made: $(cat "$scratch/output")"; exit 1; }

names=(preferences.xml.tmp preferences.previous.xml.tmp preferences.minutes.xml.tmp preferences.previous.xml
    preferences.minutes.xml preferences.hours.xml preferences.days.xml lock lock.tmp services.log services.previous.log)
for name in "${names[@]}"; do
    for kind in file nothing; do
        rm -rf "$scratch/data" "$scratch/outside"
        cp -a "$scratch/seed" "$scratch/data"
        mkdir "$scratch/outside"
        [[ $kind == nothing ]] || { echo "not the game's" >"$scratch/outside/target" && touch -d 2020-01-01 "$scratch/outside/target"; }
        touch -d 2020-01-01 "$scratch/outside"
        rm -f "$scratch/data/$name"
        ln -s "$scratch/outside/target" "$scratch/data/$name"
        before=$(outside_state)
        if ! play "$scratch/data"; then
            echo "FAILED: with $name linked to a $kind outside, the game did not play: $(tail -3 "$scratch/output")"
            failures=$((failures + 1))
        elif [[ $(outside_state) != "$before" ]]; then
            echo "FAILED: with $name linked to a $kind outside, the game changed what is outside:"
            diff <(echo "$before") <(outside_state)
            failures=$((failures + 1))
        fi
    done
done

# The save itself may be a link to a file kept elsewhere: it is read, and the game's own file takes its place.
rm -rf "$scratch/data" "$scratch/outside"
cp -a "$scratch/seed" "$scratch/data"
mkdir "$scratch/outside"
mv "$scratch/data/preferences.xml" "$scratch/outside/target"
ln -s "$scratch/outside/target" "$scratch/data/preferences.xml"
before=$(outside_state)
printf 'expect-saved Vaskel_LAUNCH_COUNT 3\nwait 11\n' | "$build/playtest" --data-dir "$scratch/data" - >"$scratch/output" 2>&1 ||
    { echo "FAILED: a linked save was not read: $(tail -3 "$scratch/output")"; failures=$((failures + 1)); }
[[ $(outside_state) == "$before" && -f $scratch/data/preferences.xml && ! -L $scratch/data/preferences.xml ]] ||
    { echo "FAILED: a linked save was written through the link"; failures=$((failures + 1)); }

exit $((failures > 0))
