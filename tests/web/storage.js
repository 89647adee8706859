// The web build's clock and storage in headless Chromium, each case in a browser of its own: the trusted clock over
// an open page and a hidden one, a second tab of the game, the storage's quota exceeded, the storage cleared while
// the game plays and while it starts, and a new version put up over one that a player keeps. Any exception or unexpected error line in
// the console fails the case.
// Usage: node storage.js URL PROFILE_FOLDER [SHOTS_FOLDER], with puppeteer-core on NODE_PATH, and ISLEKEEP_SITE the
// folder that URL serves. ISLEKEEP_PREVIOUS_SITE may name an earlier build's folder for the update; without it, a
// copy of this build under another version stands for one.
const {cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync} = require('node:fs');
const {createHash} = require('node:crypto');
const http = require('node:http');
const {tmpdir} = require('node:os');
const path = require('node:path');
const chromium = require('./chromium');

const [url, profileRoot, shots] = process.argv.slice(2);
const origin = new URL(url).origin;

function fail(message) {
  throw new Error(message);
}

const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

async function until(what, condition, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const result = await condition();
    if (result) return result;
    if (Date.now() > end) fail(`${what} did not happen within ${seconds} s`);
    await pause(0.1);
  }
}

// One case: its browser profile, the console lines it expects, and the problems it met.
class Case {
  constructor(name) {
    this.name = name;
    this.profile = `${profileRoot}/${name}`;
    this.expected = [];
    this.seen = [];
    this.problems = [];
    this.lines = [];
  }

  // The console lines since the given count of them that hold the piece.
  linesSince(count, piece) {
    return this.lines.slice(count).filter((line) => line.includes(piece));
  }

  async launch() {
    this.browser = await chromium.launch(this.profile);
    return this.browser;
  }

  async open(setUp, address = url) {
    const page = await this.browser.newPage();
    page.on('console', (message) => {
      const line = `${message.type()}: ${message.text()}`;
      this.lines.push(line);
      if (process.env.ISLEKEEP_WEB_VERBOSE) console.log(`${this.name}: ${line}`);
      if (message.type() !== 'error') return;
      if (this.expected.some((piece) => line.includes(piece))) this.seen.push(line);
      else this.problems.push(line);
    });
    page.on('pageerror', (error) => this.problems.push(`exception: ${error.message}`));
    // Far from Europe, where the game opens with its consent screen.
    await page.emulateTimezone('Asia/Shanghai');
    await page.setViewport({width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
    if (setUp) await page.evaluateOnNewDocument(setUp);
    this.page = page;
    await page.goto(address, {waitUntil: 'load'});
    return page;
  }

  // A page of the game from its first frame of play, the only tab of the browser.
  async play(setUp, address = url) {
    const blank = (await this.browser.pages())[0];
    const page = await this.open(setUp, address);
    if (blank && blank !== page) await blank.close();
    await firstFrameOfPlay(page);
    return page;
  }
}

async function locate(page, pathEnd) {
  return page.evaluate((name) => {
    if (typeof Module === 'undefined' || !Module.calledRun || !Module._islekeep_locate) return [];
    const top = stackSave();
    const found = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack(name))));
    stackRestore(top);
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    return found.map((each) => ({...each, x: canvas.left + each.x * canvas.width,
                                          y: canvas.top + each.y * canvas.height}));
  }, pathEnd);
}

async function one(page, pathEnd) {
  const found = await locate(page, pathEnd);
  if (found.length === 0) fail(`${pathEnd} is not shown`);
  return found[0];
}

async function firstFrameOfPlay(page) {
  // The stash panel has started once its buy button shows a price, or on an event island its timer: in the frames
  // before, the battle stands built but unplaced under the logo, its buy button where a tap would miss the one drawn
  // a moment later.
  await until('the first frame of play',
              async () => (await locate(page, 'BuySize/Buy/Price/Cost')).some((each) => each.text) ||
                          (await locate(page, 'BuySize/Buy/Timer')).length > 0, 90);
}

const tap = (page, point) => page.touchscreen.tap(point.x, point.y);

const towerCount = async (page) => (await locate(page, 'tower_base')).length;

// The towers of a page that has just started, once they are there.
async function towersBack(page, expected, what) {
  const found = await until('the towers', async () => {
    const count = await towerCount(page);
    return count === expected ? count : null;
  }, 10).catch(async () => towerCount(page));
  if (found !== expected) fail(`${what} the game came back with ${found} towers, not ${expected}`);
}

