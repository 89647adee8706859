#!/usr/bin/env bash
# The web build's figures beside the desktop's, in one run: the download, the time to the first frame of play (here,
# and as a slow phone gets it, first and second start), and the busiest battle undrawn (as a ratio to the desktop
# build) and drawn at 540x960 in headless Chromium.
# Usage: bench/web/run.sh DESKTOP_BUILD WEB_BUILD
#        bench/web/run.sh --starts WEB_BUILD_BEFORE WEB_BUILD_AFTER
#        bench/web/run.sh --frames WEB_BUILD_BEFORE WEB_BUILD_AFTER [TURNS [battle]]
#        bench/web/run.sh --warm WEB_BUILD_BEFORE WEB_BUILD_AFTER [TURNS [SESSION_SECONDS]]
#        bench/web/run.sh --stall WEB_BUILD_BEFORE WEB_BUILD_AFTER
#        bench/web/run.sh --pictures WEB_BUILD_BEFORE WEB_BUILD_AFTER [TURNS [software|gpu]]
#        bench/web/run.sh --sound WEB_BUILD_BEFORE WEB_BUILD_AFTER [TURNS [SECONDS]]
# The second form measures two builds' downloads and slow phone's starts in one run, taking turns, and gives the
# ratios of after to before; the third, their frames alone on the slow phone, in turns (two of each by default; with
# `battle`, only the busiest battle's, leaving out a new player's game); the fourth, their second starts alone on the
# slow phone, in turns (seven of each by default; with SESSION_SECONDS, each after a first session of play that long
# on the slow phone's processor, after which the browser may have kept the program's compiled code); the fifth, when
# the rest of the program comes on a first start there, and how long a call that needs it sooner waits; the sixth, how
# long the pictures of a new player's consent screen (a first start) and of a returning player's battle (a second
# start) take to all come from the page's rasteriser on the slow phone, composited in software and on the GPU, in
# turns (one of each by default); the seventh, the sound's share of the page's thread while a new player's first battle
# plays with its music on the slow phone, its output at 48 kHz, in turns (three of each by default, of ten seconds
# each, see sound.js). The browser is driven with the puppeteer-core that NODE_PATH names, or else the one
# in the after build's browser-test folder.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
servers=()
trap 'for each in "${servers[@]}"; do kill "$each" 2>/dev/null; done; rm -rf "$work"' EXIT

# The game thread's time a frame on a phone's screen (412x915, pixel ratio 2.6), at full speed and 4x slower.
phone_figures() {
    python3 -c "
import json, sys
web = json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])
print('On a phone (412x915, pixel ratio 2.6), the game thread per drawn frame, in ms:')
for slowdown, f in web['phone'].items():
    print('  CPU %s: busiest battle p50 %.1f, p95 %.1f, longest %.1f; the start %.0f;' % (slowdown,
          f['drawnFrameP50Ms'], f['drawnFrameP95Ms'], f['drawnFrameLongestMs'], f['startMs']))
    print('    the busiest battle with every picture in (%d frames, %d asking for a new one) p50 %.1f, p95 %.1f, longest %.1f;'
          % (f['steadyFrames'], f['steadyIncompleteFrames'], f['steadyFrameP50Ms'], f['steadyFrameP95Ms'],
             f['steadyFrameLongestMs']))
    print('    from the first frame of play (%d frames) p50 %.1f, p95 %.1f, longest %.1f;' % (f['playFrames'],
          f['playFrameP50Ms'], f['playFrameP95Ms'], f['playFrameLongestMs']))
    print('    the chest screen: its first frame %.1f, the longest of its first second %.1f' % (
          f['chestFirstFrameMs'], f['chestFrameLongestMs']))
    print('    the page\'s longest task (frames and all between them): from the first frame of play %.1f, on the chest screen %.1f' % (
          f.get('playLongestTaskMs', 0), f.get('chestLongestTaskMs', 0)))" "$1"
}

