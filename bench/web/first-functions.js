// Plays a new player's first minutes, on a slow phone, on a build of the game whose program counts the functions it
// runs (made with wasm-split --instrument), and writes what it counted to a file for wasm-split to read: the start,
// the page hidden and shown again, the phone turned and back, the back gesture, the first lessons (four towers bought,
// merged and placed), and the page closed (written into PROFILE_FILE.lessons, as the page is then opened again from
// their save), the waves as a player fights them, buying and merging whenever there is money, opening what a won wave
// or a boss gives, the menu's screens one after another, and Spanish chosen from the menu; then, into
// PROFILE_FILE.again, the same player coming back to the saved game, in the language chosen, and playing on for a
// while; into PROFILE_FILE.hidden, a new player who hides the page at the first frame of play and comes back to the
// game saved then; into PROFILE_FILE.restarted, a new player whose page starts again twice at the game's first frame,
// as one that finds its rest of the program of another build does; into PROFILE_FILE.newer, .older, .missing, .torn
// and .damaged, starts from a stored save that a newer version wrote, that an older one wrote, without its newest
// copy, torn, and with every copy damaged; and into PROFILE_FILE.europe, a new player in Spain, whose browser asks for
// Spanish, past the consent screen.
// Usage: node first-functions.js URL PROFILE_FILE [SECONDS], with puppeteer-core on NODE_PATH and CHROMIUM set.
const {rmSync, writeFileSync} = require('node:fs');
const {launch} = require('./chromium');

const [site, output, seconds = '90'] = process.argv.slice(2);
const pause = (s) => new Promise((resolve) => setTimeout(resolve, s * 1000));

async function ask(page, exported, argument = null) {
  return page.evaluate((exported, argument) => {
    if (typeof Module === 'undefined' || !Module.calledRun || !Module[exported]) return [];
    const top = stackSave();
    const found = JSON.parse(UTF8ToString(argument === null ? Module[exported]()
                                                            : Module[exported](allocateUTF8OnStack(argument))));
    stackRestore(top);
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    return found.map((each) => ({...each, x: canvas.left + each.x * canvas.width,
                                 y: canvas.top + each.y * canvas.height}));
  }, exported, argument);
}
const locate = (page, pathEnd) => ask(page, '_islekeep_locate', pathEnd);
const tappables = (page) => ask(page, '_islekeep_tappables');

async function until(condition, s) {
  const end = Date.now() + s * 1000;
  while (Date.now() < end) {
    const result = await condition();
    if (result) return result;
    await pause(0.1);
  }
  return null;
}

async function tap(page, point) {
  await page.touchscreen.tap(point.x, point.y);
  await pause(0.4);
}

async function drag(page, from, to) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let step = 1; step <= 10; ++step) {
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * step / 10, from.y + (to.y - from.y) * step / 10);
    await pause(0.03);
  }
  await pause(0.2);
  await page.touchscreen.touchEnd();
  await pause(0.8);
}

async function towers(page) {
  const bodies = await locate(page, 'tower_base');
  const badges = await locate(page, 'Badge/Level');
  return bodies.map((tower) => {
    const distance = (badge) => Math.hypot(badge.x - tower.x, badge.y - tower.y);
    const nearest = badges.reduce((best, badge) => (!best || distance(badge) < distance(best) ? badge : best), null);
    return {x: tower.x, y: tower.y, level: nearest ? Number(nearest.text) : 0};
  });
}

// Two towers of one level merged, if there are two.
async function mergeOnce(page) {
  const all = await towers(page);
  const pair = all.flatMap((a, i) => all.slice(i + 1).filter((b) => b.level === a.level).map((b) => [a, b]))[0];
  if (!pair) return false;
  await drag(page, pair[0], pair[1]);
  return true;
}

// What a won wave, a boss or a lesson puts in front of the player, pressed as a player would press it.
const onwards = /(Claim|Collect|Open|Continue|Close|Ok|OK|Tap|Next|Done|Accept|Skip)[^/]*$/;

// The chests' buttons seen, told once each.
const seen = new Set();