async function buy(page) {
  const before = await towerCount(page);
  await tap(page, await one(page, 'BuySize/Buy'));
  await until('a bought tower', async () => (await towerCount(page)) > before, 10);
  return before + 1;
}

const counters = (page) => page.evaluate(() => ({kept: Module.savesKept || 0, troubles: Module.saveTroubles || 0,
                                                 copying: !!Module.saveCopying}));

// Waits for a copy to the browser's storage that began after now, so that it holds what the page holds now.
async function savedToBrowser(page, what, seconds = 30) {
  const {kept, copying} = await counters(page);
  await until(what, async () => (await counters(page)).kept > kept + (copying ? 1 : 0), seconds);
}

const notice = async (page) => (await locate(page, 'SaveFailure/Banner/Message'))[0];

async function shot(page, name) {
  if (!shots) return;
  mkdirSync(shots, {recursive: true});
  await page.screenshot({path: `${shots}/${name}.png`});
}

// The trusted clock's offset, as the page's folder holds it, in seconds.
async function clockOffset(page) {
  const xml = await page.evaluate(() => FS.readFile('/save/preferences.xml', {encoding: 'utf8'}));
  const found = /name="TrustedClock_Offset"[^>]*>(-?\d+)</.exec(xml) || /TrustedClock_Offset[^-\d]*(-?\d+)/.exec(xml);
  if (!found) fail('the save holds no offset of the trusted clock');
  return Number(found[1]) / 1e7;
}

// The browser's clocks, put ahead at will: the date alone, as while the device slept, or with the time that the
// page has been open, as while it was awake. The date stays ahead across reloads.
function movableClocks() {
  const date = Date.now.bind(Date);
  const sinceOpening = performance.now.bind(performance);
  window.islekeepAhead = {date: Number(sessionStorage.getItem('islekeepDateAhead')) || 0, sinceOpening: 0};
  Date.now = () => date() + window.islekeepAhead.date;
  performance.now = () => sinceOpening() + window.islekeepAhead.sinceOpening;
}

// A static web server as hosts usually are: each file with its type and its date, no caching rules of its own, and
// the folder it serves swappable, as when a new version is put up.
function folderServer(folder) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
                 '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname).slice(1) || 'index.html';
    const file = path.join(server.folder, name);
    let stat = null;
    try {
      if (!path.relative(server.folder, file).startsWith('..')) stat = statSync(file);
    } catch {}
    if (!stat || !stat.isFile()) {
      response.writeHead(404).end();
      return;
    }
    const modified = stat.mtime.toUTCString();
    if (request.headers['if-modified-since'] === modified) {
      response.writeHead(304, {'Last-Modified': modified}).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                             'Content-Length': stat.size, 'Last-Modified': modified});
    response.end(readFileSync(file));
  });
  server.folder = folder;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The files that the service worker keeps, and its version, as a site's worker lists them.
function workerOf(folder) {
  const text = readFileSync(`${folder}/service-worker.js`, 'utf8');
  const files = [.../const files = \[([^\]]*)\]/.exec(text)[1].matchAll(/'([^']*)'/g)].map((each) => each[1]);
  return {version: /const version = '([^']*)'/.exec(text)[1], files: files.filter((file) => file !== './')};
}

// A build a day old that stands for the previous one: this build's files under another version of the worker, its
// page marked, so that what a browser keeps of it can be told from the new one.
function previousBuild(site) {
  const folder = mkdtempSync(path.join(tmpdir(), 'islekeep-previous-'));
  const {version, files} = workerOf(site);
  for (const file of [...files, 'service-worker.js']) cpSync(`${site}/${file}`, `${folder}/${file}`);
  const worker = readFileSync(`${folder}/service-worker.js`, 'utf8');
  writeFileSync(`${folder}/service-worker.js`, worker.replace(`'${version}'`, `'previous-${version}'`));
  const page = readFileSync(`${folder}/index.html`, 'utf8');
  writeFileSync(`${folder}/index.html`, page.replace('<head>', '<head>\n  <meta name="islekeep-build" content="previous">'));
  const dayAgo = new Date(Date.now() - 24 * 3600e3);
  for (const file of [...files, 'service-worker.js']) utimesSync(`${folder}/${file}`, dayAgo, dayAgo);
  return folder;
}

