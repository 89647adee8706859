// Records where the page's time goes while bench.html measures, on a phone's screen with the processor slowed, and
// prints the functions that took the most of it: over the whole recording, and in its longest busy stretches (between
// the moments the page sat idle), which are the long frames and tasks. The names are there in a build configured
// with ISLEKEEP_WEB_BENCH_NAMES=ON.
// Usage: node profile.js URL_OF_SITE QUERY SLOWDOWN [STRETCHES] [PROFILE_FILE], with puppeteer-core on NODE_PATH and
// CHROMIUM set; QUERY is what bench.html takes (drawn, play), or `warm` for the game's own page started a second time,
// from the service worker, on a slow phone's network, recorded from the navigation to three seconds after its first
// frame of play (for the names, link the game with --profiling-funcs, as ISLEKEEP_WEB_BENCH_NAMES does the
// benchmark). PROFILE_FILE keeps the profile for DevTools, and `node profile.js --report PROFILE_FILE [QUERY]` reports
// on a kept one again.
// With GPU_COMPOSITING=1 the page is composited on the software GPU as a phone's is on its own: headless Chromium
// otherwise composites in software and reads the whole canvas back at every frame, which makes each frame's task
// 30 to 140 ms longer at 4x and hides what the game itself takes.
const {readFileSync, rmSync, writeFileSync} = require('node:fs');
const path = require('node:path');

const [site, query, slowdown, stretchCount = '3', keep] = process.argv.slice(2);

async function record() {
  // Only a recording needs the browser.
  const {launch} = require('./chromium');
  const {browser, profile: profileFolder} = await launch('islekeep-profile-');
  try {
    const page = await browser.newPage();
    await page.emulateTimezone('Asia/Shanghai');
    if (query === 'warm') return await recordWarmStart(page);
    await page.setViewport({width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true});
    const session = await page.target().createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', {rate: Number(slowdown)});
    await session.send('Profiler.enable');
    await session.send('Profiler.setSamplingInterval', {interval: 500});
    await session.send('Profiler.start');
    await page.goto(`${site}bench.html?${query}`);
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.benchResults, {timeout: 900000,
                                                                                              polling: 1000});
    const {profile} = await session.send('Profiler.stop');
    console.log(JSON.stringify(await page.evaluate(() => Module.benchResults)));
    return profile;
  } finally {
    await browser.close();
    rmSync(profileFolder, {recursive: true, force: true});
  }
}

// Seconds from navigation to the program's start and to the first drawn frame that shows the buy button with its
// price, with the page's long tasks until `after` seconds past that frame.
function startFigures(after) {
  return new Promise((resolve) => {
    let started = 0;
    const look = () => {
      if (typeof Module !== 'undefined' && Module.calledRun && Module._islekeep_locate) {
        started = started || performance.now() / 1000;
        const top = stackSave();
        // The stash panel has started once its buy button shows a price, or on an event island its timer; until
        // then it stands unplaced under the logo.
        const price = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('BuySize/Buy/Price/Cost'))));
        const timer = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('BuySize/Buy/Timer'))));
        stackRestore(top);
        if (price.some((each) => each.text) || timer.length > 0) {
          const play = performance.now() / 1000;
          // When the rest of the program came, and when it was joined, in ms from navigation.
          const restTimes = () => {
            const entry = performance.getEntriesByType('resource').find((each) => /deferred/.test(each.name));
            return {fetched: entry ? [Math.round(entry.startTime), Math.round(entry.responseEnd)] : null,
                    arrival: typeof Module.deferredCodeArrival === 'undefined' ? 'one file' : Module.deferredCodeArrival};
          };
          const atPlay = restTimes();
          return setTimeout(() => resolve({started, play, longTasks: window.profileLongTasks, restAtPlay: atPlay,
                                           rest: restTimes()}), after * 1000);
        }
      }
      requestAnimationFrame(look);
    };
    look();
  });
}

