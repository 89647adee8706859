// What a page's frames cost the browser itself on a slow phone's screen (412x915, pixel ratio 2.6, 4x slower), with
// a canvas that is only cleared (bare-canvas.html) and with 20 rectangles drawn over the whole of it, composited
// both ways: in software, as headless Chromium does by default, and on the software GPU, as a phone composites.
// Prints the canvas's size, the frames' p50 and longest, and the page's long tasks (count, p50, longest), in ms.
// Usage: node bare-canvas.js, with puppeteer-core on NODE_PATH and CHROMIUM set.
const {readFileSync, rmSync} = require('node:fs');
const {createServer} = require('node:http');
const path = require('node:path');
const {launch} = require('./chromium');

const page = readFileSync(path.join(__dirname, 'bare-canvas.html'));
const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.floor(share * (values.length - 1))] || 0;

async function measure(url, gpuCompositing, quads) {
  const {browser, profile} = await launch('islekeep-bare-', {gpuCompositing});
  try {
    const tab = await browser.newPage();
    await tab.setViewport({width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true});
    const session = await tab.target().createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', {rate: 4});
    await tab.goto(`${url}?quads=${quads}`);
    await tab.waitForFunction(() => window.bare && window.bare.done, {timeout: 300000, polling: 200});
    const {frames, longTasks, done} = await tab.evaluate(() => window.bare);
    // The first frames set the page up.
    const steady = frames.slice(20);
    return {compositing: gpuCompositing ? 'gpu' : 'software', quads, canvas: `${done.width}x${done.height}`,
            frameP50Ms: percentile(steady, 0.5), frameLongestMs: Math.max(...steady),
            longTasks: longTasks.length, longTaskP50Ms: percentile(longTasks, 0.5),
            longTaskLongestMs: Math.max(0, ...longTasks)};
  } finally {
    await browser.close();
    rmSync(profile, {recursive: true, force: true});
  }
}

async function main() {
  const server = createServer((request, response) => {
    response.writeHead(200, {'Content-Type': 'text/html'});
    response.end(page);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/bare-canvas.html`;
  try {
    for (const gpuCompositing of [false, true])
      for (const quads of [0, 20]) console.log(JSON.stringify(await measure(url, gpuCompositing, quads)));
  } finally {
    server.close();
  }
}

main().then(() => process.exit(0), (error) => {
  console.error(error.message);
  process.exit(1);
});
