// The browser's figures: the time from navigation to the first frame of play, on this machine and as a slow phone
// gets it, and the busiest battle of web-bench.js, undrawn and drawn at 540x960. Prints one JSON object.
// Usage: node run.js URL_OF_SITE, with puppeteer-core on NODE_PATH and CHROMIUM set.
const {emulatePhone, launch} = require('./chromium');
const {rmSync} = require('node:fs');

let site = process.argv[2];

async function withPage(body) {
  const {browser, profile} = await launch('islekeep-bench-');
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => console.error(`exception: ${error.message}`));
    await page.emulateTimezone('Asia/Shanghai');
    await page.setViewport({width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
    return await body(page);
  } finally {
    await browser.close();
    rmSync(profile, {recursive: true, force: true});
  }
}

// Seconds from the start of navigation to the first drawn frame that shows the buy button with its price.
async function firstFrameOfPlay(page) {
  await page.goto(site + 'index.html');
  return page.evaluate(() => new Promise((resolve) => {
    const look = () => {
      if (typeof Module !== 'undefined' && Module.calledRun && Module._islekeep_locate) {
        const top = stackSave();
        // The stash panel has started once its buy button shows a price, or on an event island its timer; until
        // then it stands unplaced under the logo.
        const price = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('BuySize/Buy/Price/Cost'))));
        const timer = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('BuySize/Buy/Timer'))));
        // A logo that still covers the screen whole hides the battle under it.
        const logo = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('Splash/Logo'))));
        stackRestore(top);
        if ((price.some((each) => each.text) || timer.length > 0) && !logo.some((each) => each.alpha >= 1)) return resolve(performance.now() / 1000);
      }
      requestAnimationFrame(look);
    };
    look();
  }));
}

// A phone's screen, 412x915 at a pixel ratio of 2.6, with the processor `slowdown` times slower: the busiest battle
// drawn, and a new player's game drawn from its first frame to its first chest (bench.html?play).
function onAPhoneMeasure(slowdown, query) {
  return withPage(async (page) => {
    await page.setViewport({width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true});
    const session = await page.target().createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
    // The page's long tasks, the game's frames and whatever the browser does between them alike.
    await page.evaluateOnNewDocument(() => {
      window.benchLongTasks = [];
      new PerformanceObserver((list) => {
        for (const task of list.getEntries()) window.benchLongTasks.push([task.startTime, task.duration]);
      }).observe({type: 'longtask', buffered: true});
    });
    await page.goto(site + 'bench.html?' + query);
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.benchResults, {timeout: 900000,
                                                                                              polling: 1000});
    const results = await page.evaluate(() => Module.benchResults);
    if (results.error) throw new Error(`bench.html?${query}: ${results.error}`);
    if (results.playStartPageMs !== undefined) {
      // The page's longest task while its frames are measured: from the first frame of play on, and on the chest's
      // screen, leaving out the battle played on undrawn in between.
      const tasks = await page.evaluate(() => window.benchLongTasks);
      const longest = (from, to) => Math.max(0, ...tasks.filter(([start, length]) => start + length > from &&
                                                                  start < to).map(([, length]) => length));
      results.playLongestTaskMs = longest(results.playStartPageMs, results.playEndPageMs);
      results.chestLongestTaskMs = longest(results.chestStartPageMs, Infinity);
    }
    return results;
  });
}

// With `battleOnly`, the new player's game is left out.
async function onAPhone(slowdown, battleOnly = false) {
  const measure = (query) => onAPhoneMeasure(slowdown, query);
  const battle = await measure('drawn');
  return {drawnFrameP50Ms: battle.drawnFrameP50Ms, drawnFrameP95Ms: battle.drawnFrameP95Ms,
          drawnFrameLongestMs: battle.drawnFrameLongestMs, steadyFrameP50Ms: battle.steadyFrameP50Ms,
          steadyFrameP95Ms: battle.steadyFrameP95Ms, steadyFrameLongestMs: battle.steadyFrameLongestMs,
          steadyFrames: battle.steadyFrames, steadyIncompleteFrames: battle.steadyIncompleteFrames,
          ...(battleOnly ? {} : await measure('play'))};
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Seconds from navigation to the program's start (everything downloaded, compiled and unpacked) and to the first
// frame of play, on the phone.
async function phoneStart(page) {
  await page.goto(site + 'index.html');
  return page.evaluate(() => new Promise((resolve) => {
    let started = 0;
    const look = () => {
      if (typeof Module !== 'undefined' && Module.calledRun && Module._islekeep_locate) {
        started = started || performance.now() / 1000;
        const top = stackSave();
        // The stash panel has started once its buy button shows a price, or on an event island its timer; until
        // then it stands unplaced under the logo.
        const price = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('BuySize/Buy/Price/Cost'))));
        const timer = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('BuySize/Buy/Timer'))));
        // A logo that still covers the screen whole hides the battle under it.
        const logo = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('Splash/Logo'))));
        stackRestore(top);
        if ((price.some((each) => each.text) || timer.length > 0) && !logo.some((each) => each.alpha >= 1)) {
          // When each file began and ended coming, in seconds from navigation, for where the time went.
          const files = {};
          for (const entry of performance.getEntriesByType('resource')) {
            const name = entry.name.replace(/^.*\//, '');
            if (/^islekeep/.test(name)) files[name] = [entry.startTime / 1000, entry.responseEnd / 1000];
          }
          return resolve({started, play: performance.now() / 1000, files});
        }
      }
      requestAnimationFrame(look);
    };
    look();
  }));
}

