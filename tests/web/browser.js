// The web build played by touch in headless Chromium: the first frame of play, the first lessons, a save that
// outlives a reload and a restarted browser, the back gesture, play at three shapes of screen, and a new player on a
// phone: sound from the first tap, a notch and a home bar, the phone held on its side, and a chest claimed by touch.
// Any exception or error line in the console fails it.
// Usage: node browser.js URL PROFILE_FOLDER [SHOTS_FOLDER], with puppeteer-core on NODE_PATH.
const {mkdirSync, readdirSync, readFileSync, rmSync, statSync} = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const chromium = require('./chromium');

const [url, profile, shots] = process.argv.slice(2);
const problems = [];
// Error lines that the scenario under way expects, each a piece of the line, and those seen.
let expected = [];
const seen = [];
const figures = {};
// The functions of the rest of the program called through their placeholders, as the runtime tells them.
const placeholders = [];

function fail(message) {
  throw new Error(message);
}

async function launch() {
  return chromium.launch(profile);
}

async function open(browser, viewport) {
  const page = (await browser.pages())[0] || await browser.newPage();
  page.on('console', (message) => {
    const line = `${message.type()}: ${message.text()}`;
    if (process.env.ISLEKEEP_WEB_VERBOSE) console.log(line);
    if (message.text().startsWith('placeholder function called')) placeholders.push(message.text());
    // A WebGL call that the browser refuses is told only as a warning.
    if (message.type() !== 'error' && !message.text().startsWith('WebGL:')) return;
    if (expected.some((piece) => line.includes(piece))) seen.push(line);
    else problems.push(line);
  });
  page.on('pageerror', (error) => problems.push(`exception: ${error.message}`));
  // Far from Europe, where the game opens with its consent screen.
  await page.emulateTimezone('Asia/Shanghai');
  await page.setViewport(viewport);
  return page;
}

const portrait = (width, height) => ({width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true});

// What the game lists through one of its exported functions: each object's path, its middle, its rectangle and the
// height of its letters in page pixels, and its text.
async function ask(page, exported, argument = null) {
  return page.evaluate((exported, argument) => {
    if (typeof Module === 'undefined' || !Module.calledRun || !Module[exported]) return [];
    const top = stackSave();
    // A game that has stopped answers nothing.
    const found = JSON.parse(UTF8ToString(argument === null ? Module[exported]()
                                                            : Module[exported](allocateUTF8OnStack(argument))) || '[]');
    stackRestore(top);
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    const x = (share) => canvas.left + share * canvas.width;
    const y = (share) => canvas.top + share * canvas.height;
    return found.map((each) => ({...each, x: x(each.x), y: y(each.y), left: x(each.left), right: x(each.right),
                                 top: y(each.top), bottom: y(each.bottom), letters: each.letters * canvas.height}));
  }, exported, argument);
}

// The shown objects whose path ends so.
const locate = (page, pathEnd) => ask(page, '_islekeep_locate', pathEnd);
// Whatever a tap would press now.
const tappables = (page) => ask(page, '_islekeep_tappables');

async function one(page, pathEnd) {
  const found = await locate(page, pathEnd);
  if (found.length === 0) fail(`${pathEnd} is not shown`);
  return found[0];
}

async function until(what, condition, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const result = await condition();
    if (result) return result;
    if (Date.now() > end) fail(`${what} did not happen within ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

async function tap(page, point) {
  await page.touchscreen.tap(point.x, point.y);
  await pause(0.4);
}

async function drag(page, from, to) {
  await page.touchscreen.touchStart(from.x, from.y);
  const steps = 10;
  for (let step = 1; step <= steps; ++step) {
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps);
    await pause(0.03);
  }
  await pause(0.2);
  await page.touchscreen.touchEnd();
  await pause(0.8);
}

const money = async (page) => Number((await one(page, 'StashUI/Money/Label')).text.replace(/[^0-9.]/g, ''));

// Each tower with its level, read from the badge nearest to it.
async function towers(page) {
  const bodies = await locate(page, 'tower_base');
  const badges = await locate(page, 'Badge/Level');
  return bodies.map((tower) => {
    let nearest = null;
    for (const badge of badges)
      if (!nearest || Math.hypot(badge.x - tower.x, badge.y - tower.y) < Math.hypot(nearest.x - tower.x, nearest.y - tower.y))
        nearest = badge;
    return {x: tower.x, y: tower.y, level: nearest ? Number(nearest.text) : 0};
  });
}

// None while the spot is not shown, as in the first frames after a start, so that a wait for it goes on.
async function towerOn(page, spot) {
  const at = (await locate(page, spot))[0];
  if (!at) return null;
  const reach = Math.min(page.viewport().width, page.viewport().height) * 0.04;
  return (await towers(page)).find((tower) => Math.hypot(tower.x - at.x, tower.y - at.y) < reach);
}

async function firstFrameOfPlay(page) {
  // The stash panel has started once its buy button shows a price, or on an event island its timer: in the frames
  // before, the battle stands built but unplaced under the logo, its buy button where a tap would miss the one drawn
  // a moment later.
  await until('the first frame of play',
              async () => (await locate(page, 'BuySize/Buy/Price/Cost')).some((each) => each.text) ||
                          (await locate(page, 'BuySize/Buy/Timer')).length > 0, 90);
}

async function buy(page) {
  const before = (await towers(page)).length;
  await tap(page, await one(page, 'BuySize/Buy'));
  await until('a bought tower', async () => (await towers(page)).length > before, 10);
}

// Drags the tower that waits off the field onto a spot, and expects one of that level there.
async function place(page, spot, level) {
  const field = [];
  for (const name of ['TowerLocation1', 'TowerLocation2']) field.push(await towerOn(page, name));
  const waiting = (await towers(page)).filter((tower) => !field.some((on) => on && on.x === tower.x && on.y === tower.y));
  if (waiting.length !== 1) fail(`not one tower waits to be placed: ${JSON.stringify(waiting)}`);
  await drag(page, waiting[0], await one(page, spot));
  await until(`a tower of level ${level} on ${spot}`, async () => (await towerOn(page, spot) || {}).level === level, 5);
}

// Whether the rest of the program stood joined in the first frame of play, looked at in that frame itself.
const joinedInTheFirstFrameOfPlay = (page) => page.evaluate(() => new Promise((resolve) => {
  const look = () => {
    if (typeof Module !== 'undefined' && Module.calledRun && Module._islekeep_locate) {
      const top = stackSave();
      const price = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('BuySize/Buy/Price/Cost'))));
      const timer = JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack('BuySize/Buy/Timer'))));
      stackRestore(top);
      if (price.some((each) => each.text) || timer.length > 0) return resolve(!!Module.deferredCodeArrival);
    }
    requestAnimationFrame(look);
  };
  look();
}));

// The rest of the program came of itself, with nothing held waiting for it.
async function restOfTheProgramFetchedAhead(when) {
  const arrival = await until(`the rest of the program after ${when}`,
                              () => page.evaluate(() => Module.deferredCodeArrival), 30);
  if (arrival.how !== 'fetched') fail(`after ${when} the rest of the program came as ${JSON.stringify(arrival)}`);
}

// The frame as it stands, drawn by SDL's renderer and then straight through WebGL, as the game draws: the two must be
// alike, pixel for pixel.
async function drawnAlikeBothWays(page, where) {
  const drawn = await page.evaluate(() => JSON.parse(UTF8ToString(Module._islekeep_compare_drawing())));
  figures[`drawnBothWays ${where}`] = drawn;
  if (!drawn.direct) fail(`${where}: the game does not draw straight through WebGL`);
  if (drawn.pixels === 0 || drawn.pixels !== drawn.libraryPixels || drawn.differing > 0)
    fail(`${where}: the frame drawn straight through WebGL differs from SDL's renderer's in ${drawn.differing} of ` +
         `${drawn.pixels} pixels (${drawn.libraryPixels} read from SDL's), by up to ${drawn.largest}`);
}

async function shot(page, name) {
  if (!shots) return;
  mkdirSync(shots, {recursive: true});
  await page.screenshot({path: `${shots}/${name}.png`});
}

// Counts the copies of the save that the browser has taken.
const savesKept = (page) => page.evaluate(() => (typeof Module !== 'undefined' && Module.savesKept) || 0);

const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const phoneOnItsSide = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                        isLandscape: true};
const notch = 47;
const homeBar = 34;

const soundState = (page) => page.evaluate(
    () => (typeof Module !== 'undefined' && Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state) ||
          'absent');
// The browser's player of the music, as it stands: whether it plays, at what volume and how far into the track.
const music = (page) => page.evaluate(() => {
  const player = typeof Module !== 'undefined' && Module.islekeepMusic;
  const output = Module.SDL2 && Module.SDL2.audioContext;
  return player ? {state: player.state, playing: !!player.source, volume: player.gain ? player.gain.gain.value : -1,
                   at: player.position(), output: output && output.state,
                   rate: player.buffer ? player.buffer.sampleRate : 0, outputRate: output ? output.sampleRate : 0,
                   heldBytes: player.buffer ? player.buffer.length * player.buffer.numberOfChannels * 4 : 0} : null;
});
const paused = (page) => page.evaluate(() => !!(Module._islekeep_paused && Module._islekeep_paused()));
// The text of the notice that asks for the phone to be turned, empty while it is not shown.
const turnNotice = (page) => page.evaluate(() => {
  const notice = document.getElementById('turn');
  return notice && getComputedStyle(notice).display !== 'none' && notice.getBoundingClientRect().height > 0 ?
      notice.textContent.trim() : '';
});
const named = (list) => list.map((each) => `${each.path} [${[each.left, each.top, each.right, each.bottom].map(
    (v) => v.toFixed(1))}]`).join(', ');

// Spanish, chosen from the menu, which is closed again.
async function chooseSpanish(page) {
  await tap(page, await one(page, 'MenuButton'));
  await tap(page, await until('the language button', async () => (await locate(page, 'Panel/Language'))[0], 5));
  await tap(page, await until('the languages', async () => (await locate(page, 'Languages/Spanish'))[0], 5));
  await until('the game in Spanish', async () => (await one(page, 'TopBar/Progress/Label')).text.includes('isla'), 5);
  await tap(page, await one(page, 'MenuButton'));
  await pause(0.5);
}

// A new player on a phone, touch only, at three device pixels to the page's one. The sound runs from the first tap;
// with a notch and a home bar nothing to tap or read lies under them; at 360 page pixels across every text is
// readable; in Spanish, held on its side, the game waits under a notice, and goes on once the phone is upright again.
async function onAPhone() {
  rmSync(profile, {recursive: true, force: true});
  const browser = await launch();
  page = await open(browser, phone);
  // Chromium driven so lets any page start sound, and counts its navigation as a gesture. A phone's browser lets
  // sound start only after a gesture that activates the page: a key, a mouse button, a click, or a finger lifted,
  // but not a finger put down. The page is held to that rule here, its listener ahead of any of the page's own.
  await page.evaluateOnNewDocument(() => {
    let activated = false;
    const activate = (event) => {
      if (event.type !== 'pointerdown' || event.pointerType === 'mouse') activated = activated || event.isTrusted;
    };
    for (const type of ['keydown', 'mousedown', 'pointerdown', 'pointerup', 'touchend', 'click'])
      window.addEventListener(type, activate, {capture: true});
    // As the browser does, a resume asked for too early waits for one that may start the sound.
    const waiting = [];
    const Browsers = window.AudioContext;
    window.AudioContext = window.webkitAudioContext = class extends Browsers {
      constructor(...options) {
        super(...options);
        if (!activated) super.suspend();
      }
      resume() {
        if (!activated) return new Promise((resolve) => waiting.push(resolve));
        return super.resume().then(() => waiting.splice(0).forEach((resolve) => resolve()));
      }
    };
  });
  // The page's long tasks: its frames, and the browser's own work between them.
  await page.evaluateOnNewDocument(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const task of list.getEntries()) window.longTasks.push([task.startTime, task.duration]);
    }).observe({type: 'longtask', buffered: true});
  });
  let drawnByTheGame = 0;
  page.on('console', (message) => drawnByTheGame += message.text().includes('rasterised by the game instead'));
  const session = await page.createCDPSession();
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  const playing = await page.evaluate(() => performance.now());
  // The battle's pictures are rasterised by the browser, off the game's frames, each in a short task of its own: a
  // picture that the game rasterised itself would hold up one frame for several hundred milliseconds.
  const pictures = () => page.evaluate(() => Module.islekeepRasteriser || {asked: 0, drawn: 0, failed: 0});
  await until('the battle\'s pictures', async () => {
    const {asked, drawn, failed} = await pictures();
    return asked > 0 && drawn + failed === asked;
  }, 20);
  const {drawn, failed, longestMs} = await pictures();
  figures.phonePicturesFromTheBrowser = drawn;
  figures.phoneLongestPictureMs = Math.round(longestMs);
  // The page's longest task past the first frame of play, which starts the game, until the pictures are all in, as a
  // figure: on this machine it is mostly the software drawing of a canvas of 1170 x 2532, and the game's own work.
  // Taken before the island is drawn in the page below, whose draws whole are one long task of this case's own.
  const tasks = await page.evaluate((from) => window.longTasks.filter(([start]) => start > from), playing);
  figures.phoneLongestTaskAsPicturesCameMs = Math.round(Math.max(0, ...tasks.map(([, length]) => length)));
  if (failed > 0 || drawn < 20 || drawnByTheGame > 0)
    fail(`the browser drew ${drawn} of the battle's pictures, failed at ${failed}, and ${drawnByTheGame} did not fit`);
  // A large picture taken a band of rows at a time comes out as it does taken whole, at a size whose rows do not
  // divide into the bands. Drawn in bands too, the browser smooths a few edges a little differently, so there each
  // pixel, premultiplied, is as good as the same.
  const banding = await page.evaluate(async () => {
    const url = URL.createObjectURL(new Blob([FS.readFile('/content/art/islands/island_1.svg')], {type: 'image/svg+xml'}));
    const image = new Image();
    image.src = url;
    await image.decode();
    const draw = (bandPixels, drawPixels) => {
      const step = Module.islekeepRasteriser.picture(image, 1171, 2533, bandPixels, drawPixels);
      let steps = 1;
      for (let done = step(); ; done = step(), ++steps) if (done) return {...done, steps};
    };
    const whole = draw(Infinity);
    const taken = draw(20000);
    const drawn = draw(Infinity, 100000);
    const differing = whole.pixels.findIndex((pixel, i) => pixel !== taken.pixels[i]);
    const channel = (pixel, shift) => ((pixel >>> shift) & 255) * (pixel >>> 24) / 255;
    let apart = 0;
    let farthest = 0;
    for (let i = 0; i < whole.pixels.length; ++i) {
      const a = whole.pixels[i], b = drawn.pixels[i];
      if (a === b) continue;
      let most = Math.abs((a >>> 24) - (b >>> 24));
      for (const shift of [0, 8, 16]) most = Math.max(most, Math.abs(channel(a, shift) - channel(b, shift)));
      farthest = Math.max(farthest, most);
      apart += most > 24;
    }
    return {size: `${whole.width}x${whole.height}`, takenSize: `${taken.width}x${taken.height}`,
            drawnSize: `${drawn.width}x${drawn.height}`, takenSteps: taken.steps, drawnSteps: drawn.steps, differing,
            apart, farthest, length: whole.pixels.length};
  });
  figures.bandedIslandPixelsApart = banding.apart;
  if (banding.takenSteps < 10 || banding.size !== banding.takenSize || banding.differing >= 0)
    fail(`the island taken in ${banding.takenSteps} bands at ${banding.takenSize} differs from it taken whole at ` +
         `${banding.size}, first at pixel ${banding.differing} of ${banding.length}`);
  if (banding.drawnSteps < 10 || banding.size !== banding.drawnSize || banding.apart > banding.length / 1000)
    fail(`the island drawn in ${banding.drawnSteps} steps at ${banding.drawnSize} differs from it drawn whole at ` +
         `${banding.size}: ${banding.apart} of ${banding.length} pixels by more than 24, at most ${banding.farthest}`);
  await pause(0.5);
  const before = await soundState(page);
  // A browser that lets sound start without a gesture could not tell a page that wakes it from one that does not.
  if (before !== 'suspended') fail(`the sound is ${before} before any gesture, not suspended`);
  await buy(page);
  await until('the sound running after the first tap', async () => (await soundState(page)) === 'running', 5)
      .catch(async (error) => fail(`${error.message}: it is ${await soundState(page)}`));

  // The music comes after the first frame of play, and the browser plays it itself, through the sound's output, at the
  // game's volume for it, so that the page's thread does nothing for it. Hidden, the page holds it where it stands and
  // goes on from there.
  const heard = await until('the music playing', async () => {
    const now = await music(page);
    return now && now.playing && now.output === 'running' && now.volume > 0 && now;
  }, 60).catch(async (error) => fail(`${error.message}: ${JSON.stringify(await music(page))}`));
  figures.phoneMusicVolume = heard.volume;
  // The track is decoded at a third of the output's rate: the whole of it at the output's rate took the page's thread
  // for longer than a frame on a slow phone as the browser handed it over.
  figures.phoneMusicHeldMB = +(heard.heldBytes / 1e6).toFixed(1);
  if (!(heard.rate > 0 && heard.rate * 3 <= heard.outputRate + 1))
    fail(`the music was decoded at ${heard.rate} Hz for an output at ${heard.outputRate} Hz`);
  await pause(1);
  if ((await music(page)).at <= heard.at) fail(`the music stands still at ${heard.at} s`);
  await page.evaluate(() => Module._islekeep_page_shown(0));
  const held = await until('the music held', async () => {
    const now = await music(page);
    return !now.playing && now;
  }, 3).catch(async (error) => fail(`${error.message} while the page is hidden: ${JSON.stringify(await music(page))}`));
  await pause(0.5);
  if ((await music(page)).at !== held.at) fail('the music moved on while the page was hidden');
  await page.evaluate(() => Module._islekeep_page_shown(1));
  const resumed = await until('the music going on', async () => {
    const now = await music(page);
    return now.playing && now;
  }, 3).catch(async (error) => fail(`${error.message} once the page shows again: ${JSON.stringify(await music(page))}`));
  if (resumed.at < held.at || resumed.at > held.at + 0.5)
    fail(`the music went on at ${resumed.at} s, having been held at ${held.at} s`);

  await session.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: notch, bottom: homeBar, left: 0, right: 0}});
  await pause(1.5);
  const height = phone.height;
  const inside = (each) => each.top >= notch - 0.5 && each.bottom <= height - homeBar + 0.5;
  const buttons = await tappables(page);
  if (buttons.length < 5) fail(`only ${buttons.length} things to tap are listed: ${named(buttons)}`);
  if (!buttons.some((each) => each.path.endsWith('BuySize/Buy'))) fail(`the buy button is not listed: ${named(buttons)}`);
  figures.phoneButtonsTopmost = Math.min(...buttons.map((each) => each.top));
  figures.phoneButtonsLowest = Math.max(...buttons.map((each) => each.bottom));
  const coveredButtons = buttons.filter((each) => !inside(each));
  if (coveredButtons.length > 0) fail(`under the notch or the home bar: ${named(coveredButtons)}`);
  const words = (await locate(page, '')).filter((each) => each.text.trim() && each.letters > 0 &&
                                                     each.y > 0 && each.y < height);
  const coveredWords = words.filter((each) => each.y - each.letters / 2 < notch || each.y + each.letters / 2 > height - homeBar);
  if (coveredWords.length > 0) fail(`texts under the notch or the home bar: ${named(coveredWords)}`);
  await shot(page, 'phone-390x844-insets');

  // At 360 page pixels across, no text of the battle is smaller than 11 of them.
  await page.setViewport({...phone, width: 360, height: 780});
  await pause(1);
  const texts = (await locate(page, '')).filter((each) => each.text.trim() && each.letters > 0);
  figures.smallestLettersAt360 = Math.min(...texts.map((each) => each.letters));
  const small = texts.filter((each) => each.letters < 11);
  if (small.length > 0) fail(`texts smaller than 11 page pixels at 360 across: ${small.map((each) =>
      `${each.path} "${each.text}" ${each.letters.toFixed(1)}`).join(', ')}`);
  await page.setViewport(phone);
  await pause(0.5);

  // Switched off in the menu, the music is silent, and switched on again it plays. The menu comes only once the texts
  // are measured, since once opened it keeps its texts laid out, unseen.
  await tap(page, await one(page, 'MenuButton'));
  await until('the music switch', async () => (await locate(page, 'Switches/Music')).length > 0, 5);
  await pause(0.5);
  await tap(page, await one(page, 'Switches/Music'));
  await until('the music silent', async () => {
    const now = await music(page);
    return now.volume === 0 && !now.playing;
  }, 3).catch(async (error) => fail(`${error.message} once switched off: ${JSON.stringify(await music(page))}`));
  await tap(page, await one(page, 'Switches/Music'));
  await until('the music again', async () => {
    const now = await music(page);
    return now.playing && now.volume > 0;
  }, 10).catch(async (error) => fail(`${error.message} once switched on: ${JSON.stringify(await music(page))}`));
  await tap(page, await one(page, 'MenuButton'));
  await pause(0.5);

  await chooseSpanish(page);

  await page.setViewport(phoneOnItsSide);
  await until('the notice to turn the phone', async () => (await turnNotice(page)).includes('Gira'), 5)
      .catch(async (error) => fail(`${error.message}; the page shows "${await turnNotice(page)}"`));
  await until('the game waiting', () => paused(page), 3);
  await shot(page, 'phone-844x390-turned');
  await page.setViewport(phone);
  await until('the notice gone', async () => (await turnNotice(page)) === '', 5);
  await until('the game going on', async () => !(await paused(page)), 3);
  await buy(page);
  await browser.close();

  // Started on its side, in English: the notice comes before any play, and play comes once the phone is upright.
  rmSync(profile, {recursive: true, force: true});
  const again = await launch();
  page = await open(again, phoneOnItsSide);
  await page.goto(url, {waitUntil: 'load'});
  await until('the notice to turn the phone', async () => (await turnNotice(page)).startsWith('Turn your phone'), 60)
      .catch(async (error) => fail(`${error.message}; the page shows "${await turnNotice(page)}"`));
  await shot(page, 'phone-844x390-started-turned');
  await page.setViewport(phone);
  await firstFrameOfPlay(page);
  await again.close();
}