// What the page's service worker keeps: the names of its caches, and each kept file's SHA-256.
const kept = (page) => page.evaluate(async () => {
  const names = await caches.keys();
  const files = {};
  if (names.length === 1) {
    const cache = await caches.open(names[0]);
    for (const request of await cache.keys()) {
      const bytes = await (await cache.match(request)).arrayBuffer();
      const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
      files[new URL(request.url).pathname.slice(1)] = [...hash].map((byte) => byte.toString(16).padStart(2, '0')).join('');
    }
  }
  return {names, files, controlled: !!navigator.serviceWorker.controller};
});

// The program's download held until the test lets it through, so that the page waits as on a slow network.
function holdProgram() {
  const fetched = window.fetch.bind(window);
  let through;
  const held = new Promise((resolve) => { through = resolve; });
  window.letProgramThrough = through;
  window.fetch = (what, ...rest) => (String(what && what.url || what).endsWith('islekeep.wasm')
                                         ? held.then(() => fetched(what, ...rest)) : fetched(what, ...rest));
}

const coins = async (page) => Number((await one(page, 'Money/Label')).text.replace(/[^0-9]/g, ''));

const cases = {
  // The trusted clock stands still over an open page, and a page hidden for an hour, most of which the device
  // slept, pays that hour when shown, once.
  async clock(test) {
    await test.launch();
    const page = await test.play(movableClocks);
    await savedToBrowser(page, 'the first save');
    const offset = await clockOffset(page);
    await pause(30);
    await savedToBrowser(page, 'a save after 30 s');
    const later = await clockOffset(page);
    if (Math.abs(later - offset) > 1) fail(`over 30 s of open page the clock's offset went from ${offset} s to ${later} s`);

    const other = await test.browser.newPage();
    await other.bringToFront();
    await until('the page hidden', () => page.evaluate(() => document.visibilityState === 'hidden'), 5);
    await page.evaluate(() => {
      window.islekeepAhead.date += 3600e3;
      window.islekeepAhead.sinceOpening += 600e3;
      sessionStorage.setItem('islekeepDateAhead', String(window.islekeepAhead.date));
    });
    await page.bringToFront();
    await other.close();
    // The earnings wait to be taken until the first lessons are over, and a reload leaves them as they were.
    const earnings = async (what) => {
      const reward = await until(what, async () => (await locate(page, 'OfflineEarnings/Window/Well/Reward'))[0], 10);
      return Number(reward.text.replace(/[^0-9.]/g, ''));
    };
    const earned = await earnings('the earnings of the hour away');
    if (!(earned > 0)) fail(`the hour away earned ${earned}`);
    await savedToBrowser(page, 'a save after the hour');
    const afterHour = await clockOffset(page);
    if (Math.abs(afterHour - offset) > 1) fail(`after the hour away the clock's offset went from ${offset} s to ${afterHour} s`);

    // Paid once: a reload finds the same earnings, and the clock where it was.
    await page.reload({waitUntil: 'load'});
    await firstFrameOfPlay(page);
    const reloaded = await earnings('the earnings after a reload');
    if (reloaded < earned || reloaded > earned * 1.05) fail(`the earnings of ${earned} became ${reloaded} on a reload`);
    if (Math.abs((await clockOffset(page)) - offset) > 1) fail('the clock\'s offset moved across a reload');
  },

  // A second tab of the game is refused, and the first one's progress outlives both.
  async tabs(test) {
    await test.launch();
    const first = await test.play();
    await buy(first);
    await savedToBrowser(first, 'the first tab\'s save');
    test.expected = ['already open in another tab'];
    const second = await test.open();
    const refusal = await until('word in the second tab that the game is open elsewhere', () => second.evaluate(
        () => !document.getElementById('trouble').hidden && document.getElementById('trouble-text').textContent), 20);
    if (!/already open/.test(refusal)) fail(`the second tab said "${refusal}"`);
    await shot(second, 'second-tab');
    if (await second.evaluate(() => !!Module.calledRun)) fail('the game runs in the second tab too');

    await first.bringToFront();
    const towers = await buy(first);
    await savedToBrowser(first, 'the first tab\'s save after the buy');
    // A second tab that played would save over the first one's here.
    await second.bringToFront();
    await pause(12);
    await first.close();
    await second.close();
    await test.browser.close();

    await test.launch();
    await towersBack(await test.play(), towers, 'after both tabs closed');
  },

  // Over the quota, and with the site's storage cleared while it plays, the game says so within a second, saves
  // again once it can, and loses nothing that the page held.
  async quota(test) {
    await test.launch();
    const page = await test.play();
    await buy(page);
    await savedToBrowser(page, 'a save before the quota');
    const devtools = await page.createCDPSession();
    await devtools.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1024});
    test.expected = ['Preferences were not saved'];
    const towers = await buy(page);
    await toldWithinASecond(page, /disk is full/);
    await shot(page, 'over-quota');
    // Still refused a while later: the notice stays, and the retries, which the page's folder takes, are no recovery.
    const refusedAt = test.lines.length;
    await pause(5);
    if (!(await notice(page))) fail('the notice went while the quota still held');
    if (test.linesSince(refusedAt, 'saved again').length > 0) fail('the log said "saved again" while the quota held');

    await devtools.send('Storage.overrideQuotaForOrigin', {origin});
    await until('the notice gone once the quota was lifted', async () => !(await notice(page)), 15);
    await savedToBrowser(page, 'a save after the quota');
    if (test.linesSince(refusedAt, 'saved again').length !== 1) fail('the log did not say once that the game saved again');
    await test.browser.close();
    await test.launch();
    await towersBack(await test.play(), towers, 'after the quota');
  },

  async cleared(test) {
    await test.launch();
    const page = await test.play();
    await buy(page);
    await savedToBrowser(page, 'a save before the clearing');
    const towers = await buy(page);
    await savedToBrowser(page, 'a save of the second tower');
    const devtools = await page.createCDPSession();
    test.expected = ['Preferences were not saved'];
    await devtools.send('Storage.clearDataForOrigin', {origin, storageTypes: 'all'});
    const cleared = Date.now();
    const message = await until('the notice on screen', () => notice(page), 1);
    if (!/deleted/.test(message.text)) fail(`the notice says "${message.text}" of the cleared storage`);
    console.log(`cleared: told in ${(Date.now() - cleared) / 1000} s`);
    await shot(page, 'storage-cleared');
    await until('the notice gone once the save was written again', async () => !(await notice(page)), 15);
    await savedToBrowser(page, 'a save after the clearing');
    await test.browser.close();
    await test.launch();
    await towersBack(await test.play(), towers, 'after the clearing');
  },

  // Cleared while the program is still on its way, after the page read the save: the game, once it runs, is told,
  // and writes the save again.
  async clearedAtStart(test) {
    await test.launch();
    const first = await test.play();
    await buy(first);
    const towers = await buy(first);
    await savedToBrowser(first, 'a save before the restart');
    await test.browser.close();

    await test.launch();
    const page = await test.open(holdProgram);
    await until('the save read', () => page.evaluate(() => typeof Module !== 'undefined' && !!Module.saveRead), 30);
    if (await page.evaluate(() => !!Module.calledRun)) fail('the game ran before the program was let through');
    test.expected = ['Preferences were not saved'];
    const devtools = await page.createCDPSession();
    await devtools.send('Storage.clearDataForOrigin', {origin, storageTypes: 'indexeddb'});
    await until('the page seeing the storage cleared', () => page.evaluate(() => Module.saveTroubles > 0), 10);
    await page.evaluate(() => window.letProgramThrough());
    await firstFrameOfPlay(page);
    // The notice may come and go before the first frame of play: the log tells both.
    await until('word that the game saved again', () => test.linesSince(0, 'saved again').length > 0, 15);
    if (!test.linesSince(0, 'cleared the storage').length) fail('the game was not told that the storage was cleared');
    await savedToBrowser(page, 'a save after the clearing');
    await test.browser.close();
    await test.launch();
    await towersBack(await test.play(), towers, 'after the clearing at the start');
  },

  // A player who keeps the previous version for offline play starts the game once the new one is up: the page
  // they kept starts, its worker takes the new version whole, and the next start is the new version, with their
  // save as they left it.
  async update(test) {
    const site = process.env.ISLEKEEP_SITE;
    if (!site) fail('ISLEKEEP_SITE does not name the folder of the build');
    const previous = process.env.ISLEKEEP_PREVIOUS_SITE || previousBuild(site);
    const server = await folderServer(previous);
    const address = `http://127.0.0.1:${server.address().port}/`;
    try {
      await test.launch();
      const old = await test.play(null, address);
      await buy(old);
      const towers = await buy(old);
      await old.evaluate(() => Module.registerWorker && Module.registerWorker());
      const oldVersion = `islekeep-${workerOf(previous).version}`;
      await until('the previous version kept for offline play', async () => {
        const now = await kept(old);
        return now.controlled && now.names.includes(oldVersion);
      }, 60);
      // Hidden, the game pauses and saves; what it shows then is what the player left.
      const saves = await counters(old);
      const other = await test.browser.newPage();
      await other.bringToFront();
      await until('the page hidden', () => old.evaluate(() => document.visibilityState === 'hidden'), 5);
      const left = await coins(old);
      await until('the save on hiding', async () => {
        const now = await counters(old);
        return now.kept > saves.kept + (saves.copying ? 1 : 0) && !now.copying;
      }, 30);
      await test.browser.close();

      server.folder = site;
      await test.launch();
      const again = await test.open(null, address);
      const before = await kept(again);
      if (!before.names.includes(oldVersion)) fail(`the start after the update kept ${before.names.join(', ')}`);
      const {version, files} = workerOf(site);
      const expected = {};
      for (const file of files) expected[file] = createHash('sha256').update(readFileSync(`${site}/${file}`)).digest('hex');
      let last = before;
      const updated = await until('the new version kept in place of the previous one', async () => {
        last = await kept(again);
        return last.controlled && last.names.length === 1 && last.names[0] === `islekeep-${version}` ? last : null;
      }, 120).catch((error) => fail(`${error.message}: the page kept ${last.names.join(', ') || 'nothing'}`));
      const stale = files.filter((file) => updated.files[file] !== expected[file]);
      if (stale.length > 0) fail(`the new version's cache holds other bytes than the new build for ${stale.join(', ')}`);

      await again.reload({waitUntil: 'load'});
      await firstFrameOfPlay(again);
      if (await again.evaluate(() => !!document.querySelector('meta[name="islekeep-build"]')))
        fail('the start after the update still ran the previous page');
      await towersBack(again, towers, 'after the update');
      const shown = await coins(again);
      if (shown < left) fail(`the player left ${left} coins and the new version shows ${shown}`);
      await shot(again, 'after-update');
    } finally {
      server.close();
      if (!process.env.ISLEKEEP_PREVIOUS_SITE) rmSync(previous, {recursive: true, force: true});
    }
  },
};

