#!/usr/bin/env bash
# Serves the web build on a free local port and plays it by touch in headless Chromium (see browser.js).
# Usage: browser.sh WEB_BUILD_FOLDER [SCREENSHOT_FOLDER]; BROWSER_SCRIPT=storage.js runs that script instead.
set -u
site=$1
shots=${2-}
script=${BROWSER_SCRIPT:-browser.js}
modules=$site/browser-test/node_modules
if [[ ! -f $site/islekeep.wasm || ! -f $site/index.html ]]; then
    echo "FAILED: there is no web build in $site; ./play --web --build-only makes one"
    exit 1
fi
if [[ ! -d $modules/puppeteer-core ]]; then
    echo "FAILED: puppeteer-core is missing from $modules; scripts/browser-test-tools installs it"
    exit 1
fi
work=$(mktemp -d)
server=
trap '[[ -n $server ]] && kill $server 2>/dev/null; rm -rf "$work"' EXIT

python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$work/server" 2>&1 &
server=$!
port=
for _ in $(seq 100); do
    port=$(grep -o 'port [0-9]*' "$work/server" | grep -o '[0-9]*$')
    [[ -n $port ]] && break
    sleep 0.1
done
[[ -n $port ]] || { echo "FAILED: the local web server did not start"; cat "$work/server"; exit 1; }

CHROMIUM=${CHROMIUM:-$(command -v chromium || true)}
[[ -n $CHROMIUM ]] || { echo "FAILED: chromium is not installed; scripts/install-packages --tests installs it"; exit 1; }
export CHROMIUM
export ISLEKEEP_SITE=$site
NODE_PATH=$modules node "$(dirname "$0")/$script" "http://127.0.0.1:$port/" "$work/profile" "$shots"
