#!/usr/bin/env bash
# Writes web/later-functions.txt, the functions that the web build's first download leaves to the rest of the
# program, from a new player's first minutes as the browser plays them (first-functions.js): those that the play did
# not run. A copy of the site gets the program that counts the
# functions it runs in place of the game's, and wasm-split reads what it counted off the whole program.
# Usage: bench/web/later-functions.sh [WEB_BUILD] [SECONDS_OF_PLAY], after scripts/web-build.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
root=$here/../..
site=${1:-$root/build-web}
seconds=${2:-90}
programs=$site/cmake/src/app/web
for needed in "$programs/islekeep.counting.wasm" "$programs/islekeep.whole.wasm" "$site/browser-test/node_modules"; do
    [[ -e $needed ]] || { echo "$needed is missing: run scripts/web-build and scripts/browser-test-tools" >&2; exit 1; }
done
work=$(mktemp -d)
server=
trap '[[ -n $server ]] && kill $server 2>/dev/null; rm -rf "$work"' EXIT

mkdir "$work/site"
# Without the rest of the program, which the counting program has no place for.
find "$site" -maxdepth 1 -type f ! -name 'islekeep.wasm*' ! -name 'islekeep.deferred.*' -exec cp {} "$work/site/" \;
cp "$programs/islekeep.counting.wasm" "$work/site/islekeep.wasm"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/site" >"$work/server" 2>&1 &
server=$!
port=
for _ in $(seq 100); do
    port=$(grep -o 'port [0-9]*' "$work/server" | grep -o '[0-9]*$' || true)
    [[ -n $port ]] && break
    sleep 0.1
done
[[ -n $port ]] || { echo "the local web server did not start" >&2; exit 1; }

CHROMIUM=${CHROMIUM:-$(command -v chromium)} NODE_PATH=$site/browser-test/node_modules \
    node "$here/first-functions.js" "http://127.0.0.1:$port/" "$work/profile" "$seconds"
wasm-split --merge-profiles "$work/profile.lessons" "$work/profile" "$work/profile.again" "$work/profile.hidden" \
    "$work/profile.restarted" "$work/profile.europe" "$work/profile.newer" "$work/profile.older" \
    "$work/profile.missing" "$work/profile.torn" "$work/profile.damaged" \
    -o "$work/both"
wasm-split "$programs/islekeep.whole.wasm" --quiet --enable-exception-handling --enable-mutable-globals \
    --enable-sign-ext --profile="$work/both" --symbolmap -o1 "$work/first.wasm" -o2 "$work/rest.wasm"
# The rest's symbol map lists its imports (the functions of the first part that it calls) before its own. The
# handlers of the page's events with the SDL events they send, and the page's calls into the game, stay in the first
# part by name whether the play met them or not. What they call stays there only if the play ran it: a tab hidden and
# shown, a phone turned, the back gesture and the page closed are played in the first seconds for that.
imports=$(wasm-dis "$work/rest.wasm" | grep -c '^ (import "[^"]*" "[^"]*" (func' || true)
# What a start runs on any save that a page may leave (one written before the game had anything to keep, a damaged
# one, one set aside) stays there too, by name, as no play meets every such save.
# A play on a loaded machine meets less than one on an idle one, so a function that the list before kept in the first
# part stays there: written again, the list only loses names. To begin afresh, empty it first.
# A lambda's number ($_N) shifts with any lambda added above it in its source, so a lambda is listed by its name with
# $_* for each number (cmake/WebSplitNames.py matches it), and only where no function of that form ran in the play.
list=$root/web/later-functions.txt
numberless() { sed 's/\$_[0-9][0-9]*/$_*/g'; }
sed 's/^[0-9]*://' "$work/first.wasm.symbols" | grep -F '$_' | numberless | sort -u >"$work/ran" || true
tail -n +$((imports + 1)) "$work/rest.wasm.symbols" | sed 's/^[0-9]*://' | grep -v -E '^(Emscripten_Handle|SDL_Send|islekeep_)' \
    | grep -v -E 'Preferences::(Load|KeepLoadedFileAs|RejectOlderFile|SetAside|Verdict)|SaveLoading::' \
    | numberless | LC_ALL=C sort -u >"$work/later" || true
grep -F -x -v -f "$work/ran" "$work/later" >"$work/unran" || true
mv "$work/unran" "$work/later"
# What a player may do before the rest has come, which no play here can be sure to meet, stays in the first part with
# all that it calls directly: a mouse over the game (the focus and motion it sends, the input and the pointer's
# events that read it), the drawing context lost and given back (the error it sets), and the consent screen's privacy
# link (the page asked for through the platform's services, and the popup that says so, with its fonts' fallbacks).
# What is reached only through a table (a virtual function, a coroutine's resumption) is named here itself.
early='SDL_UpdateMouseFocus|SDL_PrivateSendMouseMotion|SDL_WarpMouseInWindow|SDL_SetError'
early+='|engine::Input::.*|engine::PointerModule::.*'
early+='|game::GDPRScreen::OpenPrivacyPage\\28\\29|game::InfoScript::ShowPrivacyPolicy\\28\\29|platform::LocalPages::Open.*'
early+='|game::SimplePopupUI::.*|.*<game::SimplePopupUI>.*|.*PopUpSoundType.*|engine::Font::.*|.*engine::Font::Faces.*'
early+='|game::InfoPopup::.*|non-virtual\\20thunk\\20to\\20game::InfoPopup::.*|game::LazyPopup::.*|game::UIResourced::.*'
wasm-dis "$programs/islekeep.whole.wasm" -o "$work/whole.wat"
"$here/keep-callees.py" "$work/whole.wat" "$early" <"$work/later" >"$work/called" && mv "$work/called" "$work/later"
if [[ -s $list ]]; then
    numberless <"$list" >"$work/before"
    grep -F -x -f "$work/before" "$work/later" >"$work/kept" || true
    mv "$work/kept" "$work/later"
fi
cp "$work/later" "$list"
echo "$(wc -l <"$list") functions left to the rest of the program; cut by the play alone, the first part held" \
    "$(stat -c %s "$work/first.wasm") of $(($(stat -c %s "$work/first.wasm") + $(stat -c %s "$work/rest.wasm"))) bytes"
