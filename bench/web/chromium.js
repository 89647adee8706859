// Starts headless Chromium as the web benchmarks use it, in a profile folder of its own, which the caller removes.
// With GPU_COMPOSITING=1 the page is composited on the software GPU, as a phone's is on its own. Otherwise headless
// Chromium composites in software, and at every frame the page's thread waits while the whole canvas is drawn and
// read back (bench/web/bare-canvas.js shows it on a canvas that is only cleared), which a phone never does.
const puppeteer = require('puppeteer-core');
const {mkdtempSync} = require('node:fs');
const {tmpdir} = require('node:os');
const path = require('node:path');

// Chromium's switches: without the network ones it reaches for its own services at every start.
function switches(gpuCompositing) {
  const args = ['--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-quic'];
  if (gpuCompositing)
    args.push('--use-gl=angle', '--use-angle=swiftshader', '--enable-gpu-compositing', '--ignore-gpu-blocklist');
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// Chromium in a new profile folder named from the prefix; `gpuCompositing` says how the page is composited,
// GPU_COMPOSITING unless told.
async function launch(profilePrefix, {gpuCompositing = process.env.GPU_COMPOSITING === '1'} = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), profilePrefix));
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM, headless: true, userDataDir: profile,
                                          args: switches(gpuCompositing), protocolTimeout: 900000});
  return {browser, profile};
}

// A slow phone, as Lighthouse's mobile profile has it: 150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up, the
// processor four times slower, on a 390x844 screen at three device pixels to the CSS pixel.
async function emulatePhone(page) {
  const session = await page.target().createCDPSession();
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions',
                     {offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750});
  await session.send('Emulation.setCPUThrottlingRate', {rate: 4});
  return session;
}

module.exports = {emulatePhone, launch};