async function play(page, until) {
  while (Date.now() < until) {
    const buttons = await tappables(page);
    for (const each of buttons.filter((one) => /Lootbox|Chest/.test(one.path) && !seen.has(one.path))) {
      seen.add(each.path);
      console.log(`${Math.round((until - Date.now()) / 1000)} s before the end of this stretch: ${each.path}`);
    }
    const next = buttons.find((each) => onwards.test(each.path) && !/Ad|Video|Shop|Purchase/.test(each.path));
    if (next) {
      await tap(page, next);
      continue;
    }
    const buy = buttons.find((each) => each.path.endsWith('BuySize/Buy'));
    if (buy) await tap(page, buy);
    for (let merges = 0; merges < 3 && await mergeOnce(page); ++merges) {}
    const field = await locate(page, 'TowerLocation2');
    const all = await towers(page);
    if (field[0] && all.length > 0) await drag(page, all[all.length - 1], field[0]);
    await pause(0.5);
  }
}

// Each of the menu's screens opened and closed again with the back key.
async function menuScreens(page) {
  const menu = (await locate(page, 'MenuButton'))[0];
  if (!menu) return;
  await tap(page, menu);
  await pause(0.5);
  const entries = (await tappables(page)).filter((each) => each.path.includes('Panel/'));
  for (const entry of entries) {
    await tap(page, entry);
    await pause(1);
    await page.keyboard.press('Escape');
    await pause(0.6);
    if (!(await locate(page, 'Panel/' + entry.path.split('Panel/')[1])).length) {
      const again = (await locate(page, 'MenuButton'))[0];
      if (again) await tap(page, again);
      await pause(0.5);
    }
  }
  await page.keyboard.press('Escape');
  await pause(0.5);
}

// What the program counted, read out of its memory.
async function writeProfile(page, file) {
  const profile = await page.evaluate(() => {
    const size = 1 << 20;
    const at = Module._malloc(size);
    const written = Module.asm.__write_profile(at, size);
    const bytes = Array.from(HEAPU8.subarray(at, at + written));
    Module._free(at);
    return bytes;
  });
  writeFileSync(file, Buffer.from(profile));
  console.log(`${profile.length} bytes of profile written to ${file}`);
}

// From the next page loaded on, a browser that names these languages first.
async function inLanguages(page, languages) {
  await page.evaluateOnNewDocument((languages) => {
    Object.defineProperty(navigator, 'language', {get: () => languages[0]});
    Object.defineProperty(navigator, 'languages', {get: () => languages});
  }, languages);
}

// A fresh browser on a slow phone in the time zone given, its page at the game's address; with `languages`, a browser
// that names those first.
async function onASlowPhone(timezone, body, languages = null) {
  // Composited in software whatever GPU_COMPOSITING says, as the list of functions has always been written.
  const {browser, profile: folder} = await launch('islekeep-first-', {gpuCompositing: false});
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => console.error(`exception: ${error.message}`));
    await page.emulateTimezone(timezone);
    if (languages) await inLanguages(page, languages);
    await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    // As a slow phone gets it, since some of what runs depends on what has come by then: the later pictures and
    // sounds still on their way, frames too long for the work planned between them.
    const session = await page.target().createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.setCacheDisabled', {cacheDisabled: true});
    await session.send('Network.emulateNetworkConditions',
                       {offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750});
    await session.send('Emulation.setCPUThrottlingRate', {rate: 4});
    // The counting program is whole, so the rest of the program is never needed. Its download is held unanswered:
    // answered with the 404 of a site without it, the page would take itself for one left open over an update and
    // start again from its save in the middle of the play.
    await session.send('Fetch.enable', {patterns: [{urlPattern: '*.deferred.*'}]});
    await page.goto(site + 'index.html');
    return await body(page);
  } finally {
    await browser.close();
    rmSync(folder, {recursive: true, force: true});
  }
}

// What the page's own events ask of the game in the first seconds: hidden by another tab and shown again, the phone on
// its side and upright again, and the back gesture, whose question the player answers by staying.
async function leaveAndComeBack(page) {
  const other = await page.browser().newPage();
  await other.bringToFront();
  await pause(1.5);
  await page.bringToFront();
  await other.close();
  await pause(1);
  await page.setViewport({width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                          isLandscape: true});
  await pause(2);
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  await pause(2);
  await page.evaluate(() => history.back());
  const stay = await until(async () => (await locate(page, 'QuitConfirmation/Window/Stay'))[0], 10);
  if (!stay) throw new Error('no question on the back gesture within 10 s');
  await tap(page, stay);
  await pause(1);
}