// A returning player on a phone, touch only, whose last session ended with a chest waiting: each tap opens it or
// sends a revealed card away, and a finger on the summary's Claim takes the cards and closes the chest, with no mouse
// event on the way. The ads' sound hooks say that they have nothing behind them as the chest closes.
async function chestClaimedByTouch() {
  rmSync(profile, {recursive: true, force: true});
  const browser = await launch();
  page = await open(browser, phone);
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  const {kept, copying} = await page.evaluate(() => ({kept: Module.savesKept || 0, copying: !!Module.saveCopying}));
  await buy(page);
  await until('a save kept', async () => (await savesKept(page)) > kept + (copying ? 1 : 0), 40);
  await page.close();
  // The stored save is now that of the player with the chest, a desktop save: its older generations go.
  const waiting = readFileSync(path.join(__dirname, 'chest-waiting.xml'), 'utf8');
  const aside = await browser.newPage();
  await aside.goto(`${url}manifest.webmanifest`, {waitUntil: 'load'});
  const changed = await troubleTheStoredSave(
      aside, `(path) => (path.endsWith('/preferences.xml') ? ${JSON.stringify(waiting)} : null)`);
  if (!changed.includes('/save/preferences.xml')) fail(`the chest's save went into ${JSON.stringify(changed)}`);
  await aside.close();

  page = await open(browser, phone);
  await page.evaluateOnNewDocument(() => {
    window.mouseEvents = [];
    for (const type of ['mousedown', 'mouseup', 'click'])
      window.addEventListener(type, (event) => window.mouseEvents.push(event.type), {capture: true});
  });
  expected = ['implement method'];
  await page.goto(url, {waitUntil: 'load'});
  await until('the waiting chest', async () => (await locate(page, 'Prompt/TapToOpen'))[0], 60);
  let taps = 0;
  const claim = await until('the chest\'s summary', async () => {
    const found = (await tappables(page)).find((each) => each.path.endsWith('Overview/Actions/Claim'));
    if (found) return found;
    await tap(page, {x: 20, y: phone.height / 2});
    ++taps;
    return null;
  }, 120);
  figures.chestTapsToItsSummary = taps;
  await shot(page, 'phone-chest-summary');
  await tap(page, claim);
  await until('the chest closed by a finger on Claim',
              async () => (await locate(page, 'Pages/ChestOpening')).length === 0, 10);
  const mouse = await page.evaluate(() => window.mouseEvents);
  if (mouse.length > 0) fail(`the page had mouse events from the fingers: ${mouse.join(', ')}`);
  expected = [];
  await browser.close();
}

let page = null;

// Serves the web build's folder (ISLEKEEP_SITE) as a plain host does, but hands each ask to `shape` first, with how
// many times that file has been asked for and the request: it may answer in its place, or cut the answer off.
function shapingServer(shape) {
  const folder = process.env.ISLEKEEP_SITE;
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
                 '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
  const asked = {};
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname).slice(1) || 'index.html';
    asked[name] = (asked[name] || 0) + 1;
    const file = path.join(folder, name);
    let bytes = null;
    try {
      if (!path.relative(folder, file).startsWith('..') && statSync(file).isFile()) bytes = readFileSync(file);
    } catch {}
    if (!bytes) return response.writeHead(404).end();
    const type = types[path.extname(file)] || 'application/octet-stream';
    if (shape(name, asked[name], bytes, response, type, request)) return;
    response.writeHead(200, {'Content-Type': type, 'Content-Length': bytes.length}).end(bytes);
  });
  server.asked = asked;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The loading bar on a phone, through a start whose first package has its connection dropped part of the way in and
// then comes cut short, as a flaky network or a proxy may hand it over: the bar never goes back, and it stands at
// 100% as the game's splash takes over.
async function loadingBarThroughAFlakyStart() {
  rmSync(profile, {recursive: true, force: true});
  const dropped = 0.4;
  const cut = 0.7;
  const server = await shapingServer((name, ask, bytes, response, type) => {
    // The worker would keep the page's later asks from being seen.
    if (name === 'service-worker.js') return response.writeHead(404).end(), true;
    if (name !== 'islekeep.data' || ask > 2) return false;
    if (ask === 2) {
      const part = bytes.subarray(0, Math.floor(bytes.length * cut));
      response.writeHead(200, {'Content-Type': type, 'Content-Length': part.length}).end(part);
      return true;
    }
    // The whole length is promised, a part sent, and the connection dropped once the page has had that part.
    response.writeHead(200, {'Content-Type': type, 'Content-Length': bytes.length});
    response.write(bytes.subarray(0, Math.floor(bytes.length * dropped)));
    setTimeout(() => response.socket.destroy(), 500);
    return true;
  });
  const browser = await launch();
  page = await open(browser, phone);
  // Each value that the bar shows, and whether the loading screen had begun to fade by then.
  await page.evaluateOnNewDocument(() => {
    window.barShown = [];
    document.addEventListener('DOMContentLoaded', () => {
      const bar = document.getElementById('progress');
      const loading = document.getElementById('loading');
      const note = () => window.barShown.push({
        value: Number(bar.getAttribute('aria-valuenow')), width: bar.firstElementChild.style.width,
        text: document.getElementById('percent').textContent, gone: loading.classList.contains('gone') || loading.hidden,
        at: Math.round(performance.now())});
      new MutationObserver(note).observe(bar, {attributes: true, attributeFilter: ['aria-valuenow']});
      new MutationObserver(note).observe(loading, {attributes: true, attributeFilter: ['class', 'hidden']});
    });
  });
  expected = ['status of 404', 'response code (404)', 'ERR_CONTENT_LENGTH_MISMATCH'];
  await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'domcontentloaded'});
  // The loading screen as the phone shows it, while the package is asked for again.
  await until('the first package asked for again', () => (server.asked['islekeep.data'] || 0) >= 2, 60);
  await shot(page, 'phone-loading-again');
  await until('the first package asked for a third time', () => (server.asked['islekeep.data'] || 0) >= 3, 60);
  await shot(page, 'phone-loading-whole');
  await firstFrameOfPlay(page);
  await shot(page, 'phone-first-frame');
  // The hub may start under the logo, before the game has drawn a frame whole: the loading screen fades a frame
  // after that.
  await until('the loading screen fading', () => page.evaluate(() => window.barShown.some((each) => each.gone)), 15)
      .catch(async (error) => fail(`${error.message}: ${(await page.evaluate(() => window.barShown)).map(
          (each) => each.value).join(' ')}`));
  const shown = await page.evaluate(() => window.barShown);
  figures.loadingBar = shown.map((each) => `${each.value}${each.gone ? ' (fading)' : ''}`).join(' ');
  const wrong = shown.filter((each) => each.text !== `${each.value}%` || each.width !== `${each.value}%`);
  if (wrong.length > 0) fail(`the bar's width or its percentage differ from its value: ${JSON.stringify(wrong)}`);
  const back = shown.findIndex((each, i) => i > 0 && each.value < shown[i - 1].value);
  if (back >= 0) fail(`the bar went back from ${shown[back - 1].value}% to ${shown[back].value}%: ${figures.loadingBar}`);
  const fading = shown.findIndex((each) => each.gone);
  if (fading < 0) fail(`the loading screen never faded: ${figures.loadingBar}`);
  if (shown[fading].value !== 100)
    fail(`the bar stood at ${shown[fading].value}% as the game's splash took over: ${figures.loadingBar}`);
  const asks = {'islekeep.data': 3, 'islekeep.data.json': 2};
  for (const [name, times] of Object.entries(asks))
    if (server.asked[name] !== times) fail(`${name} was asked for ${server.asked[name]} times, not ${times}`);
  expected = [];
  await browser.close();
  server.close();
}