# Each file as it lies and as the build compressed it, and what is downloaded before the first frame of play: what
# that frame waits for, and the picture worker's script, which the page fetches as the game starts.
download_figures() {
    local site=$1 file bytes gzipped brotli
    local first=" islekeep.js islekeep.wasm islekeep.data islekeep.data.json picture-worker.js "
    local total=0 packed=0 squeezed=0 first_total=0 first_packed=0 first_squeezed=0
    # The rest of the program is named by its content.
    local rest
    rest=$(cd "$site" && echo islekeep.deferred.*.wasm)
    echo "The download (gzip and Brotli as the build writes them beside each file):"
    for file in index.html islekeep.js islekeep.wasm $rest islekeep.data islekeep.data.json \
        islekeep-art.data islekeep-art.data.json islekeep-effects.data islekeep-effects.data.json islekeep-music.data islekeep-music.data.json manifest.webmanifest service-worker.js picture-worker.js icon.svg logo.svg icon-192.png icon-512.png; do
        [[ -f $site/$file ]] || continue
        bytes=$(stat -c %s "$site/$file")
        gzipped=$bytes brotli=$bytes
        [[ -f $site/$file.gz ]] && gzipped=$(stat -c %s "$site/$file.gz")
        [[ -f $site/$file.br ]] && brotli=$(stat -c %s "$site/$file.br")
        printf '  %-26s %10d bytes, %10d gzipped, %10d Brotli\n' "$file" "$bytes" "$gzipped" "$brotli"
        total=$((total + bytes)) packed=$((packed + gzipped)) squeezed=$((squeezed + brotli))
        if [[ $first == *" $file "* || $file == index.html || $file == logo.svg ]]; then
            first_total=$((first_total + bytes)) first_packed=$((first_packed + gzipped))
            first_squeezed=$((first_squeezed + brotli))
        fi
    done
    printf '  %-26s %10d bytes, %10d gzipped, %10d Brotli\n' all "$total" "$packed" "$squeezed"
    printf '  %-26s %10d bytes, %10d gzipped, %10d Brotli\n' "before the first frame" "$first_total" \
        "$first_packed" "$first_squeezed"
}

# A server that compresses with gzip only, as the phone figures assume; sets port.
serve() {
    local log=$work/server-${#servers[@]}
    "$here/../../scripts/web-serve" "$1" --port 0 --encodings gzip >"$log" 2>&1 &
    servers+=($!)
    port=
    for _ in $(seq 100); do
        port=$(grep -o 'port [0-9]*' "$log" | grep -o '[0-9]*$' || true)
        [[ -n $port ]] && return
        sleep 0.1
    done
    echo "the local web server did not start" >&2
    exit 1
}

# Serves the two builds, before and after, at before_url and after_url.
serve_both() {
    serve "$before"
    before_url=http://127.0.0.1:$port/
    serve "$after"
    after_url=http://127.0.0.1:$port/
}

if [[ ${1-} == --frames ]]; then
    before=$2 after=$3
    serve_both
    CHROMIUM=${CHROMIUM:-$(command -v chromium)} NODE_PATH=${NODE_PATH:-$after/browser-test/node_modules} \
        node "$here/run.js" --frames "$before_url" "$after_url" "${4:-2}" ${5:+"$5"} | tee "$work/frames.json"
    python3 -c "
import json, sys
frames = json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])
keys = ('drawnFrameP50Ms', 'drawnFrameP95Ms', 'drawnFrameLongestMs', 'steadyFrameP50Ms', 'steadyFrameP95Ms',
        'steadyFrameLongestMs', 'steadyIncompleteFrames', 'playFrameP50Ms', 'playFrameP95Ms',
        'playFrameLongestMs', 'playLongestTaskMs', 'chestFirstFrameMs', 'chestFrameLongestMs', 'chestLongestTaskMs')
print('On a slow phone (4x, 412x915, pixel ratio 2.6), in ms, each turn:')
for name in ('before', 'after'):
    print('  ' + name)
    for key in keys:
        print('    %-22s %s' % (key, ', '.join('%.1f' % turn.get(key, 0) for turn in frames[name])))
print('After to before, summed over the turns:')
for key in keys:
    before, after = (sum(turn.get(key, 0) for turn in frames[name]) for name in ('before', 'after'))
    print('    %-22s %.3f' % (key, after / before if before else float('nan')))" "$work/frames.json"
    exit
fi

if [[ ${1-} == --sound ]]; then
    before=$2 after=$3
    serve_both
    CHROMIUM=${CHROMIUM:-$(command -v chromium)} NODE_PATH=${NODE_PATH:-$after/browser-test/node_modules} \
        node "$here/sound.js" "$before_url" "$after_url" "${4:-3}" "${5:-10}" | tee "$work/sound.json"
    python3 -c "
import json, sys
sound = json.loads(open(sys.argv[1]).read())
print('The sound\'s share of the page\'s thread on a slow phone (4x), each turn, and its calls\' p50 and p90 in ms:')
for name in ('before', 'after'):
    print('  %-6s %s' % (name, ', '.join('%.1f%% (%.1f, %.1f)' % (100 * t['soundShare'], t['soundCallP50Ms'],
                                                             t['soundCallP90Ms']) for t in sound[name])))
median = sound['soundShareMedian']
print('After to before, of the medians: %.3f' % median['afterToBefore'])" "$work/sound.json"
    exit