// A first start on the phone: nothing in the browser's cache, and past the service worker, whose own downloads the
// emulation would not slow.
async function phoneColdStart(page) {
  const session = await emulatePhone(page);
  await session.send('Network.setCacheDisabled', {cacheDisabled: true});
  await session.send('Network.setBypassServiceWorker', {bypass: true});
  return phoneStart(page);
}

// A first start, unslowed, until the service worker keeps every file.
async function firstStartKeptByTheWorker(page) {
  await firstFrameOfPlay(page);
  await page.evaluate(() => new Promise((resolve) => {
    const look = () => (navigator.serviceWorker.controller ? resolve() : setTimeout(look, 100));
    Module.registerWorker && Module.registerWorker();
    navigator.serviceWorker.ready.then(look);
  }));
}

// A first session of play on the slow phone's processor, `seconds` long, between a first start and the second: every
// second and a half a tap on the buy button, or else on whatever a tap would press now, in turn, so that the game
// runs what a player's first minutes run and the browser optimises it as it would there.
async function playFor(page, seconds) {
  const session = await page.target().createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', {rate: 4});
  const end = Date.now() + seconds * 1000;
  for (let tap = 0; Date.now() < end; ++tap) {
    const point = await page.evaluate((tap) => {
      const top = stackSave();
      const ask = (exported, argument) => JSON.parse(UTF8ToString(argument === undefined ? Module[exported]()
        : Module[exported](allocateUTF8OnStack(argument))) || '[]');
      const buy = ask('_islekeep_locate', 'BuySize/Buy');
      const tappable = ask('_islekeep_tappables');
      stackRestore(top);
      const chosen = buy.length ? buy[0] : tappable[tap % Math.max(1, tappable.length)];
      if (!chosen) return null;
      const canvas = document.getElementById('canvas').getBoundingClientRect();
      return {x: canvas.left + chosen.x * canvas.width, y: canvas.top + chosen.y * canvas.height};
    }, tap);
    if (point) await page.touchscreen.tap(point.x, point.y);
    await new Promise((resolve) => setTimeout(resolve, 1500));
  }
  await session.send('Emulation.setCPUThrottlingRate', {rate: 1});
}

// A second start on the phone: the first one unslowed until the service worker keeps every file, then, after a first
// session of play `session` seconds long (none by default), again, slowed, from what the worker keeps.
async function phoneWarmStart(page, session = 0) {
  await firstStartKeptByTheWorker(page);
  if (session > 0) await playFor(page, session);
  await emulatePhone(page);
  return phoneStart(page);
}

// Whether the browser kept the program's compiled code between two starts, as its own recording says: the bytes of
// each copy that the first page's compiled program left in the browser's code cache, and those that the second start
// took from it (0 where it compiled the program afresh). A start of its own, apart from the timed ones, since the
// recording slows the page.
async function warmStartCodeCache(page, session = 0) {
  const recorded = async (body) => {
    await page.tracing.start({categories: ['disabled-by-default-devtools.timeline']});
    await body();
    const {traceEvents} = JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8'));
    return (name) => traceEvents.filter((event) => event.name === name);
  };
  const bytes = (key) => (event) => Number(event.args && (event.args[key] || event.args.data && event.args.data[key]) ||
                                          0);
  const first = await recorded(async () => {
    await firstStartKeptByTheWorker(page);
    if (session > 0) await playFor(page, session);
  });
  const second = await recorded(async () => {
    await emulatePhone(page);
    await phoneStart(page);
  });
  return {
    firstPageKeptBytes: first('v8.wasm.cachedModule').sort((a, b) => a.ts - b.ts).map(bytes('producedCacheSize')),
    secondStartTookBytes: second('v8.wasm.moduleCacheHit').map(bytes('consumedCacheSize')).reduce((a, b) => a + b, 0),
    secondStartRefused: second('v8.wasm.moduleCacheInvalid').length + second('v8.wasm.moduleCacheInvalidDigest').length,
  };
}