// A cold start on a slow phone: the loading screen stays until the game has drawn its splash whole, logo and all, and
// only then fades into it. The canvas, which draws nothing before the game's first frames, is never seen black. What
// lies under the loading screen is looked at as it begins to fade, with the loading screen taken out of the picture.
async function loadingScreenFadesIntoTheSplash() {
  rmSync(profile, {recursive: true, force: true});
  const browser = await launch();
  page = await open(browser, phone);
  const session = await page.target().createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('DOMContentLoaded', () => {
      const loading = document.getElementById('loading');
      new MutationObserver(() => {
        if (window.fadeBegan || !loading.classList.contains('gone')) return;
        const whole = typeof Module !== 'undefined' && Module._islekeep_whole_frames;
        window.fadeBegan = {wholeFrames: whole ? Module._islekeep_whole_frames() : 0,
                            at: Math.round(performance.now())};
        loading.style.visibility = 'hidden';
      }).observe(loading, {attributes: true, attributeFilter: ['class']});
    });
  });
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  const began = await until('the loading screen beginning to fade', () => page.evaluate(() => window.fadeBegan), 120);
  const under = await colours(page);
  await shot(page, 'phone-under-the-fade');
  figures.underTheFade = {...began, colours: under};
  if (began.wholeFrames === 0) fail('the loading screen began to fade before the game had drawn a whole frame');
  // A black or bare canvas shows a colour or two; the splash's logo, or the sea and the labels of play, many more.
  if (under < 8) fail(`as the loading screen began to fade, the canvas under it showed ${under} colours`);
  await session.send('Emulation.setCPUThrottlingRate', {rate: 1});
  await firstFrameOfPlay(page);
  await browser.close();
}

// A game that never says it has drawn, as one stuck under its splash would not: the loading screen fades all the
// same, about 8 s after the game has started running, and not much before.
async function loadingScreenFadesWithoutWordFromTheGame() {
  rmSync(profile, {recursive: true, force: true});
  const browser = await launch();
  page = await open(browser, phone);
  await page.evaluateOnNewDocument(() => {
    // The page's hook for the word is set on its Module, and the game looks for it there: both go unanswered.
    Object.defineProperty(Object.prototype, 'gameDrawn', {get: () => undefined, set: () => {}, configurable: true});
    document.addEventListener('DOMContentLoaded', () => {
      const loading = document.getElementById('loading');
      new MutationObserver(() => {
        if (!window.fadeAt && loading.classList.contains('gone')) window.fadeAt = performance.now();
      }).observe(loading, {attributes: true, attributeFilter: ['class']});
    });
  });
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  const ranAt = () => page.evaluate(() => {
    const mark = performance.getEntriesByName('islekeep: game runs')[0];
    return mark ? mark.startTime : null;
  });
  const ran = await until('the game running', ranAt, 60);
  const fadeAt = await until('the loading screen fading without word from the game',
                             () => page.evaluate(() => window.fadeAt), 15);
  figures.fadeWithoutWord = Math.round(fadeAt - ran);
  if (fadeAt - ran < 7800 || fadeAt - ran > 9500)
    fail(`the loading screen began to fade ${Math.round(fadeAt - ran)} ms after the game ran, not about 8 s`);
  await browser.close();
}

// What the first frame of play waits for is asked for as soon as the page's head has come, before its first script
// has, all at once; the page's own asks then take those downloads up, so that each file is fetched once. The later
// packages are asked for only once that first download has come whole.
async function firstDownloadAskedFromTheHead() {
  rmSync(profile, {recursive: true, force: true});
  const first = ['islekeep.wasm', 'islekeep.data.json', 'islekeep.data'];
  const later = ['islekeep-art.data', 'islekeep-effects.data', 'islekeep-music.data'];
  const held = 2000;
  let restSent = false;
  const askedWhileHeld = [];
  let firstCame = 0;
  const laterTooSoon = [];
  // The effects are held back until the page is kept busy.
  let releaseEffects = null;
  const effectsHeld = new Promise((resolve) => { releaseEffects = resolve; });
  const server = await shapingServer((name, ask, bytes, response, type) => {
    if (name === 'service-worker.js') return response.writeHead(404).end(), true;
    if (!restSent) askedWhileHeld.push(name);
    if (later.includes(name) && firstCame < first.length) laterTooSoon.push(name);
    if (name === 'islekeep-effects.data') {
      effectsHeld.then(() => response.writeHead(200, {'Content-Type': type, 'Content-Length': bytes.length}).end(bytes));
      return true;
    }
    if (first.includes(name)) {
      response.on('finish', () => ++firstCame);
      return false;
    }
    if (name !== 'index.html') return false;
    // The page up to its first script, and the rest a while later, as a slow network may hand it over.
    const cut = bytes.indexOf('<script>');
    response.writeHead(200, {'Content-Type': type, 'Content-Length': bytes.length});
    response.write(bytes.subarray(0, cut));
    setTimeout(() => {
      restSent = true;
      response.end(bytes.subarray(cut));
    }, held);
    return true;
  });
  const browser = await launch();
  page = await open(browser, phone);
  expected = ['status of 404', 'response code (404)'];
  await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'domcontentloaded'});
  await firstFrameOfPlay(page);
  const missing = first.filter((name) => !askedWhileHeld.includes(name));
  if (missing.length > 0)
    fail(`${missing.join(', ')} waited for the page's script: asked while it was held, ${askedWhileHeld.join(', ')}`);
  const twice = first.filter((name) => server.asked[name] !== 1);
  if (twice.length > 0)
    fail(`fetched other than once: ${twice.map((name) => `${name} ${server.asked[name]} times`).join(', ')}`);
  if (laterTooSoon.length > 0) fail(`${laterTooSoon.join(', ')} asked for while the first download still came`);
  // The later packages are written in the page's idle moments; a page that has none, as a slow phone's may not for a
  // while, still gets them: the effects, held back until now.
  await page.evaluate(() => {
    const channel = new MessageChannel();
    const until = performance.now() + 20000;
    channel.port1.onmessage = () => {
      const start = performance.now();
      while (performance.now() - start < 30) {}
      if (performance.now() < until) channel.port2.postMessage(0);
    };
    channel.port2.postMessage(0);
  });
  releaseEffects();
  await until('the effects with the page kept busy', () => page.evaluate(() => FS.analyzePath('/sounds').exists &&
                                                                      FS.readdir('/sounds').length > 10), 15);
  expected = [];
  await browser.close();
  server.close();
}

// A second start, from the service worker, which has every file at once: the bar still counts each file as it comes
// whole, never goes back and stands at 100% as the game's splash takes over, and no response is copied to count its
// bytes on the way, which would only hold up a slow phone's start.
async function loadingBarFromTheWorker() {
  rmSync(profile, {recursive: true, force: true});
  const browser = await launch();
  page = await open(browser, phone);
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  await page.evaluate(() => Module.registerWorker && Module.registerWorker());
  await until('the service worker', () => page.evaluate(() => !!navigator.serviceWorker.controller), 60);
  await page.evaluateOnNewDocument(() => {
    window.barShown = [];
    window.responsesCopied = [];
    const copy = Response.prototype.clone;
    Response.prototype.clone = function () {
      window.responsesCopied.push(this.url.replace(/^.*\//, ''));
      return copy.apply(this, arguments);
    };
    document.addEventListener('DOMContentLoaded', () => {
      const bar = document.getElementById('progress');
      const loading = document.getElementById('loading');
      const note = () => window.barShown.push({value: Number(bar.getAttribute('aria-valuenow')),
                                               text: document.getElementById('percent').textContent,
                                               gone: loading.classList.contains('gone') || loading.hidden});
      new MutationObserver(note).observe(bar, {attributes: true, attributeFilter: ['aria-valuenow']});
      new MutationObserver(note).observe(loading, {attributes: true, attributeFilter: ['class', 'hidden']});
    });
  });
  await page.reload({waitUntil: 'load'});
  await firstFrameOfPlay(page);
  // The loading screen fades a frame after the hub's start under the logo, which may be after the first frame of play.
  await until('the loading screen fading', () => page.evaluate(() => window.barShown.some((each) => each.gone)), 15)
      .catch(async (error) => fail(`${error.message}: ${(await page.evaluate(() => window.barShown)).map(
          (each) => each.value).join(' ')}`));
  const {shown, copied, fromWorker} = await page.evaluate(() => ({
    shown: window.barShown, copied: window.responsesCopied, fromWorker: !!navigator.serviceWorker.controller}));
  if (!fromWorker) fail('the second start did not come from the service worker');
  const values = shown.map((each) => `${each.value}${each.gone ? ' (fading)' : ''}`).join(' ');
  figures.loadingBarFromTheWorker = values;
  if (shown.some((each) => each.text !== `${each.value}%`)) fail(`the percentage differs from the bar: ${values}`);
  if (shown.some((each, i) => i > 0 && each.value < shown[i - 1].value)) fail(`the bar went back: ${values}`);
  const fading = shown.find((each) => each.gone);
  if (!fading || fading.value !== 100) fail(`the bar did not stand at 100% as the splash took over: ${values}`);
  if (copied.length > 0) fail(`responses copied to count them on a start from the worker: ${copied.join(', ')}`);
  await browser.close();
}

// The program's script runs, and the program is made ready, as soon as they have come, though the rest of the page
// is still on its way; the game itself starts only once the page is there whole, and then plays.
async function programReadyBeforeThePageIsWhole() {
  rmSync(profile, {recursive: true, force: true});
  const held = 4000;
  const server = await shapingServer((name, ask, bytes, response, type) => {
    if (name === 'service-worker.js') return response.writeHead(404).end(), true;
    if (name !== 'index.html') return false;
    // The head whole, and the page's elements a while later.
    const cut = bytes.indexOf('<body>');
    response.writeHead(200, {'Content-Type': type, 'Content-Length': bytes.length});
    response.write(bytes.subarray(0, cut));
    setTimeout(() => response.end(bytes.subarray(cut)), held);
    return true;
  });
  const browser = await launch();
  page = await open(browser, phone);
  expected = ['status of 404', 'response code (404)'];
  await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'domcontentloaded'});
  await firstFrameOfPlay(page);
  const times = await page.evaluate(() => {
    const at = (name) => {
      const mark = performance.getEntriesByName(`islekeep: ${name}`)[0];
      return mark ? Math.round(mark.startTime) : null;
    };
    return {read: Math.round(performance.getEntriesByType('navigation')[0].domContentLoadedEventStart),
            ran: at('script ran'), instantiated: at('program instantiated'), starts: at('game starts')};
  });
  figures.programReadyBeforeThePage = times;
  if (times.ran === null || times.ran >= times.read)
    fail(`the program's script ran only once the page was read whole: ${JSON.stringify(times)}`);
  if (times.instantiated === null || times.instantiated >= times.read)
    fail(`the program was made ready only once the page was read whole: ${JSON.stringify(times)}`);
  if (times.starts < times.read) fail(`the game started before the page was read whole: ${JSON.stringify(times)}`);
  expected = [];
  await browser.close();
  server.close();
}

// The browser keeps a program's compiled code beside the copy it was compiled from, and a start from the service
// worker looks only beside the worker's copy: a first start, whose program came from the server, compiles the
// worker's copy as well once the worker has it, so that the next start can find the code there; but not where the
// worker holds another build's program, which would be compiled for nothing.
async function programCompiledFromTheWorkersCopy() {
  for (const sameBuild of [true, false]) {
    rmSync(profile, {recursive: true, force: true});
    // The server's answers name the program's version: another build's is the one the worker fetches as it installs.
    const server = await shapingServer((name, ask, bytes, response, type) => {
      if (name !== 'islekeep.wasm') return false;
      const version = sameBuild || ask === 1 ? '"one"' : '"two"';
      response.writeHead(200, {'Content-Type': type, 'Content-Length': bytes.length, 'ETag': version}).end(bytes);
      return true;
    });
    const browser = await launch();
    page = await open(browser, phone);
    await page.evaluateOnNewDocument(() => {
      const compile = WebAssembly.compileStreaming;
      window.programsCompiled = [];
      WebAssembly.compileStreaming = function (response) {
        window.programsCompiled.push(response.headers.get('ETag'));
        return compile.apply(this, arguments);
      };
    });
    await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'load'});
    await firstFrameOfPlay(page);
    await until('the service worker', () => page.evaluate(() => !!navigator.serviceWorker.controller), 60);
    const compiled = () => page.evaluate(() => window.programsCompiled);
    if (sameBuild) {
      await until('the worker\'s copy compiled', async () => (await compiled()).length === 2, 15);
    } else {
      await until('the worker\'s copy asked for', async () => server.asked['islekeep.wasm'] >= 2, 15);
      await pause(3);
      if ((await compiled()).length !== 1)
        fail(`another build's program was compiled from the worker: ${JSON.stringify(await compiled())}`);
    }
    if ((await compiled())[0] !== '"one"') fail(`the start compiled ${(await compiled())[0]} first`);
    await browser.close();
    server.close();
  }
}