// The game's page started once at full speed until the service worker keeps it, then again as a slow phone gets it.
async function recordWarmStart(page) {
  await page.goto(`${site}index.html`);
  await page.evaluate(startFigures, 0);
  await page.evaluate(() => new Promise((resolve) => {
    const look = () => (navigator.serviceWorker.controller ? resolve() : setTimeout(look, 100));
    Module.registerWorker && Module.registerWorker();
    navigator.serviceWorker.ready.then(look);
  }));
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  const session = await page.target().createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions',
                     {offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750});
  await session.send('Emulation.setCPUThrottlingRate', {rate: Number(slowdown)});
  await page.evaluateOnNewDocument(() => {
    window.profileLongTasks = [];
    new PerformanceObserver((list) => {
      for (const task of list.getEntries()) window.profileLongTasks.push([task.startTime, task.duration]);
    }).observe({type: 'longtask', buffered: true});
  });
  await session.send('Profiler.enable');
  await session.send('Profiler.setSamplingInterval', {interval: 500});
  await session.send('Profiler.start');
  await page.goto(`${site}index.html`);
  const figures = await page.evaluate(startFigures, 3);
  const {profile} = await session.send('Profiler.stop');
  const afterPlay = figures.longTasks.filter(([start, length]) => start + length > figures.play * 1000);
  console.log(JSON.stringify({programStartedSeconds: figures.started, firstFrameOfPlaySeconds: figures.play,
                              longTasks: figures.longTasks.map(([start, length]) => [Math.round(start),
                                                                                     Math.round(length)]),
                              longestTaskFromPlayMs: Math.max(0, ...afterPlay.map(([, length]) => length)),
                              restAtPlay: figures.restAtPlay, rest: figures.rest}));
  return profile;
}

// The samples' functions and their callers, each sample's time, and what the top of a list of totals says.
function report(profile, what) {
  const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
  const caller = new Map();
  for (const node of profile.nodes) for (const child of node.children || []) caller.set(child, node.id);
  const name = (node) => node.callFrame.functionName || `(${path.basename(node.callFrame.url)})`;
  const at = [];
  let time = profile.startTime;
  for (const delta of profile.timeDeltas) at.push(time += delta);
  const lasting = (i) => (i + 1 < at.length ? at[i + 1] - at[i] : 0) / 1000;

  const totals = (samples) => {
    const own = new Map();
    const within = new Map();
    let busy = 0;
    for (const i of samples) {
      const ms = lasting(i);
      busy += ms;
      const top = nodes.get(profile.samples[i]);
      own.set(name(top), (own.get(name(top)) || 0) + ms);
      const seen = new Set();
      for (let id = top.id; id !== undefined; id = caller.get(id)) {
        const each = name(nodes.get(id));
        if (!seen.has(each)) within.set(each, (within.get(each) || 0) + ms);
        seen.add(each);
      }
    }
    const list = (map, count) => [...map].sort((a, b) => b[1] - a[1]).slice(0, count)
        .map(([each, ms]) => `    ${ms.toFixed(1).padStart(8)} ms ${(100 * ms / busy).toFixed(1).padStart(5)}%  ${each.slice(0, 160)}`)
        .join('\n');
    return `  busy ${busy.toFixed(0)} ms\n  on their own:\n${list(own, 20)}\n  with what they call:\n${list(within, 40)}`;
  };

  const busy = [];
  const stretches = [];
  let stretch = null;
  profile.samples.forEach((id, i) => {
    if (name(nodes.get(id)) === '(idle)') {
      if (stretch) stretches.push(stretch);
      stretch = null;
      return;
    }
    busy.push(i);
    if (!stretch) stretch = {start: at[i], samples: []};
    stretch.samples.push(i);
    stretch.end = at[i] + lasting(i) * 1000;
  });
  if (stretch) stretches.push(stretch);
  console.log(`The whole recording:\n${totals(busy)}`);
  // In the order they came, each busy stretch of 20 ms or more, with the heaviest path down its calls as far as a
  // call holds a third of it: where the time to the first frame of play goes.
  console.log('\nThe busy stretches of 20 ms or more, in order (ms from the start of the recording):');
  for (const each of stretches.filter((one) => one.end - one.start >= 20000)) {
    const within = new Map();
    for (const i of each.samples)
      for (let id = profile.samples[i]; id !== undefined; id = caller.get(id))
        within.set(id, (within.get(id) || 0) + lasting(i));
    const length = (each.end - each.start) / 1000;
    const heaviest = [];
    for (let node = profile.nodes[0]; node;) {
      const next = (node.children || []).filter((id) => within.has(id)).sort((a, b) => within.get(b) - within.get(a))[0];
      if (next === undefined || within.get(next) < length / 3) break;
      node = nodes.get(next);
      heaviest.push(`${name(node).slice(0, 50)} ${within.get(next).toFixed(0)}`);
    }
    console.log(`  ${((each.start - profile.startTime) / 1000).toFixed(0).padStart(6)} ${length.toFixed(1).padStart(7)}  ` +
                heaviest.slice(-6).join(' > '));
  }
  frames(profile, what, nodes, caller, name, lasting);
}

