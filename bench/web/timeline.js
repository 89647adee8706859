// Takes a second start apart, as a slow phone gets it from the service worker: the page's first start, at full speed
// until the worker keeps every file, then the same page again on Lighthouse's mobile profile (4x slower processor,
// 150 ms, 1.6 Mbit/s), traced from the navigation to the first frame of play. Prints, in ms from the navigation, when
// each file was asked for and came (and whether the worker answered it), the page's own marks (`performance.mark`,
// where the page sets them), when each script ran, when the program's compile began and ended, and where the page's
// thread spent the time: the program's functions compiled on their first call, script parsing and running, the
// game's own work, and the stretches where it sat idle, waiting.
// Usage: node timeline.js URL_OF_SITE [TURNS] [fresh], with puppeteer-core on NODE_PATH and CHROMIUM set; with
// `fresh`, the second start opens in a new tab instead of reloading the first one's. A reload keeps the tab's
// renderer, which still holds the program it compiled for the first start, so its second start is faster than a
// phone's from its home screen: each turn says which it was (`secondStart`), and `fresh` is the one to compare.
// GPU_COMPOSITING=1 composites as profile.js does with it; LAZY_OUT=FILE writes each function compiled on its first
// call (its index in the program, microseconds, ms from navigation). The trace runs on for three seconds after play,
// for the tasks from the one that drew the first frame of play on (`fromTheStartTask`: that task, those over 50 ms and
// the longest).
const {emulatePhone, launch} = require('./chromium');
const {rmSync} = require('node:fs');

const [site, turnsText = '1', how = 'reload'] = process.argv.slice(2);
// How long the trace runs on after the first frame of play.
const afterPlayMs = 3000;
// What each turn's second start was, printed with its figures.
const secondStart = how === 'fresh' ? 'fresh: a new tab, as a start from the home screen'
  : 'reload: the first start\'s tab again, whose renderer kept the program it compiled, so faster than a phone\'s ' +
    'second start; measure with `fresh` for that';

// Seconds from navigation to the first drawn frame that shows the buy button with its price and that the logo no
// longer covers whole, as it stands at the end of the game's frame that drew it (`play`); and when that frame began
// (`playFrameBegan`), so that its task can be told from the others.
function untilPlay() {
  return new Promise((resolve) => {
    let started = 0;
    let frameBegan = 0;
    const playing = () => {
      const top = stackSave();
      const price = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('BuySize/Buy/Price/Cost'))));
      const timer = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('BuySize/Buy/Timer'))));
      // A logo that still covers the screen whole hides the battle under it.
      const logo = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('Splash/Logo'))));
      stackRestore(top);
      return (price.some((each) => each.text) || timer.length > 0) && !logo.some((each) => each.alpha >= 1);
    };
    const done = () => {
      Module.preMainLoop = Module.postMainLoop = undefined;
      const files = performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))
        .map((entry) => ({name: entry.name.replace(/^.*\//, '') || 'index.html', start: entry.startTime,
                          worker: entry.workerStart, responseStart: entry.responseStart, end: entry.responseEnd}));
      const marks = performance.getEntriesByType('mark').map((mark) => [mark.name, mark.startTime]);
      resolve({started, play: performance.now(), playFrameBegan: frameBegan, files, marks, origin: performance.timeOrigin});
    };
    const look = () => {
      if (typeof Module !== 'undefined' && Module.calledRun && Module._islekeep_locate) {
        started = started || performance.now();
        if (playing()) return done();
        // From here on each of the game's frames is looked at as it ends.
        Module.preMainLoop = () => { frameBegan = performance.now(); };
        Module.postMainLoop = () => { if (playing()) done(); };
        return;
      }
      requestAnimationFrame(look);
    };
    look();
  });
}

const categories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.wasm', 'v8.execute',
                    'blink.user_timing', 'loading', 'toplevel', 'disabled-by-default-v8.compile'];