const playing = async (page) => (await locate(page, 'BuySize/Buy/Price/Cost')).some((each) => each.text);

// Changes each generation of the stored save (preferences.xml and the older copies beside it) as `trouble` says: given
// the path and the text, it answers the text to keep, null to take the file away, or undefined to leave it. Done from a
// page of the site that is not the game, so that nothing writes over it.
const troubleTheStoredSave = (page, trouble) => page.evaluate((trouble) => new Promise((resolve, reject) => {
  const change = eval(trouble);
  const request = indexedDB.open('/save');
  request.onerror = () => reject(request.error);
  request.onsuccess = () => {
    const transaction = request.result.transaction(['FILE_DATA'], 'readwrite');
    const store = transaction.objectStore('FILE_DATA');
    const cursor = store.openCursor();
    let changed = 0;
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) return;
      if (/^\/save\/preferences(\.[a-z]+)?\.xml$/.test(at.key)) {
        const text = change(at.key, new TextDecoder().decode(at.value.contents));
        if (text === null) at.delete();
        else if (text !== undefined) at.update({...at.value, contents: new TextEncoder().encode(text)});
        if (text !== undefined) ++changed;
      }
      at.continue();
    };
    transaction.oncomplete = () => {
      request.result.close();
      resolve(changed);
    };
    transaction.onerror = () => reject(transaction.error);
  };
}), trouble.toString());

// What a start may find in the page's store, each into PROFILE_FILE.<name>; the last leaves no save that reads. Each
// change runs in the page, so it names all that it needs.
const storedFileTroubles = [
  ['newer', (path, text) => (path.endsWith('/preferences.xml')
       ? text.replace(/(key="LatestAppVersion">)[^<]*/, (all, key) => `${key}9.0.0`) : undefined)],
  ['older', (path, text) => (path.endsWith('/preferences.xml')
       ? text.replace(/(key="LatestAppVersion">)[^<]*/, (all, key) => `${key}1.0.0`) : undefined)],
  ['missing', (path) => (path.endsWith('/preferences.xml') ? null : undefined)],
  ['torn', (path, text) => (path.endsWith('/preferences.xml') ? text.slice(0, text.length >> 1) : undefined)],
  ['damaged', (path, text) => text.slice(0, text.length >> 1)],
];

