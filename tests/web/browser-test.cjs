// The browser build in headless Chromium: the menu, a tap into level 1, a
// held button that moves the player, the picture against the desktop's,
// progress kept across a reload, an offline reload, the first visit's weight.
// usage: node browser-test.cjs SITE_DIR WORK_DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { PNG } = require('pngjs');

const [site, work] = process.argv.slice(2);
const W = 1280, H = 720;
const MaxFirstVisit = 8 * 1024 * 1024;
let passed = 0, failed = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (ok) passed++; else failed++;
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Mean absolute difference per channel (0..255) between two pictures of one size.
function difference(a, b) {
  const pa = PNG.sync.read(Buffer.from(a)), pb = PNG.sync.read(Buffer.from(b));
  if (pa.width !== pb.width || pa.height !== pb.height) return 255;
  let sum = 0;
  for (let i = 0; i < pa.data.length; i += 4)
    for (let c = 0; c < 3; c++) sum += Math.abs(pa.data[i + c] - pb.data[i + c]);
  return sum / (pa.width * pa.height * 3);
}

async function touch(page, points, hold) {
  const cdp = await page.target().createCDPSession();
  const touchPoints = points.map(([x, y], id) => ({ x, y, id }));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
  await sleep(hold);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(120);
}
const tap = (page, x, y) => touch(page, [[x, y]], 80);

async function waitRunning(page, ms) {
  await page.waitForFunction(() => window.Module && Module.hopscapeRunning === true, { timeout: ms });
  const ready = Date.now();
  await sleep(800);  // a few frames drawn
  return ready;
}

async function main() {
  const server = await require(path.resolve(__dirname, '../../web/serve.cjs')).start(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hopscape-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                '--autoplay-policy=no-user-gesture-required', '--hide-scrollbars'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args,
                                           ignoreDefaultArgs: ['--headless=new'], protocolTimeout: 120000 });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: W, height: H, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    // The game's own complaints (a sound or a picture that did not load) count too.
    page.on('console', (m) => { if (/abort|RuntimeError|^hopscape:/i.test(m.text())) errors.push(m.text()); });
    let bytes = 0;
    const cdp = await page.target().createCDPSession();
    await cdp.send('Network.enable');
    cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
    const fromCache = new Set();
    cdp.on('Network.responseReceived', (e) => {
      if (e.response.fromServiceWorker) fromCache.add(new URL(e.response.url).pathname.replace(/^\//, ''));
    });

    // First visit: the menu.
    const t0 = Date.now();
    await page.goto(url, { waitUntil: 'load' });
    const menuMs = (await waitRunning(page, 60000)) - t0;
    check(menuMs <= 3000, `menu running ${menuMs} ms after the first request (at most 3 s)`);
    check(bytes <= MaxFirstVisit, `first visit downloads ${(bytes / 1048576).toFixed(2)} MB (at most 8 MB)`);
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(size[0] === W && size[1] === H, `canvas at the device's pixels: ${size.join('x')}`);
    const scrolls = await page.evaluate(() => {
      const ev = new TouchEvent('touchmove', { cancelable: true, bubbles: true,
        touches: [new Touch({ identifier: 9, target: Module.canvas, clientX: 10, clientY: 10 })] });
      return Module.canvas.dispatchEvent(ev);  // false: the page refused to scroll
    });
    check(!scrolls, 'a swipe does not scroll or zoom the page');

    // Into level 1: the start panel, the first theme, the first level.
    await tap(page, 640, 600);
    await sleep(700);
    await tap(page, 245, 340);
    await sleep(900);
    await tap(page, 412, 248);
    await sleep(1800);  // the level loads and its banner shows
    const shot = await page.screenshot({ type: 'png' });
    fs.writeFileSync(path.join(work, 'web-level1.png'), shot);
    const reference = path.join(work, 'desktop-level1.png');
    if (fs.existsSync(reference)) {
      const d = difference(shot, fs.readFileSync(reference));
      check(d < 12, `level 1 looks as on the desktop (mean difference ${d.toFixed(1)} of 255)`);
    } else {
      check(false, 'no desktop picture of level 1 to compare with (hopscape-sim missing)');
    }
    // The tutorial's hints wait for taps once the banner has gone.
    await sleep(2500);
    for (let i = 0; i < 3; i++) {
      await tap(page, 640, 380);
      await sleep(800);
    }
    // Holding "right" (with a second finger on "jump") moves the player and the camera.
    const before = await page.screenshot({ type: 'png' });
    await touch(page, [[265, 615], [1165, 600]], 1500);
    const after = await page.screenshot({ type: 'png' });
    fs.writeFileSync(path.join(work, 'web-moved.png'), after);
    const moved = difference(before, after);
    check(moved > 3, `holding right moved the player (the picture changed by ${moved.toFixed(1)})`);

    // A tab sent to the background pauses the level.
    await page.evaluate(() => {
      const set = (hidden) => {
        Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      };
      set(true);
      set(false);
    });
    await sleep(1200);
    const paused1 = await page.screenshot({ type: 'png' });
    await sleep(1000);
    const paused2 = await page.screenshot({ type: 'png' });
    fs.writeFileSync(path.join(work, 'web-paused.png'), paused2);
    const dimmed = difference(after, paused2), still = difference(paused1, paused2);
    check(dimmed > 3 && still < 1, `hiding the tab paused the level (${dimmed.toFixed(1)} changed, then ${still.toFixed(2)})`);

    // Progress survives a reload: the save is in the browser's storage.
    await sleep(500);
    fromCache.clear();
    await page.reload({ waitUntil: 'load' });
    await waitRunning(page, 60000);
    check(['index.wasm', 'index.data'].every((f) => fromCache.has(f)),
          `a later visit starts from the cache (${[...fromCache].sort().join(', ')})`);
    const saved = await page.evaluate(() => {
      try { return new TextDecoder('latin1').decode(FS.readFile('/data/settings.db')); } catch (e) { return ''; }
    });
    check(saved.includes('Stars') && saved.includes('CheckPoint'), 'progress kept across a reload');
    const outbox = await page.evaluate(() => FS.readdir('/data'));
    check(outbox.some((f) => /analytics/.test(f)), `analytics outbox kept too (${outbox.join(', ')})`);

    // Offline: the service worker answers from its cache.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    let offline = false;
    try { await waitRunning(page, 30000); offline = true; } catch (e) {}
    check(offline, 'reloads and runs offline');
    await page.setOfflineMode(false);
    const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    check(manifest.display === 'fullscreen' && manifest.orientation === 'landscape', 'installable: a web manifest');
    check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => { console.error(e); console.log(`${passed} passed, ${failed + 1} failed`); process.exit(1); });