async function turn() {
  const {browser, profile} = await launch('islekeep-timeline-');
  try {
    let page = await browser.newPage();
    await page.emulateTimezone('Asia/Shanghai');
    await page.setViewport({width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
    await page.goto(site + 'index.html');
    await page.evaluate(untilPlay);
    await page.evaluate(() => new Promise((resolve) => {
      const look = () => (navigator.serviceWorker.controller ? resolve() : setTimeout(look, 100));
      Module.registerWorker && Module.registerWorker();
      navigator.serviceWorker.ready.then(look);
    }));
    if (how === 'fresh') {
      await page.close();
      page = await browser.newPage();
      await page.emulateTimezone('Asia/Shanghai');
    }
    await emulatePhone(page);
    await page.tracing.start({categories});
    await page.goto(site + 'index.html');
    const figures = await page.evaluate(untilPlay);
    // The tasks after the first frame of play count too: what the start leaves to the frames after it.
    await new Promise((resolve) => setTimeout(resolve, afterPlayMs));
    const {traceEvents} = JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8'));
    return {secondStart, ...analyse(figures, traceEvents)};
  } finally {
    await browser.close();
    rmSync(profile, {recursive: true, force: true});
  }
}

function analyse(figures, events) {
  // The trace's clock in microseconds; the page's in ms from its time origin.
  const navigation = events.find((event) => event.name === 'navigationStart' && event.args && event.args.data &&
                                            /index\.html/.test(event.args.data.documentLoaderURL || ''));
  const zero = navigation ? navigation.ts : Math.min(...events.filter((event) => event.ts).map((event) => event.ts));
  const ms = (ts) => (ts - zero) / 1000;
  const mainThread = events.find((event) => event.name === 'thread_name' && event.args.name === 'CrRendererMain' &&
                                            events.some((other) => other.pid === event.pid && other.tid === event.tid &&
                                                                   other.name === 'navigationStart'));
  const onMain = (event) => mainThread && event.pid === mainThread.pid && event.tid === mainThread.tid;
  const play = figures.play;
  const within = (event) => event.ph === 'X' && ms(event.ts) < play && ms(event.ts + (event.dur || 0)) > 0;
  // The page's thread: its tasks, and of them the time in each kind of work (nested kinds counted once, at the
  // outermost).
  const tasks = events.filter((event) => onMain(event) && within(event) && event.name === 'RunTask');
  const busy = tasks.reduce((sum, task) => sum + task.dur / 1000, 0);
  const kinds = {
    'wasm functions compiled on first call': (event) => /^wasm\.CompileLazy/.test(event.name),
    'wasm streaming compile (page thread part)': (event) => /^wasm\.(StartStreamingCompilation|StreamingCompile|Compile|AsyncCompile|OnCompilationSucceeded|FinishAsyncCompile|SyncCompile|Deserialize)/.test(event.name),
    'wasm instantiate': (event) => /^wasm\.(Instantiate|SyncInstantiate)/.test(event.name),
    'script parse and compile': (event) => /^(v8\.compile|v8\.parseOnBackground|V8\.ScriptCompiler|v8\.compileModule|V8\.CompileCode)$/.test(event.name),
    'garbage collection': (event) => /^(MajorGC|MinorGC|V8\.GC|BlinkGC)/.test(event.name),
    'style, layout, paint': (event) => /^(UpdateLayoutTree|Layout|Paint|PrePaint|Layerize|UpdateLayer|ParseHTML|ParseAuthorStyleSheet)$/.test(event.name),
  };
  const byKind = {};
  for (const name of Object.keys(kinds)) byKind[name] = {ms: 0, count: 0};
  const mainEvents = events.filter((event) => onMain(event) && within(event)).sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  // And those after play too, for the tasks from the start's on.
  const everyMainEvent = events.filter((event) => onMain(event) && event.ph === 'X');
  const open = [];
  for (const event of mainEvents) {
    while (open.length && open[open.length - 1].end <= event.ts) open.pop();
    const kind = Object.keys(kinds).find((name) => kinds[name](event));
    if (kind && !open.some((outer) => outer.kind)) {
      byKind[kind].ms += event.dur / 1000;
      byKind[kind].count += 1;
    }
    open.push({end: event.ts + event.dur, kind});
  }
  // The stretches of 30 ms or more in which the page's thread ran no task.
  const gaps = [];
  let last = 0;
  for (const task of tasks.sort((a, b) => a.ts - b.ts)) {
    if (ms(task.ts) - last >= 30) gaps.push([Math.round(last), Math.round(ms(task.ts))]);
    last = Math.max(last, ms(task.ts + task.dur));
  }
  if (play - last >= 30) gaps.push([Math.round(last), Math.round(play)]);
  // The scripts as they ran, and the long tasks, each with its largest kind of work.
  const scripts = mainEvents.filter((event) => event.name === 'EvaluateScript' && event.dur > 5000).map((event) => [
    (event.args.data && event.args.data.url || '').replace(/^.*\//, '') || 'inline', Math.round(ms(event.ts)),
    Math.round(event.dur / 1000)]);
  // Each long task with the work it held most of, by name, its own children's time summed.
  const describe = (task) => {
    const inside = new Map();
    for (const event of everyMainEvent) {
      if (event === task || event.ts < task.ts || event.ts + event.dur > task.ts + task.dur || !event.dur) continue;
      const key = event.name + (event.args && event.args.data && event.args.data.url ?
        ' ' + event.args.data.url.replace(/^.*\//, '') : '') + (event.args && event.args.data && event.args.data.type ? ' ' + event.args.data.type : '');
      inside.set(key, (inside.get(key) || 0) + event.dur / 1000);
    }
    const top = [...inside].sort((a, b) => b[1] - a[1]).slice(0, 6).map(([name, each]) => `${name} ${Math.round(each)}`);
    return [Math.round(ms(task.ts)), Math.round(task.dur / 1000), top.join('; ')];
  };
  const long = tasks.filter((task) => task.dur >= 50000).map(describe);
  // The task that drew the first frame of play (the one in which its frame began) and every task of 50 ms or more
  // from it on, through the seconds after play.
  const allTasks = events.filter((event) => onMain(event) && event.ph === 'X' && event.name === 'RunTask')
    .sort((a, b) => a.ts - b.ts);
  const began = figures.playFrameBegan || play;
  const startTask = allTasks.filter((task) => ms(task.ts) <= began).pop();
  const fromStart = startTask ? allTasks.filter((task) => task.ts >= startTask.ts) : [];
  const startOn = {
    startTaskMs: startTask ? [Math.round(ms(startTask.ts)), Math.round(startTask.dur / 1000)] : null,
    over50Ms: fromStart.filter((task) => task.dur > 50000).map(describe),
    longestMs: Math.round(Math.max(0, ...fromStart.map((task) => task.dur / 1000))),
  };
  const lazy = events.filter((event) => /^wasm\.CompileLazy/.test(event.name) && within(event));
  // The functions that cost the most to compile on their first call, by index in the program, with their ms.
  const dearest = lazy.slice().sort((a, b) => b.dur - a.dur).slice(0, 40).map((event) => [
    event.args && (event.args.func_index !== undefined ? event.args.func_index : event.args.funcIndex), Math.round(event.dur / 100) / 10]);
  if (process.env.LAZY_OUT) {
    require('node:fs').writeFileSync(process.env.LAZY_OUT, JSON.stringify(lazy.map((event) => [
      event.args && event.args.func_index, event.dur, Math.round(ms(event.ts))])));
  }
  const lazyMs = lazy.reduce((sum, event) => sum + event.dur / 1000, 0);
  const lazyThreads = new Map();
  for (const event of lazy) lazyThreads.set(`${event.pid}:${event.tid}${onMain(event) ? ' page' : ''}`, (lazyThreads.get(`${event.pid}:${event.tid}${onMain(event) ? ' page' : ''}`) || 0) + 1);
  const lazySpan = lazy.length ? [Math.round(ms(lazy[0].ts)), Math.round(ms(lazy[lazy.length - 1].ts))] : null;
  const compile = events.filter((event) => /^wasm\./.test(event.name) && within(event) && !/CompileLazy/.test(event.name))
    .map((event) => [event.name, Math.round(ms(event.ts)), Math.round((event.dur || 0) / 1000), onMain(event) ? 'page' : 'other']);
  return {
    playMs: Math.round(play), programStartedMs: Math.round(figures.started),
    files: figures.files.filter((file) => /^(index|islekeep|logo)/.test(file.name)).map((file) => [
      file.name, Math.round(file.start), Math.round(file.responseStart), Math.round(file.end), file.worker > 0 ? 'worker' : 'net']),
    marks: figures.marks.map(([name, at]) => [name, Math.round(at)]),
    scripts, mainThreadBusyMs: Math.round(busy), byKind, lazyCompileSpanMs: lazySpan, lazyCompiles: lazy.length, lazyCompileMs: Math.round(lazyMs), dearestCompiles: dearest, lazyArgs: lazy.length ? lazy[0].args : null, lazyThreads: [...lazyThreads],
    eventNames: Object.entries(events.reduce((all, event) => { if (/wasm|Compile|compile/.test(event.name)) all[event.name] = (all[event.name] || 0) + 1; return all; }, {})), idleStretchesMs: gaps,
    longTasksMs: long, fromTheStartTask: startOn, wasmEvents: compile.slice(0, 40),
  };
}

(async () => {
  const turns = [];
  for (let each = 0; each < Number(turnsText); ++each) turns.push(await turn());
  console.log(JSON.stringify(turns, null, 1));
  process.exit(0);
})().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
