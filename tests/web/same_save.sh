#!/usr/bin/env bash
# Plays each scenario with the desktop playtest and with the WebAssembly one under node, and fails unless both
# leave the same save, byte for byte. It also prints how long each took.
#   same_save.sh DESKTOP_BUILD WEB_BUILD SCENARIO...
set -euo pipefail
desktop=$1 web=$2
shift 2
if [[ ! -f $web/playtest.js ]]; then
    echo "There is no web playtest in $web: scripts/web-build makes it." >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Node 20 would fetch the module as a URL, which this emscripten's loader cannot take.
web_playtest=(node --no-experimental-fetch "$web/playtest.js")
failed=0
for scenario in "$@"; do
    name=$(basename "$scenario" .play)
    read -ra options <<<"$(sed -n 's/^# options://p' "$scenario" | head -n 1)"
    for side in desktop web; do
        if [[ $side == desktop ]]; then command=("$desktop/playtest"); else command=("${web_playtest[@]}"); fi
        started=$EPOCHREALTIME
        if ! "${command[@]}" "${options[@]}" --data-dir "$work/$name.$side" "$scenario" >"$work/$name.$side.log" 2>&1; then
            echo "$name: the $side playtest failed:" >&2
            tail -n 20 "$work/$name.$side.log" >&2
            failed=1
            continue 2
        fi
        awk -v name="$name" -v side="$side" -v from="$started" -v to="$EPOCHREALTIME" \
            'BEGIN { printf "%s: %s playtest %.2f s\n", name, side, to - from }'
    done
    if cmp -s "$work/$name.desktop/preferences.xml" "$work/$name.web/preferences.xml"; then
        echo "$name: the same save, $(wc -c <"$work/$name.web/preferences.xml") bytes"
    else
        echo "$name: the saves differ" >&2
        diff <(tr '>' '\n' <"$work/$name.desktop/preferences.xml") <(tr '>' '\n' <"$work/$name.web/preferences.xml") |
            head -n 20 >&2 || true
        failed=1
    fi
done
exit "$failed"
