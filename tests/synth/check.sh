#!/bin/sh
# Usage: check.sh SYNTH. A good recipe gives the same bytes twice; a bad one is refused with its file and line.
set -eu
synth=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
echo 'sounds: {beep: {length: 0.5}}' >bank.yaml

recipe() { printf 'sounds:\n  %s:\n    length: %s\n    layers:\n      - {%s}\n' "$@" >r.yaml; }
fail() { echo "$1" >&2; exit 1; }
refused() {
    status=0
    said=$("$synth" out bank.yaml r.yaml 2>&1) || status=$?
    case "$status $said" in "2 $1"*) ;; *) fail "expected status 2 and '$1', got $status and '$said'" ;; esac
}

recipe beep 0.5 'wave: noise, notes: C4 - . E4+G4'
"$synth" first bank.yaml r.yaml
"$synth" second bank.yaml r.yaml
cmp first/beep.wav second/beep.wav
[ "$(wc -c <first/beep.wav)" -eq 44144 ] || fail "half a second is 22050 samples after a 44-byte header"

recipe beep 0.5 'notes: C4, gian: 1'; refused "r.yaml:5: unknown field 'gian'"
recipe beep 0.5 'notes: H4'; refused "r.yaml:5: 'H4' is not a note"
recipe beep 0.5 'notes: C4, use: kazoo'; refused "r.yaml:5: unknown instrument 'kazoo'"
recipe beep 0.5 'notes: C4 C4, step: 1'; refused "r.yaml:5: the notes run past the end"
recipe beep -1 'notes: C4'; refused "r.yaml:3: 'length' must be a number"
recipe beep 0.4 'notes: C4'; refused "bank.yaml:1: 'length' must be 0.4"
recipe boop 0.5 'notes: C4'; refused "bank.yaml:1: 'beep' has no recipe"