async function main() {
  await onASlowPhone('Asia/Shanghai', async (page) => {
    if (!(await until(() => playing(page), 120))) throw new Error('no first frame of play within 120 s');
    await leaveAndComeBack(page);
    for (let bought = 0; bought < 4; ++bought) {
      await tap(page, (await locate(page, 'BuySize/Buy'))[0]);
      await pause(0.6);
    }
    for (let merges = 0; merges < 3 && await mergeOnce(page); ++merges) {}
    const spot = (await locate(page, 'TowerLocation2'))[0];
    const all = await towers(page);
    if (spot && all.length) await drag(page, all[0], spot);
    // The page closed and opened again once the first lessons are saved, as a player may at once.
    const saves = await page.evaluate(() => Module.savesKept || 0);
    await until(async () => (await page.evaluate(() => Module.savesKept || 0)) > saves, 60);
    // What the page's closing runs, the save on leaving first, as the reload would run it.
    await page.evaluate(() => Module._islekeep_page_closed());
    await writeProfile(page, `${output}.lessons`);
    await page.reload();
    if (!(await until(() => playing(page), 120))) throw new Error('no first frame of play within 120 s of a reload');
    const end = Date.now() + Number(seconds) * 1000;
    await play(page, end - 20000);
    await menuScreens(page);
    await play(page, end);
    // Spanish chosen from the menu, unlike the browser's language, which the start from the save below then puts in
    // place over texts already shown.
    await tap(page, (await locate(page, 'MenuButton'))[0]);
    await tap(page, await until(async () => (await locate(page, 'Panel/Language'))[0], 10));
    await tap(page, await until(async () => (await locate(page, 'Languages/Spanish'))[0], 10));
    if (!(await until(async () => (await locate(page, 'TopBar/Progress/Label')).some((each) => /isla/.test(each.text)),
                      10)))
      throw new Error('the game not in Spanish within 10 s of choosing it');
    await tap(page, (await locate(page, 'MenuButton'))[0]);
    await writeProfile(page, output);
    // The same player back a moment later: the start from a save, with its towers, the earnings of the time away and
    // the language chosen.
    await page.reload();
    if (!(await until(() => playing(page), 120))) throw new Error('no first frame of play within 120 s of coming back');
    await play(page, Date.now() + 20000);
    await writeProfile(page, `${output}.again`);
  });
  // A new player who leaves at the first frame of play, the page hidden by another tab, and comes back to the game
  // that the hiding saved: that start reads a save written before any lesson.
  await onASlowPhone('Asia/Shanghai', async (page) => {
    if (!(await until(() => playing(page), 120))) throw new Error('no first frame of play within 120 s');
    const saves = await page.evaluate(() => Module.savesKept || 0);
    const other = await page.browser().newPage();
    await other.bringToFront();
    if (!(await until(async () => (await page.evaluate(() => Module.savesKept || 0)) > saves, 30)))
      throw new Error('no save on hiding within 30 s');
    await page.reload();
    await page.bringToFront();
    await other.close();
    if (!(await until(() => playing(page), 120))) throw new Error('no first frame of play within 120 s of coming back');
    await play(page, Date.now() + 20000);
    await writeProfile(page, `${output}.hidden`);
  });
  // A new player whose page starts again at the game's first frame, before the first frame of play, as a page that
  // finds the rest of the program of another build does (it is hidden, which saves, and then reloads), twice: those
  // starts read saves written before the game had anything to keep.
  await onASlowPhone('Asia/Shanghai', async (page) => {
    for (let start = 0; start < 2; ++start) {
      if (!(await until(() => page.evaluate(() => typeof Module !== 'undefined' && Module.calledRun &&
                                                   Browser.mainLoop.currentFrameNumber > 0), 120)))
        throw new Error('no first frame within 120 s');
      await page.evaluate(() => Module._islekeep_page_shown(0));
      await pause(0.1);
      if (!(await until(() => page.evaluate(() => !Module.saveCopying), 30)))
        throw new Error('the save on leaving at the first frame still copying after 30 s');
      await page.reload();
    }
    if (!(await until(() => playing(page), 120)))
      throw new Error('no first frame of play within 120 s of starting again');
    await play(page, Date.now() + 20000);
    await writeProfile(page, `${output}.restarted`);
  });
  // A player whose stored save a start finds troubled, one trouble after another: a newer version's, an older
  // version's, the newest copy missing, a torn write, and every copy damaged. Before each, the game has played long
  // enough to keep three generations, and the page has gone, so that its last copy is what the store holds.
  await onASlowPhone('Asia/Shanghai', async (page) => {
    for (const [name, trouble] of storedFileTroubles) {
      if (!(await until(() => playing(page), 120)))
        throw new Error(`no first frame of play within 120 s before ${name}`);
      await tap(page, (await locate(page, 'BuySize/Buy'))[0]);
      const generations = () => page.evaluate(() => FS.readdir('/save').filter((file) => /^preferences/.test(file))
                                                         .length);
      if (!(await until(async () => (await generations()) >= 3, 90)))
        throw new Error(`not three generations of the save within 90 s before ${name}`);
      const saves = await page.evaluate(() => Module.savesKept || 0);
      if (!(await until(async () => (await page.evaluate(() => Module.savesKept || 0)) > saves + 1, 90)))
        throw new Error(`no save kept within 90 s before ${name}`);
      await page.goto(site + 'manifest.webmanifest');
      await pause(1);
      if (!(await troubleTheStoredSave(page, trouble))) throw new Error(`nothing in the store to change for ${name}`);
      await page.goto(site + 'index.html');
      if (!(await until(() => playing(page), 120)))
        throw new Error(`no first frame of play within 120 s after ${name}`);
      await play(page, Date.now() + 15000);
      await writeProfile(page, `${output}.${name}`);
    }
  });
  // A new player in Spain, whose game opens in Spanish, with the consent screen.
  await onASlowPhone('Europe/Madrid', async (page) => {
    await until(async () => (await tappables(page)).length > 0, 120);
    await play(page, Date.now() + 30000);
    if (!(await playing(page))) throw new Error('no play past the consent screen within 30 s');
    await writeProfile(page, `${output}.europe`);
  }, ['es-ES', 'es']);
}

main().then(() => process.exit(0), (error) => {
  console.error(error.message);
  process.exit(1);
});