// The benchmark's frames, each the run of samples inside its frame function (a collection of garbage that interrupts
// one counts in it), and what the slowest twentieth of them do that the middle fifth do not: the functions' mean
// time per frame in each, how many samples each kind of frame has, and its longest gap between two samples (a frame
// whose thread was held up stands still there, wherever it was). With `drawn`, only the last frames count, those the
// benchmark draws with every picture in (as many as its steady stretch has).
function frames(profile, what, nodes, caller, name, lasting) {
  const kSteadyFrames = 400;  // WebBench.cpp's steady stretch
  const frameFunction = /::(Page|Play)Frame\(\)$/;
  const list = [];
  let open = null;
  profile.samples.forEach((id, i) => {
    const stack = [];
    for (let each = id; each !== undefined; each = caller.get(each)) stack.push(name(nodes.get(each)));
    const inFrame = stack.findIndex((each) => frameFunction.test(each));
    if (inFrame < 0 && !(open && stack[0] === '(garbage collector)')) {
      if (open) list.push(open);
      open = null;
      return;
    }
    if (!open) open = {ms: 0, samples: 0, longestGap: 0, collecting: 0, within: new Map()};
    const ms = lasting(i);
    open.ms += ms;
    open.samples += 1;
    open.longestGap = Math.max(open.longestGap, ms);
    if (stack[0] === '(garbage collector)') open.collecting += ms;
    for (const each of new Set(inFrame < 0 ? stack.slice(0, 1) : stack.slice(0, inFrame)))
      open.within.set(each, (open.within.get(each) || 0) + ms);
  });
  if (open) list.push(open);
  if (what === 'drawn') list.splice(0, Math.max(0, list.length - kSteadyFrames));
  if (list.length < 40) return;
  list.sort((a, b) => a.ms - b.ms);
  const middle = list.slice(Math.floor(list.length * 0.4), Math.floor(list.length * 0.6));
  const slowest = list.slice(Math.floor(list.length * 0.95));
  const mean = (group, of) => group.reduce((sum, each) => sum + of(each), 0) / group.length;
  const within = (group) => {
    const sums = new Map();
    for (const each of group)
      for (const [called, ms] of each.within) sums.set(called, (sums.get(called) || 0) + ms / group.length);
    return sums;
  };
  const [usual, slow] = [within(middle), within(slowest)];
  const differences = [...new Set([...usual.keys(), ...slow.keys()])]
      .map((each) => [each, usual.get(each) || 0, slow.get(each) || 0])
      .sort((a, b) => (b[2] - b[1]) - (a[2] - a[1]));
  const kind = (label, group) => `  ${label.padEnd(16)} ${mean(group, (each) => each.ms).toFixed(1).padStart(6)} ms, ` +
      `${mean(group, (each) => each.samples).toFixed(1)} samples, the longest gap between two ` +
      `${mean(group, (each) => each.longestGap).toFixed(1)} ms, collecting garbage ` +
      `${mean(group, (each) => each.collecting).toFixed(2)} ms`;
  console.log(`\nThe ${list.length} frames, in the mean per frame:\n${kind('the middle fifth', middle)}\n` +
              `${kind('the slowest 5%', slowest)}\nWhat the slowest do more of (ms per frame, middle and slowest):`);
  for (const [each, a, b] of differences.slice(0, 25))
    console.log(`    ${a.toFixed(2).padStart(7)} ${b.toFixed(2).padStart(7)}  ${each.slice(0, 150)}`);
}

// A profile kept before is read again with `node profile.js --report PROFILE_FILE [QUERY]`.
if (site === '--report') {
  report(JSON.parse(readFileSync(query, 'utf8')), slowdown);
  process.exit(0);
}

record().then((profile) => {
  if (keep) writeFileSync(keep, JSON.stringify(profile));
  report(profile, query);
  process.exit(0);
}, (error) => {
  console.error(error.message);
  process.exit(1);
});
