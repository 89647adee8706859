// How much of the page's thread the sound takes while a new player's first battle plays with its music, on a phone's
// screen with the processor slowed, of two sites in turns. The page's output runs on the page's thread (the build has
// no threads), in the handler of its script processor: each call of that handler is timed, and so are the page's
// long tasks, over a stretch of play that starts once the music plays.
// Usage: node sound.js URL_BEFORE URL_AFTER [TURNS [SECONDS [SLOWDOWN]]], with puppeteer-core on NODE_PATH and
// CHROMIUM set; GPU_COMPOSITING=1 composites as the other benchmarks do with it. Prints one JSON object.
const {rmSync} = require('node:fs');
const {launch} = require('./chromium');

const [before, after, turnsText = '3', secondsText = '10', slowdownText = '4'] = process.argv.slice(2);

const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}`);
    await pause(0.2);
  }
}

// Times every call of the output's handler from the moment SDL sets it, and keeps the page's long tasks.
function watch() {
  window.soundCalls = [];
  window.longTasks = [];
  new PerformanceObserver((list) => {
    for (const task of list.getEntries()) window.longTasks.push([task.startTime, task.duration]);
  }).observe({type: 'longtask', buffered: true});
  // The output of most phones runs at 48 kHz; a machine without a sound card may run its own at another rate.
  const Browsers = window.AudioContext;
  window.AudioContext = window.webkitAudioContext = class extends Browsers {
    constructor(options) {
      super({sampleRate: 48000, ...options});
    }
    createScriptProcessor(...options) {
      const node = super.createScriptProcessor(...options);
      let handler = null;
      Object.defineProperty(node, 'onaudioprocess', {
        get: () => handler,
        set: (given) => {
          handler = given;
          node.addEventListener('audioprocess', (event) => {
            const start = performance.now();
            given(event);
            window.soundCalls.push([start, performance.now() - start]);
          });
        },
      });
      return node;
    }
  };
}

async function turn(site) {
  const {browser, profile} = await launch('islekeep-sound-');
  try {
    const page = await browser.newPage();
    // Far from Europe, where the game opens on its battle rather than its consent screen.
    await page.emulateTimezone('Asia/Shanghai');
    await page.setViewport({width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true});
    await page.evaluateOnNewDocument(watch);
    await page.goto(`${site}index.html`, {waitUntil: 'load'});
    await until('the first frame of play', () => page.evaluate(() => {
      if (typeof Module === 'undefined' || !Module.calledRun || !Module._islekeep_locate) return false;
      const top = stackSave();
      const found = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('BuySize/Buy/Price/Cost'))));
      stackRestore(top);
      return found.some((each) => each.text);
    }), 120);
    // A key counts as a gesture that may start the sound, and the game has no use for this one.
    await page.keyboard.press('Shift');
    const heard = () => page.evaluate(() => {
      const audio = Module.SDL2 && Module.SDL2.audioContext;
      try {
        FS.stat('/sounds/music_isles.ogg');
      } catch (error) {
        return false;
      }
      // Where the browser plays the music, it plays once decoded; elsewhere the mixer plays it as the file comes.
      const player = Module.islekeepMusic;
      return audio && audio.state === 'running' && (!player || player.state === 'none' || !!player.source);
    });
    await until('the music', heard, 120).catch(async (error) => {
      throw new Error(`${error.message}: ${await page.evaluate(() => JSON.stringify({
        output: Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state,
        player: Module.islekeepMusic && Module.islekeepMusic.state, calls: window.soundCalls.length}))}`);
    });
    await pause(2);
    const session = await page.target().createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', {rate: Number(slowdownText)});
    const from = await page.evaluate(() => performance.now());
    await pause(Number(secondsText));
    const figures = await page.evaluate((from) => {
      const to = performance.now();
      const calls = window.soundCalls.filter(([start]) => start >= from);
      const tasks = window.longTasks.filter(([start]) => start >= from);
      const soundMs = calls.reduce((sum, [, ms]) => sum + ms, 0);
      const sorted = calls.map(([, ms]) => ms).sort((a, b) => a - b);
      return {
        seconds: (to - from) / 1000,
        soundShare: soundMs / (to - from),
        soundCalls: calls.length,
        soundCallP50Ms: sorted[Math.floor(sorted.length / 2)] || 0,
        soundCallP90Ms: sorted[Math.floor(sorted.length * 0.9)] || 0,
        // The calls of 5 ms or more, and their share of the page's thread.
        soundLongCalls: sorted.filter((ms) => ms >= 5).length,
        soundLongCallsShare: sorted.filter((ms) => ms >= 5).reduce((sum, ms) => sum + ms, 0) / (to - from),
        soundCallLongestMs: sorted[sorted.length - 1] || 0,
        longTasks: tasks.length,
        longestTaskMs: tasks.reduce((most, [, ms]) => Math.max(most, ms), 0),
        browserPlaysMusic: !!(Module.islekeepMusic && Module.islekeepMusic.source),
        rate: Module.SDL2.audioContext.sampleRate,
      };
    }, from);
    await session.send('Emulation.setCPUThrottlingRate', {rate: 1});
    return figures;
  } finally {
    await browser.close();
    rmSync(profile, {recursive: true, force: true});
  }
}

(async () => {
  const figures = {before: [], after: []};
  for (let each = 0; each < Number(turnsText); ++each) {
    figures.before.push(await turn(before));
    figures.after.push(await turn(after));
  }
  const median = (list) => list.slice().sort((a, b) => a - b)[Math.floor(list.length / 2)];
  const share = (name) => median(figures[name].map((each) => each.soundShare));
  figures.soundShareMedian = {before: share('before'), after: share('after'),
                              afterToBefore: share('before') > 0 ? share('after') / share('before') : null};
  console.log(JSON.stringify(figures, null, 1));
  process.exit(0);
})().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