async function phoneFigures(figures) {
  const cold = [];
  for (let run = 0; run < 3; ++run) cold.push(await withPage(phoneColdStart));
  figures.phoneColdStartSeconds = cold.map((each) => each.play);
  figures.phoneColdStartMedianSeconds = median(figures.phoneColdStartSeconds);
  figures.phoneColdProgramStartSeconds = cold.map((each) => each.started);
  const warm = await withPage(phoneWarmStart);
  figures.phoneWarmStartSeconds = warm.play;
  figures.phoneWarmProgramStartSeconds = warm.started;
  figures.phoneWarmStartCodeCache = await withPage(warmStartCodeCache);
}

// The starts and the busiest battle on a slow phone alone, of two sites in turns, so that both meet the same load
// on the machine: node run.js --starts URL_BEFORE URL_AFTER.
async function compareStarts(before, after) {
  const figures = {before: {cold: [], warm: [], battle: []}, after: {cold: [], warm: [], battle: []}};
  for (let run = 0; run < 3; ++run) {
    for (const [name, url] of [['before', before], ['after', after]]) {
      site = url;
      figures[name].cold.push(await withPage(phoneColdStart));
    }
  }
  for (let run = 0; run < 2; ++run) {
    for (const [name, url] of [['before', before], ['after', after]]) {
      site = url;
      const battle = await onAPhoneMeasure(4, 'drawn');
      figures[name].battle.push([battle.drawnFrameP50Ms, battle.drawnFrameP95Ms]);
    }
  }
  // The second starts in turns too, three of each, as they are short enough for the load to sway one.
  for (let run = 0; run < 3; ++run) {
    for (const [name, url] of [['before', before], ['after', after]]) {
      site = url;
      figures[name].warm.push(await withPage(phoneWarmStart));
    }
  }
  for (const name of ['before', 'after']) {
    const {cold, warm} = figures[name];
    figures[name].phoneColdStartSeconds = cold.map((each) => each.play);
    figures[name].phoneColdStartMedianSeconds = median(figures[name].phoneColdStartSeconds);
    figures[name].phoneColdProgramStartSeconds = cold.map((each) => each.started);
    figures[name].phoneWarmStartsSeconds = warm.map((each) => each.play);
    figures[name].phoneWarmStartSeconds = median(figures[name].phoneWarmStartsSeconds);
    figures[name].phoneWarmProgramStartSeconds = median(warm.map((each) => each.started));
  }
  console.log(JSON.stringify(figures));
}

// The second starts alone on a slow phone, of two sites in turns, TURNS of each (seven by default): each start's
// seconds to the first frame of play, and from the program's start to it, the part that the game's own start takes
// (the page's fetches from the service worker and the program's compiling come before it):
// node run.js --warm URL_BEFORE URL_AFTER [TURNS [SESSION]]. With SESSION, each second start follows a first session
// of play that many seconds long, after which the browser may have kept the program's compiled code.
async function compareWarmStarts(before, after, turns, session) {
  const figures = {before: [], after: [], session};
  for (let run = 0; run < turns; ++run) {
    for (const [name, url] of [['before', before], ['after', after]]) {
      site = url;
      const {started, play} = await withPage((page) => phoneWarmStart(page, session));
      figures[name].push({play, started});
    }
  }
  figures.codeCache = {};
  for (const [name, url] of [['before', before], ['after', after]]) {
    site = url;
    figures.codeCache[name] = await withPage((page) => warmStartCodeCache(page, session));
  }
  console.log(JSON.stringify(figures));
}

// The frames alone on a slow phone (4x), of two sites in turns: the busiest battle drawn, and a new player's game
// from its first frame of play to its first chest: node run.js --frames URL_BEFORE URL_AFTER [TURNS [battle]]; with
// `battle`, the busiest battle alone.
async function compareFrames(before, after, turns, battleOnly) {
  const figures = {before: [], after: []};
  for (let run = 0; run < turns; ++run) {
    for (const [name, url] of [['before', before], ['after', after]]) {
      site = url;
      figures[name].push(await onAPhone(4, battleOnly));
    }
  }
  console.log(JSON.stringify(figures));
}