// The next copy to the browser fails, and the notice that says so is on screen within a second of that.
async function toldWithinASecond(page, reason) {
  const {troubles} = await counters(page);
  await until('a copy that the browser refused', async () => (await counters(page)).troubles > troubles, 20);
  const refused = Date.now();
  const message = await until('the notice on screen', () => notice(page), 1);
  if (!reason.test(message.text)) fail(`the notice says "${message.text}"`);
  console.log(`quota: told in ${(Date.now() - refused) / 1000} s`);
}

async function run(name) {
  const test = new Case(name);
  rmSync(test.profile, {recursive: true, force: true});
  try {
    await cases[name](test);
  } catch (error) {
    test.problems.push(`FAILED: ${error.message}`);
    // What the screen showed then, and what was on it.
    if (test.page && !test.page.isClosed()) {
      await shot(test.page, `${name}-failure`).catch(() => {});
      const shown = await locate(test.page, 'Label').catch(() => []);
      test.problems.push(`labels shown: ${shown.map((each) => each.text).filter(Boolean).join(' | ')}`);
    }
  }
  if (test.browser) await test.browser.close().catch(() => {});
  for (const piece of test.expected)
    if (!test.seen.some((line) => line.includes(piece))) test.problems.push(`no error line said "${piece}"`);
  return test;
}

async function main() {
  const only = process.env.ISLEKEEP_STORAGE_CASES ? process.env.ISLEKEEP_STORAGE_CASES.split(',') : Object.keys(cases);
  const results = [];
  for (const name of only) results.push(await run(name));
  let failed = false;
  for (const test of results) {
    console.log(`${test.name}: ${test.problems.length === 0 ? 'held' : 'FAILED'}`);
    for (const problem of test.problems) console.log(`  ${problem}`);
    failed = failed || test.problems.length > 0;
  }
  process.exit(failed ? 1 : 0);
}

main();