fi

if [[ ${1-} == --warm ]]; then
    before=$2 after=$3
    serve_both
    CHROMIUM=${CHROMIUM:-$(command -v chromium)} NODE_PATH=${NODE_PATH:-$after/browser-test/node_modules} \
        node "$here/run.js" --warm "$before_url" "$after_url" "${4:-7}" "${5:-0}" | tee "$work/warm.json"
    python3 -c "
import json, sys
warm = json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])
median = lambda values: sorted(values)[len(values) // 2]
print('Second starts on a slow phone, in s, each turn (to the first frame of play; from the program\'s start to it)%s:'
      % (', each after a first session of play of %d s' % warm['session'] if warm.get('session') else ''))
figures = {}
for name in ('before', 'after'):
    play = [turn['play'] for turn in warm[name]]
    own = [turn['play'] - turn['started'] for turn in warm[name]]
    figures[name] = (median(play), median(own))
    print('  %-6s %s; %s' % (name, ', '.join('%.2f' % each for each in play), ', '.join('%.2f' % each for each in own)))
    print('         median %.2f; %.2f' % figures[name])
print('After to before, the medians: to the first frame of play %.3f, from the program\'s start %.3f' % tuple(
      a / b for a, b in zip(figures['after'], figures['before'])))
print('The program\'s compiled code kept by the browser between two starts (one start each, recorded apart):')
for name in ('before', 'after'):
    kept = warm['codeCache'][name]
    print('  %-6s the first page left %s; the second start took %d bytes%s' % (name,
          '%d copies, the last %d bytes' % (len(kept['firstPageKeptBytes']), kept['firstPageKeptBytes'][-1])
          if kept['firstPageKeptBytes'] else 'none', kept['secondStartTookBytes'],
          ', refused %d' % kept['secondStartRefused'] if kept['secondStartRefused'] else ''))" "$work/warm.json"
    exit
fi

if [[ ${1-} == --stall ]]; then
    before=$2 after=$3
    # Only a program in two files has a rest to wait for.
    for site in "$before" "$after"; do
        if ! compgen -G "$site/islekeep.deferred.*.wasm" >/dev/null; then
            echo "$site has no rest of the program (its program is one file), so nothing there waits for it:" \
                "--stall compares two builds whose program is in two" >&2
            exit 1
        fi
    done
    serve_both
    CHROMIUM=${CHROMIUM:-$(command -v chromium)} NODE_PATH=${NODE_PATH:-$after/browser-test/node_modules} \
        node "$here/run.js" --stall "$before_url" "$after_url" | tee "$work/stall.json"
    python3 -c "
import json, sys
rest = json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])
print('On a first start on the slow phone, the first frame of play and, in seconds from it, the rest of the program:')
for name in ('before', 'after'):
    each = rest[name]
    print('  %s: first frame of play at %s s; the rest downloaded from %s to %s; a call that needs it before then held %s ms' % (name,
          ', '.join('%.1f' % turn['play'] for turn in each['comes']),
          ', '.join('%.1f' % turn['downloadFrom'] for turn in each['comes']),
          ', '.join('%.1f' % turn['downloadTo'] for turn in each['comes']),
          ', '.join('%.0f' % ms for ms in each['heldMs'])))" "$work/stall.json"
    exit
fi

if [[ ${1-} == --pictures ]]; then
    before=$2 after=$3
    serve_both
    CHROMIUM=${CHROMIUM:-$(command -v chromium)} NODE_PATH=${NODE_PATH:-$after/browser-test/node_modules} \
        node "$here/run.js" --pictures "$before_url" "$after_url" "${4:-1}" ${5:+"$5"} | tee "$work/pictures.json"
    python3 -c "
import json, sys
pictures = json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])
print('On the slow phone (4x), the pictures from the first asked for to the last come, each turn:')
for key, sites in pictures.items():
    print('  ' + key)
    for name in ('before', 'after'):
        for turn in sites[name]:
            print('    %-6s %3d asked, %d failed: all in %5.1f s (half %5.1f, nine tenths %5.1f) over %4d frames; asked from %5.1f s;'
                  ' the rasteriser\'s longest task %3.0f ms, the page\'s %4.0f ms (%d long tasks); load %.1f' % (
                  name, turn['asked'], turn['failed'], turn['waitS'], turn['halfInS'], turn['ninetyInS'], turn['frames'],
                  turn['firstAskedS'], turn['rasteriserLongestTaskMs'], turn['longestTaskMs'], turn['longTasks'],
                  turn['load']))
    waits = [sum(turn['waitS'] for turn in sites[name]) for name in ('before', 'after')]
    print('    after to before, all in, summed over the turns: %.3f' % (waits[1] / waits[0] if waits[0] else float('nan')))" \
        "$work/pictures.json"
    exit