// On a first start on the phone, the first frame of play and when the rest of the program comes (its download's start
// and end, in seconds from that frame) and, with the page's own download of it still under way (held by the server),
// how long a call that needs it holds the game while the loader that a placeholder calls downloads and compiles it
// there and then; of two sites in turns, three of each: node run.js --stall URL_BEFORE URL_AFTER.
async function restOfTheProgram(page, refused) {
  const session = await emulatePhone(page);
  await session.send('Network.setCacheDisabled', {cacheDisabled: true});
  await session.send('Network.setBypassServiceWorker', {bypass: true});
  if (refused) {
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      // Never answered: a page whose own download has failed does not try there and then.
      if (/\.deferred\.([0-9a-f]+\.)?wasm$/.test(request.url()) && request.resourceType() !== 'xhr') return;
      request.continue();
    });
  }
  const {play} = await phoneStart(page);
  if (refused) {
    return page.evaluate(() => {
      Module.loadSplitModule();
      return Module.deferredCodeArrival.heldMs;
    });
  }
  await page.waitForFunction(() => Module.deferredCodeArrival, {timeout: 120000, polling: 100});
  return page.evaluate((play) => {
    const entry = performance.getEntriesByType('resource').find((each) => /\.deferred\./.test(each.name));
    return {play, downloadFrom: entry.startTime / 1000 - play, downloadTo: entry.responseEnd / 1000 - play};
  }, play);
}

async function compareRest(before, after) {
  const figures = {before: {comes: [], heldMs: []}, after: {comes: [], heldMs: []}};
  for (let run = 0; run < 3; ++run) {
    for (const [name, url] of [['before', before], ['after', after]]) {
      site = url;
      figures[name].comes.push(await withPage((page) => restOfTheProgram(page, false)));
      figures[name].heldMs.push(await withPage((page) => restOfTheProgram(page, true)));
    }
  }
  console.log(JSON.stringify(figures));
}