// How many different colours a grid of points across the page shows, as a screenshot has them: a picture drawn whole
// shows hundreds, an empty or cleared canvas a few.
async function colours(page) {
  const shotBytes = await page.screenshot({encoding: 'base64'});
  return page.evaluate(async (shotBytes) => {
    const image = new Image();
    image.src = `data:image/png;base64,${shotBytes}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext('2d', {willReadFrequently: true});
    context.drawImage(image, 0, 0);
    const {data} = context.getImageData(0, 0, canvas.width, canvas.height);
    const seen = new Set();
    for (let row = 0; row < 120; ++row)
      for (let column = 0; column < 60; ++column) {
        const x = Math.floor((column + 0.5) * canvas.width / 60);
        const y = Math.floor((row + 0.5) * canvas.height / 120);
        const at = (y * canvas.width + x) * 4;
        seen.add((data[at] >> 3) << 10 | (data[at + 1] >> 3) << 5 | data[at + 2] >> 3);
      }
    return seen.size;
  }, shotBytes);
}

// Until the page has rasterised every picture that the game asked it for.
// Waits until every picture asked for is drawn or has failed, and again after a moment, as the game may ask for one
// more meanwhile; gives the rasteriser's counts as they stood then, all read at once.
async function picturesDrawn(page, seconds = 20) {
  const settled = () => until('the pictures', () => page.evaluate(() => {
    const rasteriser = (typeof Module !== 'undefined' && Module.islekeepRasteriser) || {asked: 0};
    const {asked, drawn, failed, fromWorker, refusedByWorker, longestMs, workerLongestMs, worker} = rasteriser;
    return asked > 0 && drawn + failed === asked &&
      {asked, drawn, failed, fromWorker, refusedByWorker, longestMs, workerLongestMs, worker: !!worker};
  }), seconds);
  await settled();
  await pause(0.5);
  return settled();
}

// A phone takes the canvas's drawing context away, as it may from a page in the background or short of memory, and
// gives it back. Meanwhile the game waits under the loading screen; then it plays on from where it was, its towers and
// money as they were, with its picture whole again.
async function drawingContextTakenAway() {
  rmSync(profile, {recursive: true, force: true});
  const browser = await launch();
  page = await open(browser, phone);
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  for (let bought = 0; bought < 2; ++bought) await buy(page);
  const before = {towers: (await towers(page)).length, money: await money(page)};
  await picturesDrawn(page);
  const drawn = await colours(page);
  figures.coloursBeforeTheContextWasLost = drawn;
  // The context comes back at once, while the save that the game wrote as it stopped is still on its way to the
  // browser's storage: the page must wait for it before it starts again.
  const meanwhile = await page.evaluate(() => new Promise((resolve) => {
    const canvas = document.getElementById('canvas');
    const loser = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    canvas.addEventListener('webglcontextlost', () => {
      const loading = document.getElementById('loading');
      resolve({paused: !!Module._islekeep_paused(), covered: !loading.hidden && !loading.classList.contains('gone'),
               copying: !!Module.saveCopying});
      setTimeout(() => loser.restoreContext(), 0);
    }, {once: true});
    loser.loseContext();
  }));
  figures.contextLostWhileTheSaveWasCopied = meanwhile.copying;
  if (!meanwhile.paused) fail('the game did not wait when its drawing context was taken away');
  if (!meanwhile.covered) fail('the loading screen does not cover the canvas while the drawing context is gone');
  // The page may start again meanwhile, which its questions do not outlive.
  await until('the loading screen gone', () => page.evaluate(() => document.getElementById('loading').hidden)
      .catch(() => false), 60);
  await firstFrameOfPlay(page);
  const after = await until('the towers and the money of before', async () => {
    const now = {towers: (await towers(page)).length, money: await money(page).catch(() => NaN)};
    return now.towers === before.towers && now.money === before.money && now;
  }, 20).catch(async (error) => fail(`${error.message}: before ${JSON.stringify(before)}, now ` +
                                     `${(await towers(page)).length} towers and ${await money(page)} money`));
  await picturesDrawn(page);
  const whole = await until('the picture drawn whole again', async () => {
    const now = await colours(page);
    return now >= drawn * 0.8 && now;
  }, 10).catch(async (error) => fail(`${error.message}: ${await colours(page)} colours, ${drawn} before`));
  figures.coloursOnceTheContextCameBack = whole;
  await shot(page, 'phone-drawing-context-back');
  await buy(page);
  if ((await towers(page)).length !== after.towers + 1) fail('no tower was bought once the drawing context came back');

  // The copy of the save that the game writes as it stops fails, as when the storage is full for a moment: the page
  // tries it again before it starts again, and the game is kept.
  const kept = {towers: (await towers(page)).length, money: await money(page)};
  expected = ['not saved', 'QuotaExceededError', 'storage is full'];
  await page.evaluate(() => new Promise((resolve) => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function () {
      IDBObjectStore.prototype.put = put;
      throw new DOMException('The storage is full', 'QuotaExceededError');
    };
    const canvas = document.getElementById('canvas');
    const loser = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    canvas.addEventListener('webglcontextlost', () => setTimeout(() => { loser.restoreContext(); resolve(); }, 0),
                            {once: true});
    loser.loseContext();
  }));
  await until('the loading screen gone', () => page.evaluate(() => document.getElementById('loading').hidden &&
      document.getElementById('trouble').hidden).catch(() => false), 60);
  await firstFrameOfPlay(page);
  await until('the towers and the money kept through a failed copy', async () => {
    const now = {towers: (await towers(page)).length, money: await money(page).catch(() => NaN)};
    return now.towers === kept.towers && now.money === kept.money;
  }, 20).catch(async (error) => {
    const notice = await page.evaluate(() => document.getElementById('trouble-text').textContent);
    fail(`${error.message}: before ${JSON.stringify(kept)}, now ${(await towers(page)).length} towers and ` +
         `${await money(page)} money, notice "${notice}"`);
  });
  expected = [];
  await browser.close();

  // Where the browser keeps no save, starting again would start afresh: the page says so, in the language that the
  // player chose in the game rather than the browser's, and the game stays.
  rmSync(profile, {recursive: true, force: true});
  const keepsNothing = await launch();
  page = await open(keepsNothing, phone);
  await page.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', {value: undefined}));
  expected = ['The browser keeps no save for this page', 'Preferences were not saved'];
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  await buy(page);
  await chooseSpanish(page);
  const bought = (await towers(page)).length;
  await page.evaluate(() => {
    window.stillThisPage = true;
    const loser = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    loser.loseContext();
    setTimeout(() => loser.restoreContext(), 500);
  });
  const notice = await until('the notice that the game cannot start again', () => page.evaluate(() =>
      !document.getElementById('trouble').hidden && document.getElementById('trouble-text').textContent), 10);
  await pause(1);
  if (!notice.includes('no guarda') || !(await page.evaluate(() => window.stillThisPage)) ||
      (await towers(page)).length !== bought)
    fail(`the page without a save did not keep its game: "${notice}"`);
  expected = [];
  await keepsNothing.close();
}

// The drawing context taken away while the game still comes: the bar goes on counting to the end, and the game, which
// cannot open its window without the context, waits under the loading screen until it is back, then plays. A while
// without it, the page says so and offers the reload.
async function drawingContextLostDuringTheStart() {
  rmSync(profile, {recursive: true, force: true});
  let release = null;
  const held = new Promise((resolve) => { release = resolve; });
  const server = await shapingServer((name, ask, bytes, response, type) => {
    if (name !== 'islekeep.data' || ask > 1) return false;
    // A part of the first package, and the rest once the context is gone.
    response.writeHead(200, {'Content-Type': type, 'Content-Length': bytes.length});
    response.write(bytes.subarray(0, Math.floor(bytes.length / 3)));
    held.then(() => response.end(bytes.subarray(Math.floor(bytes.length / 3))));
    return true;
  });
  const browser = await launch();
  page = await open(browser, phone);
  const bar = () => page.evaluate(() => {
    const loading = document.getElementById('loading');
    return {value: Number(document.getElementById('progress').getAttribute('aria-valuenow')),
            barShown: getComputedStyle(document.getElementById('progress')).visibility === 'visible',
            covered: !loading.hidden && !loading.classList.contains('gone') &&
                getComputedStyle(loading).opacity === '1',
            ran: !!Module.calledRun};
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'domcontentloaded'});
  await until('a part of the first package', async () => (await bar()).value > 0, 30);
  await page.evaluate(() => {
    window.contextLoser = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    window.contextLoser.loseContext();
  });
  await pause(0.5);
  const lost = await bar();
  if (lost.ran) fail('the game ran before the drawing context was taken away, so this shows nothing');
  if (!lost.barShown || !lost.covered)
    fail(`the loading bar was hidden while the game still came: ${JSON.stringify(lost)}`);
  release();
  await until('the whole first package counted', async () => (await bar()).value === 100, 60);
  // Time for the program to compile and the game to start, had it nothing to wait for.
  await pause(3);
  const waiting = await bar();
  if (waiting.ran || !waiting.covered || !waiting.barShown)
    fail(`the game did not wait under the loading screen for its drawing context: ${JSON.stringify(waiting)}`);
  await shot(page, 'phone-drawing-context-lost');
  // A context that does not come back is said so, with the reload at hand; one that comes back all the same is used.
  const notice = await until('word that the picture has not come back', () => page.evaluate(() =>
      !document.getElementById('trouble').hidden && !document.getElementById('trouble-reload').hidden &&
      document.getElementById('trouble-text').textContent), 20);
  if (!notice.includes('not given it back') || notice.includes('is saved'))
    fail(`the notice for a picture that did not come back says "${notice}"`);
  await page.evaluate(() => window.contextLoser.restoreContext());
  await until('the loading screen gone', () => page.evaluate(() => document.getElementById('loading').hidden)
      .catch(() => false), 60);
  await firstFrameOfPlay(page);
  await buy(page);
  await picturesDrawn(page);
  const drawn = await colours(page);
  if (drawn < 100) fail(`the game's picture was not drawn once the context came back: ${drawn} colours`);
  await browser.close();
  server.close();
}

// The first package's list, answered once by a sign-in page, is fetched again, and the game starts all the same.
// The later pictures, the effects and the music come after the first frame of play. While the server refuses them,
// the game plays on regardless, a picture not yet here drawn as nothing and then as itself; the page asks again, and
// each package is unpacked once it has come. A list that comes as some other page (a network's sign-in page,
// answered with 200) counts as not come: the package is fetched again, list and all.
async function laterPackagesRefused() {
  rmSync(profile, {recursive: true, force: true});
  const browser = await launch();
  page = await open(browser, portrait(540, 960));
  const refusals = {'islekeep-effects.data': 3, 'islekeep-music.data': 1};
  const signIns = {'islekeep.data.json': 1, 'islekeep-effects.data.json': 1};
  // Each refusal is one more ask; a list taken for a sign-in page asks for its package's list and data once more.
  const asks = {'islekeep.data.json': 2, 'islekeep.data': 2, 'islekeep-art.data.json': 1, 'islekeep-effects.data': 5,
                'islekeep-effects.data.json': 2, 'islekeep-music.data': 2};
  // The later pictures are refused at least twice, and until a tower has been bought.
  let bought = false;
  let artRefused = 0;
  let beforeArt = null;
  // The first island's own pictures, a bought tower's turret among them, come with the first package; the world
  // map's come later.
  const turrets = '/content/art/towers/turrets';
  const map = '/content/art/map';
  const pictures = () => page.evaluate((turrets, map) => ({
    here: FS.analyzePath(map).exists ? FS.readdir(map).length - 2 : 0,
    turrets: FS.analyzePath(turrets).exists ? FS.readdir(turrets).length - 2 : 0,
    mapRead: (Module.picturesRead || []).filter((name) => name.startsWith(map + '/')).length,
    failed: (Module.islekeepRasteriser || {}).failed || 0}), turrets, map);
  const asked = {};
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    const name = new URL(request.url()).pathname.replace(/^.*\//, '');
    asked[name] = (asked[name] || 0) + 1;
    if (name === 'islekeep-art.data' && (artRefused < 2 || !bought)) {
      ++artRefused;
      request.respond({status: 503, body: 'busy'});
    } else if (name === 'islekeep-art.data') {
      beforeArt = beforeArt || await pictures();
      request.continue();
    } else if (name === 'service-worker.js') {
      // The worker would answer the later asks from what it keeps, unseen here.
      request.respond({status: 404, body: 'not here'});
    } else if (asked[name] <= (signIns[name] || 0)) {
      request.respond({status: 200, contentType: 'text/html', body: '<html><body>Sign in to go on</body></html>'});
    } else if (asked[name] <= (refusals[name] || 0)) {
      request.respond({status: 503, body: 'busy'});
    } else {
      request.continue();
    }
  });
  expected = ['status of 503', 'status of 404'];
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  // The pictures that the page rasterises from now on, and the sounds that the game reads.
  await page.evaluate(() => {
    Module.picturesRead = [];
    const read = FS.readFile;
    FS.readFile = function (name) {
      if (/^\/content\/art\//.test(name)) Module.picturesRead.push(name);
      return read.apply(this, arguments);
    };
    Module.soundsOpened = [];
    const open = FS.open;
    FS.open = function (name) {
      if (/^\/?sounds\/.*\.(ogg|wav)$/.test(name)) Module.soundsOpened.push(name);
      return open.apply(this, arguments);
    };
  });
  // A tower is bought while the later pictures are refused: its turret is the first island's, and there.
  await buy(page);
  await pause(0.5);
  bought = true;
  // The first tap's sound was read while the loading screen still covered the start, not as the player tapped.
  const openedByTheTap = await page.evaluate(() => Module.soundsOpened);
  if (openedByTheTap.length > 0) fail(`the first tap read ${openedByTheTap.join(', ')} as it played`);
  const sounds = () => page.evaluate(() => {
    const names = FS.analyzePath('/sounds').exists ? FS.readdir('/sounds') : [];
    const effects = names.filter((name) => /\.ogg$/.test(name) && !name.startsWith('music_'));
    return {effects: effects.length, named: effects.sort().join(' '),
            tracks: names.filter((name) => name.startsWith('music_')).length};
  });
  // Only the effects of the first taps and drags come with the first package.
  const firstEffects = 'sfx_roulette_buttonpress.ogg sfx_tower_merged.ogg sfx_tower_picked_up.ogg sfx_tower_placed_down.ogg';
  const early = await sounds();
  if (early.named !== firstEffects || early.tracks > 0)
    fail(`${JSON.stringify(early)} sounds were there before their packages came`);
  const arrived = await until('the effects and the music after the server refused them', async () => {
    const now = await sounds();
    return now.effects > 10 && now.tracks > 0 && now;
  }, 90);
  if (!beforeArt || beforeArt.here > 0 || beforeArt.mapRead > 0 || beforeArt.failed > 0)
    fail(`${JSON.stringify(beforeArt)}: later pictures were there, or asked for, before their package came`);
  if (beforeArt.turrets < 10) fail(`${JSON.stringify(beforeArt)}: the first island's turrets were not in the first package`);
  figures.laterPictures = await until('the world map\'s pictures once the later pictures came', async () => {
    const now = await pictures();
    return now.here > 10 && now;
  }, 10);
  if (figures.laterPictures.failed > 0) fail(`${figures.laterPictures.failed} pictures could not be drawn`);
  asks['islekeep-art.data'] = artRefused + 1;
  for (const [name, times] of Object.entries(asks))
    if (asked[name] !== times) fail(`${name} was asked for ${asked[name]} times, not ${times}`);
  figures.laterArtRefusals = artRefused;
  figures.laterSounds = arrived;
  await buy(page);
  expected = [];
  await browser.close();
}

// The later packages and the rest of the program served in small pieces, the first ask for the effects cut off part of
// the way in: each file unpacked holds its package's bytes, in order, and the cut one is fetched again. The page's icon
// is no SVG: the browser decodes it on the page's thread once the page has loaded, an SVG as a whole document.
async function laterDownloadsInPieces() {
  rmSync(profile, {recursive: true, force: true});
  const later = /^islekeep(-[a-z]+\.data|\.deferred\.[0-9a-f]+\.wasm)$/;
  const piece = 16384;
  // Each later download in small pieces, a moment apart; the first ask for the effects is cut off part of the way in.
  const server = await shapingServer((name, ask, bytes, response, type) => {
    if (name === 'service-worker.js') return response.writeHead(404).end(), true;
    if (!later.test(name)) return false;
    response.writeHead(200, {'Content-Type': type, 'Content-Length': bytes.length});
    const end = name === 'islekeep-effects.data' && ask === 1 ? Math.floor(bytes.length / 2) : bytes.length;
    const send = (at) => {
      if (at >= end) return end < bytes.length ? response.socket.destroy() : response.end();
      response.write(bytes.subarray(at, Math.min(end, at + piece)));
      setTimeout(() => send(at + piece), 2);
    };
    send(0);
    return true;
  });
  const browser = await launch();
  page = await open(browser, portrait(540, 960));
  // The last file of each later package, which the most pieces come before, with the sum of its bytes.
  const site = process.env.ISLEKEEP_SITE;
  const sum = (bytes) => bytes.reduce((total, byte, at) => (total * 31 + byte + at) % 1000000007, 0);
  const lastFiles = ['islekeep-art.data', 'islekeep-effects.data', 'islekeep-music.data'].map((name) => {
    const files = JSON.parse(readFileSync(path.join(site, `${name}.json`), 'utf8')).files;
    const last = files.reduce((latest, file) => (file.end > latest.end ? file : latest));
    return {name: last.filename, sum: sum(readFileSync(path.join(site, name)).subarray(last.start, last.end))};
  });
  expected = ['status of 404', 'response code (404)', 'ERR_CONTENT_LENGTH_MISMATCH'];
  await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  await restOfTheProgramFetchedAhead('a first start');
  const unpacked = await until('the later packages unpacked', () => page.evaluate((lastFiles, sumText) => {
    const sum = eval(sumText);
    if (!lastFiles.every((file) => FS.analyzePath(file.name).exists)) return null;
    return lastFiles.map((file) => ({name: file.name, sum: sum(FS.readFile(file.name))}));
  }, lastFiles, sum.toString()), 60);
  unpacked.forEach((file, at) => {
    if (file.sum !== lastFiles[at].sum) fail(`${file.name} did not come whole from its package`);
  });
  if (server.asked['islekeep-effects.data'] !== 2) fail(`the effects were asked for ${server.asked['islekeep-effects.data']} times, not twice`);
  const icons = await page.evaluate(() => [...document.querySelectorAll('link[rel~="icon"]')].map((link) => link.href));
  if (icons.length === 0 || icons.some((icon) => /\.svg$/.test(icon))) fail(`the page's icons are ${icons.join(', ')}`);
  await buy(page);
  expected = [];
  await browser.close();
  server.close();
}

// The first lessons as a new player plays them: four towers, merged into one of level 3, placed where the hand shows.
async function firstLessons(page) {
  for (let bought = 0; bought < 4; ++bought) await buy(page);
  for (let left = 4; left > 1; --left) {
    const all = await towers(page);
    const pair = all.flatMap((a, i) => all.slice(i + 1).filter((b) => b.level === a.level).map((b) => [a, b]))[0];
    if (!pair) fail(`no two towers alike among ${JSON.stringify(all)}`);
    await drag(page, pair[0], pair[1]);
    await until('a merge', async () => (await towers(page)).length < left, 5);
  }
  await place(page, 'TowerLocation2', 3);
}

// A call from the page into the rest of the program: the game's two ways of drawing compared, which only this test
// asks for, so that no play that writes the list has run it. What it found, or null for a game that stopped in it.
const callIntoTheRest = (page) => page.evaluate(() => {
  try {
    return JSON.parse(UTF8ToString(Module._islekeep_compare_drawing()));
  } catch (error) {
    return null;
  }
});

// How many of the table's functions the runtime would still call through what it read before the rest was joined.
const staleTableEntries = (page) => page.evaluate(() => {
  let stale = 0;
  for (let i = 0; i < wasmTable.length; ++i) if (getWasmTableEntry(i) !== wasmTable.get(i)) ++stale;
  return stale;
});

// Answers the page's requests for the rest of the program as `answers` says: each kind of request (the page's own
// fetch, or a call's download there and then) takes its answers in turn, the last for good; with `answers.first`, the
// requests for the program's first file do so too, 'another build' being `otherFirst`. A request held is answered by
// `release`; one answered 'offline' fails as it does without a network. With `pastTheWorker`, the service worker that
// an earlier page installed does not answer from its own copy, past the page's requests.
async function serveTheRest(page, rest, otherBuild, answers, asked, pastTheWorker = false, otherFirst = null) {
  if (pastTheWorker) {
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.setBypassServiceWorker', {bypass: true});
  }
  await page.setRequestInterception(true);
  const held = [];
  const respond = (request, answer) => {
    if (answer === 'given') return request.continue();
    if (answer === 'another build') return request.respond({status: 200, contentType: 'application/wasm', body: otherBuild});
    if (answer === 'gone') return request.respond({status: 404, body: 'not here'});
    if (answer === 'offline') return request.abort('internetdisconnected');
    request.respond({status: 503, body: 'busy'});
  };
  page.on('request', (request) => {
    const name = new URL(request.url()).pathname.replace(/^.*\//, '');
    if (name === 'service-worker.js' && !answers.worker) return request.respond({status: 404, body: 'not here'});
    if (name === 'islekeep.wasm' && answers.first) {
      const answer = answers.first[Math.min(asked.first++, answers.first.length - 1)];
      if (answer === 'another build') {
        return request.respond({status: 200, contentType: 'application/wasm', body: otherFirst});
      }
      return request.continue();
    }
    if (name !== rest) return request.continue();
    const kind = request.resourceType() === 'xhr' ? 'xhr' : 'fetch';
    const answer = answers[kind][Math.min(asked[kind]++, answers[kind].length - 1)];
    if (answer === 'held') held.push({request, kind});
    else respond(request, answer);
  });
  return {
    release: (answer) => held.splice(0).forEach(({request}) => respond(request, answer)),
  };
}

// Frames drawn in a second, and whether the rest of the program has been joined by then.
const aSecondOfPlay = (page) => page.evaluate(() => new Promise((resolve) => {
  const frame = Browser.mainLoop.currentFrameNumber;
  setTimeout(() => resolve({joined: !!Module.deferredCodeArrival, frames: Browser.mainLoop.currentFrameNumber - frame}),
             1000);
}));

const shownNotice = (page) => page.evaluate(() =>
    !document.getElementById('trouble').hidden && document.getElementById('trouble-text').textContent);

// The rest of the program held back by the server: the first lessons play on the first download alone, with no call
// waiting for it, and a copy of another build's rest is never joined. The page's own events (hidden, turned, the back
// gesture) need nothing of the rest. A call into it does: with the page's own download failing, the call does not
// try there and then; the game stops under the page's notice, and once the rest comes, starts again from its save and
// plays on.
async function restOfTheProgramHeldBack() {
  rmSync(profile, {recursive: true, force: true});
  let browser = await launch();
  page = await open(browser, portrait(540, 960));
  const rest = readdirSync(process.env.ISLEKEEP_SITE).filter((name) => /^islekeep\.deferred\.[0-9a-f]+\.wasm$/.test(name));
  if (rest.length !== 1) fail(`not one rest of the program in the site: ${rest}`);
  // Another build's rest as it would come under this one's name: the same functions, with a section of its own.
  const section = Buffer.from('build-of-another-day');
  const otherBuild = Buffer.concat([readFileSync(path.join(process.env.ISLEKEEP_SITE, rest[0])),
                                    Buffer.from([0, section.length + 1, section.length]), section]);
  const answers = {fetch: ['another build', 'refused'], xhr: ['refused']};
  const asked = {fetch: 0, xhr: 0};
  const serve = (page) => serveTheRest(page, rest[0], otherBuild, answers, asked);
  await serve(page);
  expected = ['status of 503', 'status of 404', 'the rest of its program did not come'];
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  await firstLessons(page);
  const early = await page.evaluate(() => ({arrival: Module.deferredCodeArrival, failures: Module.deferredCodeFailures}));
  if (early.arrival || asked.xhr > 0) fail(`the first lessons waited for the rest of the program: ${JSON.stringify(early)}`);
  if (asked.fetch < 2 || early.failures < 2) fail(`the page's own fetch of the rest: ${JSON.stringify({asked, early})}`);
  const {kept, copying} = await page.evaluate(() => ({kept: Module.savesKept || 0, copying: !!Module.saveCopying}));
  await until('a periodic save', async () => (await savesKept(page)) > kept + (copying ? 1 : 0), 40);

  // Hidden by another tab: the game saves at once and, shown again, plays on; then turned on its side and back, and
  // the back gesture answered by staying. None of it waits for the rest.
  placeholders.length = 0;
  const beforeHiding = await savesKept(page);
  const other = await browser.newPage();
  await other.bringToFront();
  await until('the save on hiding without the rest of the program', async () => (await savesKept(page)) > beforeHiding,
              10);
  await page.bringToFront();
  await other.close();
  await page.setViewport(phoneOnItsSide);
  await until('the notice to turn the phone without the rest of the program', () => turnNotice(page), 10);
  await page.setViewport(portrait(540, 960));
  await until('the notice to turn the phone gone', async () => !(await turnNotice(page)), 10);
  await page.evaluate(() => history.back());
  await tap(page, await until('the quit prompt', async () => (await locate(page, 'QuitConfirmation/Window/Stay'))[0], 5));
  const playedOn = await aSecondOfPlay(page);
  if (placeholders.length > 0 || (await shownNotice(page)) || playedOn.frames === 0)
    fail(`hidden, turned and sent back without the rest of the program, the game ${JSON.stringify(playedOn)} called ` +
         `${placeholders.join(', ') || 'no placeholder'}`);

  // The page's own download has just failed, so the call does not hold the page for a try of its own.
  await callIntoTheRest(page);
  const notice = await until('the notice that the game waits for the rest of its program', () => shownNotice(page), 20);
  if (!/^Islekeep is missing a part of its program/.test(notice)) fail(`the notice is not the one in English: "${notice}"`);
  if (asked.xhr !== 0) fail(`the call that needed the rest asked for it ${asked.xhr} times while the page's own fetch failed`);
  const stopped = await aSecondOfPlay(page);
  if (stopped.joined || stopped.frames > 0) fail(`the game went on without the rest: ${JSON.stringify(stopped)}`);

  // The rest comes: the page starts again by itself, from the save, and plays on.
  const navigation = page.waitForNavigation({timeout: 60000});
  Object.assign(answers, {fetch: ['given'], xhr: ['given']});
  await navigation;
  await firstFrameOfPlay(page);
  const tower = await until('the tower saved before the stop', () => towerOn(page, 'TowerLocation2'), 10);
  if (tower.level !== 3) fail(`the tower saved before the stop is of level ${tower.level}, not 3`);
  await until('money from fighting', async () => (await money(page)) >= 50, 90);
  await buy(page);
  await browser.close();

  // A new player's own fetch still under way, a call that needs the rest fetches it there and then; play goes on, in
  // Spanish, with every function of the table read afresh, and the page's own fetch stops.
  rmSync(profile, {recursive: true, force: true});
  browser = await launch();
  page = await open(browser, portrait(540, 960));
  Object.assign(answers, {fetch: ['held'], xhr: ['given']});
  asked.fetch = 0;
  asked.xhr = 0;
  await serve(page);
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  await firstLessons(page);
  // Everything read from the table while the placeholders stand, as calls through the runtime read it.
  await page.evaluate(() => { for (let i = 0; i < wasmTable.length; ++i) getWasmTableEntry(i); });
  const drawn = await callIntoTheRest(page);
  if (!drawn || !(drawn.pixels > 0)) fail(`the call that waited for the rest of the program found ${JSON.stringify(drawn)}`);
  await chooseSpanish(page);
  const arrival = await page.evaluate(() => Module.deferredCodeArrival);
  if (!arrival || arrival.how !== 'waited') fail(`the rest of the program came as ${JSON.stringify(arrival)}`);
  figures.restOfTheProgramWaitedMs = Math.round(arrival.heldMs);
  const stale = await staleTableEntries(page);
  if (stale > 0) fail(`${stale} functions of the table are still called through what stood before the rest came`);
  const refused = asked.fetch;
  await pause(5);
  if (asked.fetch !== refused) fail(`the page asked for the rest of the program ${asked.fetch - refused} more times after it came`);
  if (asked.xhr !== 1) fail(`the call that needed the rest asked for it ${asked.xhr} times, not once`);
  await until('money from fighting', async () => (await money(page)) >= 50, 90);
  await buy(page);
  expected = [];
  await browser.close();
}

// A new player who leaves at the first frame of play, the page hidden by another tab, and comes back at once: with the
// rest of the program refused, the start from the save that the hiding wrote, before any lesson, needs nothing of it.
async function comingBackWithoutTheRest() {
  rmSync(profile, {recursive: true, force: true});
  const browser = await launch();
  page = await open(browser, portrait(540, 960));
  const rest = readdirSync(process.env.ISLEKEEP_SITE).filter((name) => /^islekeep\.deferred\.[0-9a-f]+\.wasm$/.test(name));
  const asked = {fetch: 0, xhr: 0};
  await serveTheRest(page, rest[0], null, {fetch: ['refused'], xhr: ['refused']}, asked);
  expected = ['status of 503'];
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  const beforeHiding = await savesKept(page);
  const other = await browser.newPage();
  await other.bringToFront();
  await until('the save on hiding at the first frame of play', async () => (await savesKept(page)) > beforeHiding, 10);
  placeholders.length = 0;
  await page.reload({waitUntil: 'load'});
  await page.bringToFront();
  await other.close();
  // A game that stopped for the rest may start again on its own, so a placeholder called is told first.
  const calledWithout = () => placeholders.length > 0 &&
      fail(`back from the save written on hiding, without the rest of the program: ${placeholders.join(', ')}`);
  await firstFrameOfPlay(page).catch((error) => calledWithout() || Promise.reject(error));
  const playedOn = await aSecondOfPlay(page);
  calledWithout();
  if ((await shownNotice(page)) || playedOn.frames === 0)
    fail(`back from the save written on hiding, without the rest, the game stopped: ${JSON.stringify(playedOn)}`);
  await buy(page);
  expected = [];
  await browser.close();
}

// The save in the page's store as a start may find it: each generation of the game's preferences (preferences.xml and
// the older copies beside it) is changed by `trouble`, which is given its path and its text and answers the text to
// keep, or null to take the file away. Done from a page of the site that is not the game, so that nothing writes
// over it. Answers the paths changed.
const troubleTheStoredSave = (page, trouble) => page.evaluate((trouble) => new Promise((resolve, reject) => {
  const change = eval(trouble);
  const request = indexedDB.open('/save');
  request.onerror = () => reject(request.error);
  request.onsuccess = () => {
    const transaction = request.result.transaction(['FILE_DATA'], 'readwrite');
    const store = transaction.objectStore('FILE_DATA');
    const changed = [];
    const cursor = store.openCursor();
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) return;
      if (/^\/save\/preferences(\.[a-z]+)?\.xml$/.test(at.key)) {
        const text = change(at.key, new TextDecoder().decode(at.value.contents));
        if (text === null) at.delete();
        else if (text !== undefined) at.update({...at.value, contents: new TextEncoder().encode(text)});
        if (text !== undefined) changed.push(at.key);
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

// What a start may find in the page's store, each a change to the generations of the save, and the paths that it
// must change.
const storedFileTroubles = [
  {name: 'a torn write', paths: 1,
   change: (path, text) => (path.endsWith('/preferences.xml') ? text.slice(0, text.length >> 1) : undefined)},
  {name: 'every copy damaged', paths: 3, change: (path, text) => text.slice(0, text.length >> 1)},
  {name: 'the newest copy missing', paths: 1, change: (path) => (path.endsWith('/preferences.xml') ? null : undefined)},
  {name: 'a save of a newer version', paths: 1,
   change: (path, text) => (path.endsWith('/preferences.xml')
       ? text.replace(/(key="LatestAppVersion">)[^<]*/, (all, key) => `${key}9.0.0`) : undefined)},
  {name: 'a save of an older version', paths: 1,
   change: (path, text) => (path.endsWith('/preferences.xml')
       ? text.replace(/(key="LatestAppVersion">)[^<]*/, (all, key) => `${key}1.0.0`) : undefined)},
];

// A player's save troubled as a torn write, a damaged disk or another version leaves it, found by the next start with
// the rest of the program refused: the game recovers as it does on the desktop and plays on from its first file.
async function troubledSavesWithoutTheRest() {
  const rest = readdirSync(process.env.ISLEKEEP_SITE).filter((name) => /^islekeep\.deferred\.[0-9a-f]+\.wasm$/.test(name));
  for (const trouble of storedFileTroubles) {
    rmSync(profile, {recursive: true, force: true});
    const browser = await launch();
    page = await open(browser, portrait(540, 960));
    await serveTheRest(page, rest[0], null, {fetch: ['refused'], xhr: ['refused']}, {fetch: 0, xhr: 0});
    expected = ['status of 503', 'Preferences were restored'];
    await page.goto(url, {waitUntil: 'load'});
    await firstFrameOfPlay(page);
    await buy(page);
    // Three generations: the file, the one before it and the one of the last minutes.
    const generations = () => page.evaluate(() => FS.readdir('/save').filter((name) => /^preferences/.test(name))
                                                       .length);
    await until('three generations of the save', async () => (await generations()) >= 3, 60);
    const {kept, copying} = await page.evaluate(() => ({kept: Module.savesKept || 0, copying: !!Module.saveCopying}));
    await until('the save kept', async () => (await savesKept(page)) > kept + (copying ? 1 : 0), 40);
    // The game's page closed, the store is changed from another page of the site, and the game opened again.
    await page.close();
    const aside = await browser.newPage();
    await aside.goto(`${url}manifest.webmanifest`, {waitUntil: 'load'});
    const changed = await troubleTheStoredSave(aside, trouble.change);
    if (changed.length !== trouble.paths) fail(`${trouble.name}: changed ${JSON.stringify(changed)} in the store`);
    await aside.close();
    page = await open(browser, portrait(540, 960));
    await serveTheRest(page, rest[0], null, {fetch: ['refused'], xhr: ['refused']}, {fetch: 0, xhr: 0});
    placeholders.length = 0;
    await page.goto(url, {waitUntil: 'load'});
    // A game that stopped for the rest may start again on its own, so a placeholder called is told first.
    const calledWithout = () => placeholders.length > 0 &&
        fail(`started from ${trouble.name}, without the rest of the program, the game called ` +
             `${placeholders.join(', ')}`);
    await firstFrameOfPlay(page).then(() => buy(page)).catch((error) => calledWithout() || Promise.reject(error));
    const playedOn = await aSecondOfPlay(page);
    calledWithout();
    if ((await shownNotice(page)) || playedOn.frames === 0)
      fail(`started from ${trouble.name}, without the rest, the game stopped: ${JSON.stringify(playedOn)}`);
    expected = [];
    await browser.close();
  }
}

// What a player may do in the first seconds, before the rest of the program has come, keeps to the first part: a
// mouse moved over the game, the privacy page asked for from the consent screen, and the drawing context lost and
// given back. With the rest refused the game plays on.
const earlyPaths = [
  {name: 'a mouse moved over the game', viewport: {width: 540, height: 960, deviceScaleFactor: 1},
   play: async () => {
     await page.mouse.move(100, 100);
     await page.mouse.move(270, 480, {steps: 5});
   }},
  {name: 'the privacy page asked for from the consent screen', viewport: portrait(540, 960),
   before: async () => {
     await page.emulateTimezone('Europe/Madrid');
     await page.evaluateOnNewDocument(() => {
       Object.defineProperty(navigator, 'language', {get: () => 'es-ES'});
       Object.defineProperty(navigator, 'languages', {get: () => ['es-ES', 'es']});
     });
   },
   play: async () => tap(page, await until('the consent screen\'s privacy link',
                                           async () => (await locate(page, 'gdpr_screen/Window/Policy'))[0], 20))},
  {name: 'the drawing context lost and given back', viewport: portrait(540, 960), expected: ['WebGL'],
   play: async () => {
     await page.evaluate(() => {
       window.earlyLoser = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
       window.earlyLoser.loseContext();
     });
     await pause(1.5);
     await page.evaluate(() => window.earlyLoser.restoreContext());
     await pause(4);
     await firstFrameOfPlay(page);
   }},
];

async function earlyPathsWithoutTheRest() {
  const rest = readdirSync(process.env.ISLEKEEP_SITE).filter((name) => /^islekeep\.deferred\.[0-9a-f]+\.wasm$/.test(name));
  for (const early of earlyPaths) {
    rmSync(profile, {recursive: true, force: true});
    const browser = await launch();
    page = await open(browser, early.viewport);
    if (early.before) await early.before();
    await serveTheRest(page, rest[0], null, {fetch: ['refused'], xhr: ['refused']}, {fetch: 0, xhr: 0});
    expected = ['status of 503', ...(early.expected || [])];
    placeholders.length = 0;
    await page.goto(url, {waitUntil: 'load'});
    await firstFrameOfPlay(page);
    const calledWithout = () => placeholders.length > 0 &&
        fail(`${early.name}, without the rest of the program, the game called ${placeholders.join(', ')}`);
    await early.play().catch((error) => calledWithout() || Promise.reject(error));
    await pause(1);
    const playedOn = await aSecondOfPlay(page);
    calledWithout();
    if ((await shownNotice(page)) || playedOn.frames === 0)
      fail(`${early.name}, without the rest, the game stopped: ${JSON.stringify(playedOn)}`);
    expected = [];
    await browser.close();
  }
}

// Without `crypto.subtle` (a page that is not secure) the rest of the program's digest is computed on the game's
// thread in slices: another build's rest is still refused, and this build's then joined.
async function restOfTheProgramCheckedInSlices() {
  const site = process.env.ISLEKEEP_SITE;
  const rest = readdirSync(site).filter((name) => /^islekeep\.deferred\.[0-9a-f]+\.wasm$/.test(name))[0];
  const section = Buffer.from('build-of-another-day');
  const otherBuild = Buffer.concat([readFileSync(path.join(site, rest)),
                                    Buffer.from([0, section.length + 1, section.length]), section]);
  rmSync(profile, {recursive: true, force: true});
  const browser = await launch();
  page = await open(browser, portrait(540, 960));
  await page.evaluateOnNewDocument(() => Object.defineProperty(window.crypto, 'subtle', {value: undefined}));
  const asked = {fetch: 0, xhr: 0};
  await serveTheRest(page, rest, otherBuild, {fetch: ['another build', 'given'], xhr: ['refused']}, asked);
  placeholders.length = 0;
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  const arrival = await until('the rest of the program checked in slices',
                              () => page.evaluate(() => Module.deferredCodeArrival), 60);
  const failures = await page.evaluate(() => Module.deferredCodeFailures);
  if (arrival.how !== 'fetched' || failures !== 1 || asked.fetch !== 2 || asked.xhr > 0 || placeholders.length > 0)
    fail(`checked in slices, the rest of the program: ${JSON.stringify({arrival, failures, asked, placeholders})}`);
  await browser.close();
}

// An update while the page is open: the server no longer has the page's rest of the program, which has not come yet.
// The page starts again by itself from its save, which brings the build now served. A page that has just started
// again and still finds it gone, or another build's, does not start again and again but, once a call needs the rest,
// offers the reload, in the language that the player chose; and it asks for the rest no more.
async function restOfTheProgramGoneWithAnUpdate() {
  const rest = readdirSync(process.env.ISLEKEEP_SITE).filter((name) => /^islekeep\.deferred\.[0-9a-f]+\.wasm$/.test(name));
  rmSync(profile, {recursive: true, force: true});
  let browser = await launch();
  page = await open(browser, portrait(540, 960));
  let answers = {fetch: ['held'], xhr: ['gone']};
  let asked = {fetch: 0, xhr: 0};
  const server = await serveTheRest(page, rest[0], null, answers, asked);
  expected = ['status of 404', 'the rest of its program did not come'];
  placeholders.length = 0;
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  await firstLessons(page);
  await until('money from fighting', async () => (await money(page)) >= 50, 90);
  // Bought just before the update, after the last periodic save: the page's start again must save it.
  const {kept, copying} = await page.evaluate(() => ({kept: Module.savesKept || 0, copying: !!Module.saveCopying}));
  await until('a periodic save', async () => (await savesKept(page)) > kept + (copying ? 1 : 0), 40);
  await buy(page);

  // The update: the page's own fetch, held until now, and the server's answers after it find nothing; the service
  // worker that the page installed brings the rest to the page that starts again.
  const navigation = page.waitForNavigation({timeout: 60000});
  answers.fetch = ['gone'];
  server.release('gone');
  await navigation;
  await firstFrameOfPlay(page);
  await until('the tower saved as the page started again', () => towerOn(page, 'TowerLocation2'), 10);
  const levels = (await towers(page)).map((each) => each.level).sort().join();
  if (levels !== '1,3') fail(`started again after an update, the towers are of levels ${levels}, not 1 and 3`);
  if (placeholders.length > 0) fail(`the page's start again waited for the rest: ${placeholders.join(', ')}`);
  await restOfTheProgramFetchedAhead('the start again');
  await browser.close();

  // A tab that started again a moment ago, and the server still without this build's rest, or answering with another
  // build's even when asked past the caches. Only a reload mends it, so the page asks no more.
  const section = Buffer.from('build-of-another-day');
  const otherBuild = Buffer.concat([readFileSync(path.join(process.env.ISLEKEEP_SITE, rest[0])),
                                    Buffer.from([0, section.length + 1, section.length]), section]);
  for (const [answer, fetches] of [['gone', 1], ['another build', 2]]) {
    rmSync(profile, {recursive: true, force: true});
    browser = await launch();
    page = await open(browser, portrait(540, 960));
    await page.evaluateOnNewDocument(() => sessionStorage.setItem('islekeep-started-again-for-a-new-build',
                                                                   String(Date.now())));
    answers = {fetch: [answer], xhr: ['gone']};
    asked = {fetch: 0, xhr: 0};
    expected = ['status of 404', 'the rest of its program did not come'];
    await serveTheRest(page, rest[0], otherBuild, answers, asked);
    await page.goto(url, {waitUntil: 'load'});
    await firstFrameOfPlay(page);
    // Gone if the page starts again.
    await page.evaluate(() => { window.thisStart = true; });
    await until('the page\'s own fetch', async () => asked.fetch >= fetches, 30);
    await pause(2);
    // The page's notice speaks the language that the player chose over the browser's.
    await chooseSpanish(page);
    await callIntoTheRest(page);
    const notice = await until('the notice that the page is out of date', () => shownNotice(page), 20);
    if (!/^Islekeep se ha actualizado/.test(notice))
      fail(`the rest ${answer}, the notice is not the one in Spanish that offers the reload: "${notice}"`);
    const reload = await page.evaluate(() => {
      const button = document.getElementById('trouble-reload');
      return !button.hidden && button.textContent;
    });
    if (reload !== 'Volver a cargar') fail(`the out-of-date notice offers ${JSON.stringify(reload)}, not the reload`);
    if (asked.xhr !== 0) fail(`the call asked a server of another build for the rest ${asked.xhr} times`);
    if (!(await page.evaluate(() => window.thisStart))) fail('the page started again though it had just done so');
    await pause(8);
    if (asked.fetch !== fetches) fail(`the rest ${answer}, the page asked for it ${asked.fetch} times, not ${fetches}`);
    expected = [];
    await browser.close();
  }
}

// A call that needs the rest of the program before it has come, and finds it gone with an update (answered 404) or
// finds that it does not join the first file: the page does not leave the game as a hidden page does, which would save
// what the call had half done. The game stops in the call and the page starts again from the save kept before it,
// without saving again, and then plays on with the rest.
async function callThatFindsTheRestGone() {
  const rest = readdirSync(process.env.ISLEKEEP_SITE).filter((name) => /^islekeep\.deferred\.[0-9a-f]+\.wasm$/.test(name));
  const cases = [{name: 'answered 404', xhr: ['gone', 'given']},
                 {name: 'that does not join', xhr: ['given'], joins: false}];
  for (const {name, xhr, joins = true} of cases) {
    rmSync(profile, {recursive: true, force: true});
    const browser = await launch();
    page = await open(browser, portrait(540, 960));
    if (!joins) {
      await page.evaluateOnNewDocument(() => {
        if (sessionStorage.getItem('join-refused')) return;
        const Instance = WebAssembly.Instance;
        WebAssembly.Instance = function (module, imports) {
          if (!imports || !imports.primary) return new Instance(module, imports);
          sessionStorage.setItem('join-refused', 'once');
          throw new WebAssembly.LinkError('refused for the test');
        };
      });
    }
    const asked = {fetch: 0, xhr: 0};
    await serveTheRest(page, rest[0], null, {fetch: ['held', 'given'], xhr}, asked);
    expected = ['status of 404', 'the rest of its program did not come'];
    await page.goto(url, {waitUntil: 'load'});
    await firstFrameOfPlay(page);
    await buy(page);
    const {kept, copying} = await page.evaluate(() => ({kept: Module.savesKept || 0, copying: !!Module.saveCopying}));
    await until('a periodic save', async () => (await savesKept(page)) > kept + (copying ? 1 : 0), 40);
    // Told of the game left as a hidden page is, across the page's start again.
    await page.evaluate(() => {
      const shown = Module._islekeep_page_shown;
      Module._islekeep_page_shown = (visible) => {
        sessionStorage.setItem('left-in-the-call', String(visible));
        return shown(visible);
      };
    });
    const navigation = page.waitForNavigation({timeout: 60000});
    await callIntoTheRest(page);
    await navigation;
    const left = await page.evaluate(() => sessionStorage.getItem('left-in-the-call'));
    if (left !== null) fail(`a call that found the rest ${name}: the game was left as a hidden page is, and saved`);
    await firstFrameOfPlay(page);
    await restOfTheProgramFetchedAhead(`the start again for a rest ${name}`);
    await buy(page);
    if (asked.xhr !== 1) fail(`a call that found the rest ${name} asked for it ${asked.xhr} times, not once`);
    expected = [];
    await browser.close();
  }
}

// An update that reaches the page half-way: the program's first file of another build (here one that left nothing
// for later) beside this build's script, so that this build's rest does not join it. The page starts again from its
// save, written before the first frame of play, which brings this build's first file. That start needs nothing of the
// rest: with the rest refused by the server, or the network gone, the game plays on from its first file and never
// stops, and the page does not start again and again.
async function startedAgainOverAnUpdate() {
  const site = process.env.ISLEKEEP_SITE;
  const rest = readdirSync(site).filter((name) => /^islekeep\.deferred\.[0-9a-f]+\.wasm$/.test(name))[0];
  const whole = path.join(site, 'cmake/src/app/web/islekeep.whole.wasm');
  if (!statSync(whole, {throwIfNoEntry: false})) fail(`${whole}, the program before it is cut in two, is missing`);
  const otherFirst = readFileSync(whole);
  for (const without of ['refused', 'offline']) {
    rmSync(profile, {recursive: true, force: true});
    const browser = await launch();
    page = await open(browser, portrait(540, 960));
    const asked = {fetch: 0, xhr: 0, first: 0};
    const answers = {first: ['another build', 'given'], fetch: ['given', without], xhr: [without]};
    await serveTheRest(page, rest, null, answers, asked, false, otherFirst);
    expected = ['status of 503', 'ERR_INTERNET_DISCONNECTED'];
    placeholders.length = 0;
    await page.goto(url, {waitUntil: 'load'});
    // Each start asks for the program's first file once.
    await until(`the page started again over an update, the rest ${without}`, () => asked.first >= 2, 90);
    // A game that stopped for the rest may start again on its own, so a placeholder called is told first.
    const calledWithout = () => placeholders.length > 0 &&
        fail(`started again over an update, the rest ${without}, the game called ${placeholders.join(', ')}`);
    await firstFrameOfPlay(page).then(() => buy(page)).catch((error) => calledWithout() || Promise.reject(error));
    const playedOn = await aSecondOfPlay(page);
    const state = await page.evaluate(() => ({arrival: Module.deferredCodeArrival,
                                               failures: Module.deferredCodeFailures}));
    if (placeholders.length > 0 || (await shownNotice(page)) || playedOn.frames === 0 || state.arrival)
      fail(`started again over an update, the rest ${without}, the game ${JSON.stringify({...playedOn, ...state})} ` +
           `called ${placeholders.join(', ') || 'no placeholder'}`);
    await until(`the page's own fetch of the rest ${without} after the start again`, () => asked.fetch >= 2, 30);
    await pause(3);
    if (asked.first !== 2) fail(`the page started ${asked.first} times over an update, not twice`);
    expected = [];
    await browser.close();
  }
}

// A service worker installed while the server is half-way through an update, which answers the worker's ask for one
// of the program's files with another build's (its first file, or the picture worker's script, which speaks to the
// program's): the worker keeps nothing of that version, so no page ever starts from one build's first file beside
// another build's rest. Once the server's files are of one build again, the worker keeps them, and the game starts from
// them without a network, its rest joined.
async function workerKeepsOneBuild() {
  const site = process.env.ISLEKEEP_SITE;
  const otherBuilds = {
    'islekeep.wasm': readFileSync(path.join(site, 'cmake/src/app/web/islekeep.whole.wasm')),
    'picture-worker.js': Buffer.concat([readFileSync(path.join(site, 'picture-worker.js')),
                                        Buffer.from('\n// Another build.\n')]),
  };
  for (const [mixed, otherBuild] of Object.entries(otherBuilds)) {
    let halfUpdated = true;
    let mixedAnswers = 0;
    // The worker asks the server itself, past the browser's cache (so with a `Cache-Control`); the page does not.
    const server = await shapingServer((name, ask, bytes, response, type, request) => {
      if (name !== mixed || !halfUpdated || !request.headers['cache-control']) return false;
      ++mixedAnswers;
      response.writeHead(200, {'Content-Type': type, 'Content-Length': otherBuild.length}).end(otherBuild);
      return true;
    });
    rmSync(profile, {recursive: true, force: true});
    const browser = await launch();
    page = await open(browser, portrait(540, 960));
    await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'load'});
    await firstFrameOfPlay(page);
    const worker = () => page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      const kept = (await caches.keys()).filter((name) => name.startsWith('islekeep-'));
      return {installing: !!(registration && registration.installing), active: !!(registration && registration.active),
              kept};
    });
    await page.evaluate(() => Module.registerWorker());
    await until(`the worker's ask for ${mixed}`, () => mixedAnswers > 0, 60);
    const refused = await until('the worker\'s install over', async () => {
      const now = await worker();
      return !now.installing && now;
    }, 60);
    if (refused.active || refused.kept.length > 0)
      fail(`the worker kept a version whose ${mixed} was another build's: ${JSON.stringify(refused)}`);
    // The server whole again is tried after the last of them.
    if (mixed !== Object.keys(otherBuilds).at(-1)) {
      await browser.close();
      server.close();
      continue;
    }

    halfUpdated = false;
    await page.evaluate(() => navigator.serviceWorker.register('service-worker.js'));
    await page.evaluate(() => navigator.serviceWorker.ready);
    const kept = await worker();
    if (kept.kept.length !== 1) fail(`the worker keeps ${JSON.stringify(kept.kept)}, not one version`);
    await page.setOfflineMode(true);
    await page.reload({waitUntil: 'load'});
    // The rest is at hand at once here, yet its compile and join wait until the start is over.
    if (await joinedInTheFirstFrameOfPlay(page))
      fail('a start from the worker\'s copy joined the rest of the program before its first frame of play');
    await firstFrameOfPlay(page);
    await restOfTheProgramFetchedAhead('a start without a network from the worker\'s copy');
    await page.setOfflineMode(false);
    await browser.close();
    server.close();
  }
}

// A picture drawn both ways in the page: by the picture worker, and by the page itself from the browser's reading of
// the SVG. Each gives the padded pixels, or null where the worker refused it.
const drawnBothWays = (page, files, scale) => page.evaluate(async (files, scale) => {
  const rasteriser = Module.islekeepRasteriser;
  const inWorker = (name, width, height) => new Promise((resolve) => rasteriser.inWorker(name, width, height,
    (pixels, w, h, error) => resolve(pixels ? {pixels, w, h} : {error}), (error) => resolve({error, refused: true})));
  const inPage = (name, width, height) => new Promise((resolve) => rasteriser.inPage(name, width, height,
    (pixels, w, h, error) => resolve(pixels ? {pixels, w, h} : {error})));
  const compared = [];
  for (const file of files) {
    const text = new TextDecoder().decode(FS.readFile(file));
    const element = /<svg[^>]*>/.exec(text)[0];
    const width = Math.ceil(Number(/ width="([^"]*)"/.exec(element)[1]) * scale);
    const height = Math.ceil(Number(/ height="([^"]*)"/.exec(element)[1]) * scale);
    const [worker, own] = [await inWorker(file, width, height), await inPage(file, width, height)];
    if (!worker.pixels || !own.pixels || worker.w !== own.w || worker.h !== own.h) {
      compared.push({file, error: worker.error || own.error || `${worker.w}x${worker.h}, not ${own.w}x${own.h}`});
      continue;
    }
    // Colours weighed by their cover, as they show once blended: a clear pixel's colour shows nowhere. A picture's
    // last row or column, when it ends inside a pixel, is covered a little differently where several shapes run past
    // its edge (the browser clips each shape; the worker cuts the whole picture once): there, and in the padding that
    // repeats it, only a larger difference counts.
    let largest = 0, off = 0;
    for (let at = 0; at < own.pixels.length; ++at) {
      const [a, b] = [worker.pixels[at], own.pixels[at]];
      const [alphaA, alphaB] = [a >>> 24, b >>> 24];
      let most = Math.abs(alphaA - alphaB);
      for (const shift of [0, 8, 16])
        most = Math.max(most, Math.abs(((a >>> shift) & 255) * alphaA - ((b >>> shift) & 255) * alphaB) / 255);
      const [x, y] = [at % own.w, Math.floor(at / own.w)];
      const edge = x < 2 || y < 2 || x >= own.w - 2 || y >= own.h - 2;
      largest = Math.max(largest, most);
      if (most > (edge ? 64 : 24)) ++off;
    }
    compared.push({file, width: own.w, height: own.h, largest: Math.round(largest), offShare: off / own.pixels.length});
  }
  return compared;
}, files, scale);

// The pictures, at a phone's size, drawn by the worker look like the browser's own: in no picture more than 1 in 200
// pixels differs by more than 24 of 255 in cover or in a colour as it shows (64 at its edges).
async function picturesFromTheWorkerLookTheSame(page) {
  // The first package lists its pictures and the later ones, a name and its svg element a line.
  const [first, later] = await page.evaluate(() => ['first', 'later'].map((list) =>
    new TextDecoder().decode(FS.readFile(`/content/art/${list}.txt`)).split('\n').filter(Boolean)
      .map((line) => line.split('\t')[0])));
  // Every first picture, and every fourth of the rest, which come in a later package.
  const chosen = [...first, ...later.filter((name, at) => at % 4 === 0)];
  await until('the later pictures', () => page.evaluate((name) => FS.analyzePath(name).exists,
                                                         `/content/art/${later[0]}.svg`), 60);
  // And what our art uses rarely or may come to: a group that fades as one, a shape both filled and stroked that
  // fades, gradients over the bounds of arcs and curves (whose control points lie outside them) and of a shape that is
  // not square, dashes, and a sharp corner that SVG cuts off sooner than a canvas does.
  const svg = (body) => `<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">${body}</svg>`;
  const gradients = '<defs><radialGradient id="r"><stop offset="0" stop-color="#fff"/><stop offset="1" ' +
    'stop-color="#004080"/></radialGradient><linearGradient id="l" x1="0" y1="0" x2="1" y2="1"><stop offset="0" ' +
    'stop-color="#ff0"/><stop offset="1" stop-color="#f0f"/></linearGradient></defs>';
  const made = {
    group: svg('<g opacity="0.5"><rect x="4" y="4" width="40" height="40" fill="#d02020"/>' +
               '<circle cx="40" cy="40" r="20" fill="#2040d0"/></g>'),
    both: svg('<rect x="8" y="8" width="48" height="32" rx="6" fill="#20a040" stroke="#102010" stroke-width="8" ' +
              'opacity="0.6"/>'),
    bounds: svg(`${gradients}<ellipse cx="32" cy="14" rx="30" ry="10" fill="url(#r)"/>` +
                '<path d="M4 62A28 20 0 0 1 60 62Z" fill="url(#l)"/><path d="M4 36C4 6 60 6 60 36Z" fill="url(#l)"/>'),
    strokes: svg('<path d="M4 8H60" fill="none" stroke="#000" stroke-width="6" stroke-dasharray="10 4"/>' +
                 '<path d="M20 62L32 14L44 62" fill="none" stroke="#803000" stroke-width="6"/>'),
  };
  await page.evaluate((made) => {
    for (const [name, text] of Object.entries(made)) FS.writeFile(`/tmp/${name}.svg`, text);
  }, made);
  const compared = await drawnBothWays(page, Object.keys(made).map((name) => `/tmp/${name}.svg`), 1.08);
  for (let from = 0; from < chosen.length; from += 50)
    compared.push(...await drawnBothWays(page, chosen.slice(from, from + 50).map((name) => `/content/art/${name}.svg`), 1.08));
  compared.sort((a, b) => (b.error ? 2 : b.offShare) - (a.error ? 2 : a.offShare));
  figures.picturesComparedWorst = compared.slice(0, 8);
  figures.picturesCompared = compared.length;
  const wrong = compared.filter((each) => each.error || each.offShare > 0.005);
  if (wrong.length > 0) fail(`${wrong.length} of ${compared.length} pictures from the worker differ from the ` +
                             `browser's own: ${JSON.stringify(wrong.slice(0, 5))}`);
}

// A phone's first start: every picture comes from the picture worker, and the page spends no long task on them.
async function picturesFromTheWorker() {
  rmSync(profile, {recursive: true, force: true});
  const browser = await launch();
  page = await open(browser, phone);
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  const {worker, ...counted} = await picturesDrawn(page);
  figures.picturesFromTheWorker = counted;
  if (!(counted.fromWorker === counted.asked && counted.failed === 0))
    fail(`of ${counted.asked} pictures the worker drew ${counted.fromWorker}, the page ` +
         `${counted.drawn - (counted.fromWorker || 0)} and ${counted.failed} failed`);
  if (counted.longestMs > 0) fail(`the page drew pictures itself, for up to ${counted.longestMs} ms a task`);
  if (!(counted.workerLongestMs < 50))
    fail(`the page spent up to ${counted.workerLongestMs} ms handing a picture to the worker or taking one back`);
  await picturesFromTheWorkerLookTheSame(page);
  await browser.close();
}

// A page that stood still while the worker drew, as one a phone put in the background or froze does, or one held up by
// a long task: the worker's answer waits for it, and the page does not take the time it stood for the worker's
// silence. Here the worker holds its answers until told, and the page is held for longer than it waits for one.
async function pictureWorkerWaitedForWhileThePageStood() {
  rmSync(profile, {recursive: true, force: true});
  const browser = await launch();
  page = await open(browser, phone);
  const own = readFileSync(path.join(process.env.ISLEKEEP_SITE, 'picture-worker.js'), 'utf8');
  const holding = 'const held = []; const post = self.postMessage.bind(self);\n' +
    'self.postMessage = (message, transfer) => message.id === undefined ? post(message, transfer) : ' +
    'held.push([message, transfer]);\n' +
    'self.addEventListener("message", (event) => { if (event.data.go) for (const each of held.splice(0)) post(...each); });\n';
  await page.setRequestInterception(true);
  let holdingServed = 0;
  page.on('request', (request) => {
    if (!request.url().endsWith('/picture-worker.js')) return request.continue();
    holdingServed++;
    return request.respond({status: 200, contentType: 'text/javascript', body: holding + own});
  });
  // Until the page stands, the worker is told to answer at once.
  const release = setInterval(() => page.evaluate(() => {
    const {worker} = Module.islekeepRasteriser;
    if (worker && !window.holdAnswers) worker.postMessage({go: true});
  }).catch(() => {}), 50);
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  await picturesDrawn(page);
  clearInterval(release);
  const drawn = await page.evaluate(() => new Promise((resolve) => {
    const rasteriser = Module.islekeepRasteriser;
    window.holdAnswers = true;
    FS.writeFile('/tmp/stood.svg', '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" ' +
                 'viewBox="0 0 40 20"><rect width="40" height="20" fill="#2080c0"/></svg>');
    const before = rasteriser.fromWorker;
    const refusedBefore = rasteriser.refusedByWorker;
    rasteriser.draw('/tmp/stood.svg', 40, 20, (pixels, w, h, error) => resolve({
      fromWorker: rasteriser.fromWorker - before, refused: rasteriser.refusedByWorker - refusedBefore,
      worker: !!rasteriser.worker, error,
      middle: pixels ? pixels[(h >> 1) * w + (w >> 1)].toString(16) : null}));
    // The page stands for longer than it waits for an answer; then the worker is told to answer.
    const end = performance.now() + 12000;
    while (performance.now() < end) {}
    setTimeout(() => rasteriser.worker && rasteriser.worker.postMessage({go: true}), 0);
  }));
  // A worker that was not the holding one would answer while the page stood, and the case would show nothing.
  if (holdingServed !== 1) fail(`the page took its picture worker ${holdingServed} times from the holding script`);
  // A picture the game asked for just before the hold may come back with the one drawn here, so more than one is fine.
  if (drawn.fromWorker < 1 || drawn.refused > 0 || !drawn.worker || drawn.middle !== 'ff2080c0')
    fail(`a picture the worker drew while the page stood: ${JSON.stringify(drawn)}`);
  await browser.close();
}

// Where the picture worker cannot start, or starts and then never answers, as one that dies without an error event
// does, the page draws every picture itself, each once, those the silent worker held among them; one that the worker
// refuses, too.
async function picturesWithoutTheWorker() {
  const workers = {
    'without the worker\'s script': {status: 404, body: ''},
    'from a worker that never answers': {status: 200, contentType: 'text/javascript',
                                         body: 'self.postMessage({ready: true});'},
  };
  let browser;
  figures.picturesWithoutTheWorker = {};
  for (const [how, answer] of Object.entries(workers)) {
    rmSync(profile, {recursive: true, force: true});
    browser = await launch();
    page = await open(browser, phone);
    await page.setRequestInterception(true);
    page.on('request', (request) => request.url().endsWith('/picture-worker.js')
      ? request.respond(answer) : request.continue());
    await page.goto(url, {waitUntil: 'load'});
    await firstFrameOfPlay(page);
    // The silent worker is given up only once it has kept its pictures for a while.
    const {asked, drawn, failed, fromWorker, refusedByWorker, worker} = await picturesDrawn(page, 40);
    const counted = {asked, drawn, failed, fromWorker, refusedByWorker, worker};
    const given = answer.status !== 200 || counted.refusedByWorker > 0;
    if (counted.worker || counted.fromWorker > 0 || counted.failed > 0 || counted.drawn !== counted.asked || !given)
      fail(`pictures ${how}: ${JSON.stringify(counted)}`);
    figures.picturesWithoutTheWorker[how] = counted;
    await browser.close();
  }

  rmSync(profile, {recursive: true, force: true});
  browser = await launch();
  page = await open(browser, phone);
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  await picturesDrawn(page);
  const refused = await page.evaluate(() => new Promise((resolve) => {
    const rasteriser = Module.islekeepRasteriser;
    // A picture with an element our art does not use.
    FS.writeFile('/tmp/refused.svg', '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" ' +
                 'viewBox="0 0 40 20"><polygon points="0,0 40,0 20,20" fill="#c04020"/></svg>');
    const before = rasteriser.refusedByWorker;
    rasteriser.draw('/tmp/refused.svg', 40, 20, (pixels, w, h, error) => resolve({
      refused: rasteriser.refusedByWorker - before, error, w, h,
      middle: pixels ? pixels[(h >> 1) * w + (w >> 1)].toString(16) : null}));
  }));
  if (refused.refused !== 1 || refused.middle !== 'ffc04020')
    fail(`a picture that the worker refuses: ${JSON.stringify(refused)}`);
  await browser.close();
}

async function main() {
  let browser = await launch();
  page = await open(browser, portrait(540, 960));
  // The game's plain lines reach the console after the frame that wrote them, none lost.
  const plainLines = [];
  page.on('console', (message) => message.type() === 'log' && plainLines.push(message.text()));
  const started = Date.now();
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  figures.firstFrameOfPlaySeconds = await page.evaluate(() => performance.now() / 1000);
  figures.firstFrameWallSeconds = (Date.now() - started) / 1000;
  await until('the start\'s plain log lines', async () => plainLines.some((line) => line.endsWith('game unpaused')), 5);

  // The first lessons: four towers, merged into one, placed where the hand shows; fighting then pays for one more.
  for (let bought = 0; bought < 4; ++bought) await buy(page);
  for (let left = 4; left > 1; --left) {
    const all = await towers(page);
    const pair = all.flatMap((a, i) => all.slice(i + 1).filter((b) => b.level === a.level).map((b) => [a, b]))[0];
    if (!pair) fail(`no two towers alike among ${JSON.stringify(all)}`);
    await drag(page, pair[0], pair[1]);
    await until('a merge', async () => (await towers(page)).length < left, 5);
  }
  await place(page, 'TowerLocation2', 3);
  await restOfTheProgramFetchedAhead('the first lessons');
  await until('money from fighting', async () => (await money(page)) >= 50, 90);
  await buy(page);

  // The lesson holds the waves until that tower is placed, so the money stands still.
  const saved = await money(page);
  // A copy to the browser's storage that was under way at the buy may hold the save from before it, so the save
  // waited for is the one after the copy that was running, if one was.
  const {kept, copying} = await page.evaluate(() => ({kept: Module.savesKept || 0, copying: !!Module.saveCopying}));
  await until('a periodic save', async () => (await savesKept(page)) > kept + (copying ? 1 : 0), 40);
  await shot(page, 'battle-540x960');

  await page.reload({waitUntil: 'load'});
  await firstFrameOfPlay(page);
  const found = async (when) => {
    const tower = await until(`the tower after ${when}`, () => towerOn(page, 'TowerLocation2'), 10);
    if (tower.level !== 3) fail(`the tower after ${when} is of level ${tower.level}, not 3`);
    const all = (await towers(page)).map((each) => each.level).sort();
    if (all.join() !== '1,3') fail(`after ${when} the towers are of levels ${all}, not 1 and 3`);
    const now = await money(page);
    if (now !== saved) fail(`the money after ${when} is ${now}, not the ${saved} saved`);
  };
  await found('a reload');

  // The back gesture and the back key each ask before leaving; staying goes on playing.
  for (const press of [() => page.evaluate(() => history.back()), () => page.keyboard.press('Escape')]) {
    await press();
    await tap(page, await until('the quit prompt', async () => (await locate(page, 'QuitConfirmation/Window/Stay'))[0], 5));
    await until('the prompt to close', async () => (await locate(page, 'QuitConfirmation/Window/Stay')).length === 0, 5);
  }

  // Another tab hides the page, which pauses the game: it saves at once, though a hidden page gets no frames.
  const beforeHiding = await savesKept(page);
  const other = await browser.newPage();
  await other.bringToFront();
  await until('the save on hiding', async () => (await savesKept(page)) > beforeHiding, 5);
  await page.bringToFront();
  await other.close();
  await found('the page was shown again');

  await browser.close();
  browser = await launch();
  page = await open(browser, portrait(1080, 1920));
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  await found('a restarted browser');

  // Installable, and kept whole by the service worker: it starts again without a network.
  const session = await page.createCDPSession();
  const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length > 0) fail(`the page cannot be installed: ${JSON.stringify(installabilityErrors)}`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  await page.reload({waitUntil: 'load'});
  await firstFrameOfPlay(page);
  await found('a start without a network');
  await restOfTheProgramFetchedAhead('a start without a network');
  await page.setOfflineMode(false);

  await place(page, 'TowerLocation1', 1);
  await shot(page, 'battle-1080x1920');

  // A tablet turned on its side: the picture keeps its shape between bars, and the next lesson's merge still works.
  await page.setViewport({width: 1024, height: 768, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
                          isLandscape: true});
  await pause(1);
  await buy(page);
  await place(page, 'TowerLocation1', 2);
  await shot(page, 'battle-768x1024-turned');
  await drawnAlikeBothWays(page, 'the battle between bars at 1024x768');

  await page.setViewport(portrait(768, 1024));
  await pause(1);
  await shot(page, 'battle-768x1024');
  await browser.close();

  // A browser that keeps nothing for the page, as a private window may: the game plays on and says so.
  rmSync(profile, {recursive: true, force: true});
  browser = await launch();
  page = await open(browser, portrait(540, 960));
  await page.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', {value: undefined}));
  expected = ['The browser keeps no save for this page', 'Preferences were not saved'];
  await page.goto(url, {waitUntil: 'load'});
  await firstFrameOfPlay(page);
  await buy(page);
  await until('word that the save was not kept', async () => seen.some((line) => line.includes('not saved')), 20);
  await until('the notice on screen', async () => (await locate(page, 'SaveFailure/Banner')).length > 0, 5);
  await browser.close();

  await onAPhone();
  await chestClaimedByTouch();
  await loadingBarThroughAFlakyStart();
  await loadingScreenFadesIntoTheSplash();
  await loadingScreenFadesWithoutWordFromTheGame();
  await firstDownloadAskedFromTheHead();
  await programReadyBeforeThePageIsWhole();
  await loadingBarFromTheWorker();
  await programCompiledFromTheWorkersCopy();
  await drawingContextTakenAway();
  await drawingContextLostDuringTheStart();
  await laterPackagesRefused();
  await laterDownloadsInPieces();
  await restOfTheProgramHeldBack();
  await comingBackWithoutTheRest();
  await troubledSavesWithoutTheRest();
  await earlyPathsWithoutTheRest();
  await restOfTheProgramCheckedInSlices();
  await restOfTheProgramGoneWithAnUpdate();
  await callThatFindsTheRestGone();
  await startedAgainOverAnUpdate();
  await workerKeepsOneBuild();
  await picturesFromTheWorker();
  await picturesWithoutTheWorker();
  await pictureWorkerWaitedForWhileThePageStood();
}

main().catch(async (error) => {
  problems.push(`FAILED: ${error.message}`);
  // What the screen showed then, and what was on it.
  if (page) {
    await shot(page, 'failure').catch(() => {});
    const shown = await locate(page, 'Label').catch(() => []);
    problems.push(`labels shown: ${shown.map((each) => each.text).filter(Boolean).join(' | ')}`);
  }
}).then(() => {
  console.log(JSON.stringify(figures));
  if (problems.length > 0) {
    console.log(problems.join('\n'));
    process.exit(1);
  }
  console.log('The game played, saved and came back in the browser');
  process.exit(0);
});
