// Starts headless Chromium as the web benchmarks use it, in a profile folder of its own, which the caller removes.
// With GPU_COMPOSITING=1 the page is composited on the software GPU, as a phone's is on its own. Otherwise headless
// Chromium composites in software, and at every frame the page's thread waits while the whole canvas is drawn and
// read back (bench/web/bare-canvas.js shows it on a canvas that is only cleared), which a phone never does.
const puppeteer = require('puppeteer-core');
const {mkdtempSync} = require('node:fs');
const {tmpdir} = require('node:os');
const path = require('node:path');

async function launch(profilePrefix) {
  const profile = mkdtempSync(path.join(tmpdir(), profilePrefix));
  const args = ['--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-quic'];
  if (process.env.GPU_COMPOSITING === '1')
    args.push('--use-gl=angle', '--use-angle=swiftshader', '--enable-gpu-compositing', '--ignore-gpu-blocklist');
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM, headless: true, userDataDir: profile,
                                          args, protocolTimeout: 900000});
  return {browser, profile};
}

module.exports = {launch};