// When the pictures of a screen all come from the page's rasteriser: each picture asked for and each answer, timed in
// the page as it happens, the frames drawn meanwhile and the page's long tasks. Settled once every picture asked for
// has been answered and none has been asked for in the 3 s after.
function trackPictures() {
  const tracked = window.benchPictures = {asks: [], answers: [], frames: 0, longTasks: []};
  new PerformanceObserver((list) => {
    for (const task of list.getEntries()) tracked.longTasks.push([task.startTime, task.duration]);
  }).observe({type: 'longtask', buffered: true});
  const frame = () => {
    ++tracked.frames;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  const hook = () => {
    const rasteriser = typeof Module !== 'undefined' && Module.islekeepRasteriser;
    if (!rasteriser) return setTimeout(hook, 10);
    tracked.answeredBeforeTracking = rasteriser.drawn + rasteriser.failed;
    let asked = rasteriser.asked;
    Object.defineProperty(rasteriser, 'asked', {get: () => asked, set: (value) => {
      for (let more = asked; more < value; ++more) tracked.asks.push([performance.now(), tracked.frames]);
      asked = value;
    }});
    const push = rasteriser.answers.push.bind(rasteriser.answers);
    rasteriser.answers.push = (...answers) => {
      for (const answer of answers) tracked.answers.push([performance.now(), tracked.frames, !!answer.pixels]);
      return push(...answers);
    };
  };
  hook();
}

async function picturesSettled(page, seconds = 240) {
  const end = Date.now() + seconds * 1000;
  let settledSince = 0;
  for (;;) {
    const state = await page.evaluate(() => {
      const rasteriser = typeof Module !== 'undefined' && Module.islekeepRasteriser;
      return rasteriser ? {asked: rasteriser.asked, done: rasteriser.drawn + rasteriser.failed} : {asked: 0, done: 0};
    });
    const settled = state.asked > 0 && state.done === state.asked;
    settledSince = settled ? settledSince || Date.now() : 0;
    if (settled && Date.now() - settledSince >= 3000) break;
    if (Date.now() > end) break;
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  return page.evaluate(() => {
    const tracked = window.benchPictures;
    const rasteriser = Module.islekeepRasteriser;
    const first = tracked.asks.length ? tracked.asks[0] : [0, 0];
    const last = tracked.answers.length ? tracked.answers[tracked.answers.length - 1] : first;
    const during = tracked.longTasks.filter(([start, length]) => start + length > first[0] && start < last[0]);
    return {asked: rasteriser.asked, drawn: rasteriser.drawn, failed: rasteriser.failed,
            answeredBeforeTracking: tracked.answeredBeforeTracking, firstAskedS: first[0] / 1000,
            allInS: last[0] / 1000, waitS: (last[0] - first[0]) / 1000, frames: last[1] - first[1],
            rasteriserLongestTaskMs: rasteriser.longestMs,
            longestTaskMs: Math.max(0, ...during.map(([, length]) => length)), longTasks: during.length,
            // Seconds from the first ask until half, and nine tenths, of the pictures had come.
            halfInS: tracked.answers.length ? (tracked.answers[Math.floor(tracked.answers.length / 2)][0] - first[0]) / 1000 : 0,
            ninetyInS: tracked.answers.length ? (tracked.answers[Math.floor(tracked.answers.length * 0.9)][0] - first[0]) / 1000 : 0};
  });
}

// A new player in Spain on a first start on the slow phone, whose game opens with the consent screen.
async function consentPictures(page) {
  await page.emulateTimezone('Europe/Madrid');
  await page.evaluateOnNewDocument(trackPictures);
  const session = await emulatePhone(page);
  await session.send('Network.setCacheDisabled', {cacheDisabled: true});
  await session.send('Network.setBypassServiceWorker', {bypass: true});
  await page.goto(site + 'index.html');
  return picturesSettled(page);
}

// A returning player: a first start at full speed until the service worker keeps every file and the game is saved,
// then a second start on the slow phone, back in the battle.
async function returningPictures(page) {
  await firstStartKeptByTheWorker(page);
  const saved = await page.waitForFunction(() => (Module.savesKept || 0) > 0, {timeout: 60000, polling: 200})
    .then(() => true, () => false);
  if (!saved) throw new Error('no save within 60 s of the first start');
  await page.evaluateOnNewDocument(trackPictures);
  await emulatePhone(page);
  await page.goto(site + 'index.html');
  return picturesSettled(page);
}

// Both screens' pictures on the slow phone, of two sites in turns, composited in software and on the GPU, TURNS of
// each (one by default), or only as COMPOSITING names: node run.js --pictures URL_BEFORE URL_AFTER [TURNS [COMPOSITING]].
async function comparePictures(before, after, turns, only) {
  const figures = {};
  for (const compositing of ['software', 'gpu'].filter((each) => !only || each === only)) {
    process.env.GPU_COMPOSITING = compositing === 'gpu' ? '1' : '0';
    for (const [screen, measure] of [['consent', consentPictures], ['returning', returningPictures]]) {
      const key = `${screen} ${compositing}`;
      figures[key] = {before: [], after: []};
      for (let run = 0; run < turns; ++run) {
        for (const [name, url] of [['before', before], ['after', after]]) {
          site = url;
          const load = require('node:os').loadavg()[0];
          figures[key][name].push({...(await withPage(measure)), load});
          console.error(`${key} ${name}: ${JSON.stringify(figures[key][name].at(-1))}`);
        }
      }
    }
  }
  console.log(JSON.stringify(figures));
}

async function main() {
  if (process.argv[2] === '--starts') return compareStarts(process.argv[3], process.argv[4]);
  if (process.argv[2] === '--warm') return compareWarmStarts(process.argv[3], process.argv[4], Number(process.argv[5] || 7),
                                                                  Number(process.argv[6] || 0));
  if (process.argv[2] === '--stall') return compareRest(process.argv[3], process.argv[4]);
  if (process.argv[2] === '--pictures')
    return comparePictures(process.argv[3], process.argv[4], Number(process.argv[5] || 1), process.argv[6]);
  if (process.argv[2] === '--frames') {
    return compareFrames(process.argv[3], process.argv[4], Number(process.argv[5] || 2), process.argv[6] === 'battle');
  }
  const figures = {};
  figures.firstFrameOfPlaySeconds = [];
  for (let run = 0; run < 3; ++run) figures.firstFrameOfPlaySeconds.push(await withPage(firstFrameOfPlay));
  // A second start in the same browser, from what the service worker keeps.
  figures.firstFrameOfPlayAgainSeconds = await withPage(async (page) => {
    await firstFrameOfPlay(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    return firstFrameOfPlay(page);
  });
  await phoneFigures(figures);
  Object.assign(figures, await withPage(async (page) => {
    await page.goto(site + 'bench.html');
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.benchResults, {timeout: 900000,
                                                                                              polling: 1000});
    return page.evaluate(() => Module.benchResults);
  }));
  figures.phone = {};
  for (const slowdown of [1, 4]) figures.phone[`${slowdown}x`] = await onAPhone(slowdown);
  console.log(JSON.stringify(figures));
}

main().then(() => process.exit(0), (error) => {
  console.error(error.message);
  process.exit(1);
});