fi

if [[ ${1-} == --starts ]]; then
    before=$2 after=$3
    echo "Before ($before):"
    download_figures "$before" | tee "$work/before"
    echo "After ($after):"
    download_figures "$after" | tee "$work/after"
    serve_both
    CHROMIUM=${CHROMIUM:-$(command -v chromium)} NODE_PATH=${NODE_PATH:-$after/browser-test/node_modules} \
        node "$here/run.js" --starts "$before_url" "$after_url" | tee "$work/starts.json"
    python3 -c "
import json, sys
starts = json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])
first = lambda path: [int(word) for word in open(path).read().splitlines()[-1].split()[4:10:2]]
before, after = first(sys.argv[2]), first(sys.argv[3])
print('Before the first frame, after to before: %.3f raw, %.3f gzipped, %.3f Brotli' %
      tuple(a / b for a, b in zip(after, before)))
for name in ('before', 'after'):
    each = starts[name]
    print('  %s: first start %.1f s (median of %s; the program started at %s s), second start %.2f s (median of %s)'
          % (name, each['phoneColdStartMedianSeconds'], ', '.join('%.1f' % s for s in each['phoneColdStartSeconds']),
             ', '.join('%.1f' % s for s in each['phoneColdProgramStartSeconds']), each['phoneWarmStartSeconds'],
             ', '.join('%.2f' % s for s in each['phoneWarmStartsSeconds'])))
    for file, (start, end) in sorted(each['cold'][1]['files'].items(), key=lambda item: item[1][1]):
        print('      %-28s %5.1f to %5.1f s' % (file, start, end))
    print('    the busiest battle at 4x, game thread per drawn frame p50 / p95: %s ms' %
          ', '.join('%.1f / %.1f' % tuple(pair) for pair in each['battle']))
ratio = lambda key: sum(pair[key] for pair in starts['after']['battle']) / sum(
    pair[key] for pair in starts['before']['battle'])
print('On the slow phone, after to before: first start %.3f, second start %.3f; the battle p50 %.3f, p95 %.3f' % (
      starts['after']['phoneColdStartMedianSeconds'] / starts['before']['phoneColdStartMedianSeconds'],
      starts['after']['phoneWarmStartSeconds'] / starts['before']['phoneWarmStartSeconds'], ratio(0), ratio(1)))" \
        "$work/starts.json" "$work/before" "$work/after"
    exit
fi

desktop=$1
site=$2
download_figures "$site"
serve "$site"

echo "The desktop's busiest battle, undrawn:"
"$desktop/benchmarks" --benchmark_filter='^BusiestBattle/' --benchmark_format=json >"$work/desktop.json"
desktop_us=$(python3 -c "import json,sys; b=json.load(open(sys.argv[1]))['benchmarks'][0]; print(b['real_time'])" \
    "$work/desktop.json")
echo "  $desktop_us microseconds a frame"

echo "In the browser:"
CHROMIUM=${CHROMIUM:-$(command -v chromium)} NODE_PATH=$site/browser-test/node_modules \
    node "$here/run.js" "http://127.0.0.1:$port/" | tee "$work/web.json"
python3 -c "
import json, sys
web = json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])
print('  the undrawn busiest battle takes %.2f times as long a frame as on the desktop' %
      (web['undrawnFrameMicroseconds'] / float(sys.argv[2])))
print('  on a slow phone (4x slower processor, 1.6 Mbit/s, 150 ms, gzip): first start %.1f s (median of %s),'
      ' second start from the service worker %.1f s' % (web['phoneColdStartMedianSeconds'],
      ', '.join('%.1f' % each for each in web['phoneColdStartSeconds']), web['phoneWarmStartSeconds']))
print('  of which the program took to download, compile and unpack: %s s at the first start, %.1f s at the second'
      % (', '.join('%.1f' % each for each in web['phoneColdProgramStartSeconds']),
         web['phoneWarmProgramStartSeconds']))
kept = web['phoneWarmStartCodeCache']
print('  the program\'s compiled code kept by the browser for the second start (a start recorded apart): the first'
      ' page left %s; the second start took %d bytes' % ('%d copies, the last %d bytes' % (
      len(kept['firstPageKeptBytes']), kept['firstPageKeptBytes'][-1]) if kept['firstPageKeptBytes'] else 'none',
      kept['secondStartTookBytes']))" \
    "$work/web.json" "$desktop_us"
phone_figures "$work/web.json"
