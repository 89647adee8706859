// Starts headless Chromium for the browser tests, in the profile folder given: CHROMIUM names the browser, `chromium`
// on the path unless set.
const puppeteer = require('puppeteer-core');

async function launch(profile) {
  // Without the network switches Chromium reaches for its own services at every start.
  const args = ['--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-quic'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: process.env.CHROMIUM || 'chromium', headless: true, userDataDir: profile,
                           args});
}

module.exports = {launch};
