// The page as a returning player meets it: installable, playable with no network after a first
// visit, and a new version of the site taking the place of the old offline copy.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { CHROMIUM_FLAGS, SITE, goto, launch, openPage, serve } from './support.mjs';

const SOURCE = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../src/web');

// seed 42's puzzle: code 5208146.
const GUESSES = ['9405128', '3248960', '5819076', '8906241'];
const CODE = '5208146';

let browser;
let folder;
let server;
before(async () => {
  browser = await launch();
  // A copy of the site of its own, which the new-version test rewrites.
  folder = mkdtempSync(path.join(tmpdir(), 'safe-puzzle-site-'));
  cpSync(SITE, folder, { recursive: true });
  server = await serve(folder);
});
after(async () => {
  await browser?.close();
  await server?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

const boardGuesses = (page) => page.$$eval('#board .row', (rows) =>
  rows.map((row) => [...row.querySelectorAll('.cell')].map((cell) => cell.textContent).join('')));

// Once the site's service worker has its files (it is installed only then) and controls the page.
async function offlineReady(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
}

// The names of the offline caches, once they are `wanted` (the old one deleted, the new one
// written: the worker does both a moment after the page loads).
async function cachesBecome(page, wanted) {
  const deadline = Date.now() + 10000;
  let names = [];
  while (Date.now() < deadline) {
    names = await page.evaluate(() => caches.keys());
    if (wanted(names)) return names;
    await new Promise((resolve) => { setTimeout(resolve, 100); });
  }
  assert.fail(`the caches stayed ${names.join(', ')}`);
}

// What the build does to the site folder to write its service worker.
function writeServiceWorker(site) {
  const run = spawnSync('cmake', [`-DSITE=${site}`, `-DTEMPLATE=${path.join(SOURCE, 'site/sw.js')}`,
    '-P', path.join(SOURCE, 'service_worker.cmake')], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
}

test('after a first visit the page reloads and plays with no network', async () => {
  const { context, page, problems } = await openPage(browser, server.origin);
  try {
    await goto(page, `${server.origin}/#seed=42`);
    await offlineReady(page);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.deepEqual(await boardGuesses(page), GUESSES);
    await page.fill('#code', CODE);
    await page.press('#code', 'Enter');
    assert.match(await page.$eval('#log', (log) => log.innerText), /恭喜！5208146 正是保險箱的密碼。/);
    // Another puzzle, drawn offline, and a link opened offline in a new tab.
    await page.click('#new-puzzle');
    assert.notDeepEqual(await boardGuesses(page), GUESSES);
    const tab = await context.newPage();
    await goto(tab, `${server.origin}/#seed=42`);
    assert.deepEqual(await boardGuesses(tab), GUESSES);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// Playwright's contexts are private windows, where nothing installs: this one has a profile.
test('the page is an installable app: its manifest parses, within the page\'s policy', async () => {
  const profile = mkdtempSync(path.join(tmpdir(), 'safe-puzzle-profile-'));
  const context = await chromium.launchPersistentContext(profile, { executablePath: '/usr/bin/chromium', args: CHROMIUM_FLAGS });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    const problems = [];
    page.on('console', (message) => problems.push(`console: ${message.text()}`));
    await goto(page, `${server.origin}/`);
    await offlineReady(page);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    assert.equal(JSON.parse(manifest.data).name, '保險箱密碼');
    // PNG icons of 192 and 512 px and a maskable one, each of the size it says.
    const icons = JSON.parse(manifest.data).icons.filter((icon) => icon.type === 'image/png');
    assert.deepEqual(icons.map((icon) => `${icon.sizes} ${icon.purpose}`), ['192x192 any', '512x512 any', '512x512 maskable']);
    for (const icon of icons) {
      const png = readFileSync(path.join(SITE, icon.src));
      assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
    }
    // Found and installed: a description, and the bar's colour of each scheme.
    assert.match(await page.getAttribute('meta[name="description"]', 'content'), /邏輯謎題/);
    assert.deepEqual(await page.$$eval('meta[name="theme-color"]', (metas) => metas.map((meta) => meta.media)),
      ['(prefers-color-scheme: light)', '(prefers-color-scheme: dark)']);
    const installability = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installability.installabilityErrors, []);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});

test('a new version of the site replaces the old offline copy', async () => {
  const { context, page, problems } = await openPage(browser, server.origin);
  // The page's scripts, bundled: its words among them.
  const texts = path.join(folder, 'app.js');
  const original = readFileSync(texts, 'utf8');
  try {
    // The first version as the build writes it; then one file changes and the build runs again.
    writeServiceWorker(folder);
    await goto(page, `${server.origin}/#seed=42`);
    await offlineReady(page);
    const [first] = await cachesBecome(page, (names) => names.length === 1);

    const changed = original.replace('title:"保險箱密碼"', 'title:"保險箱密碼 新版"');
    assert.notEqual(changed, original);
    writeFileSync(texts, changed);
    writeServiceWorker(folder);
    // The reload is served from the old copy; meanwhile the browser finds the new worker.
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    const [second] = await cachesBecome(page, (names) => names.length === 1 && names[0] !== first);
    assert.match(second, /^safe-puzzle-[0-9a-f]{16}$/);

    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await page.$eval('h1', (title) => title.innerText), '保險箱密碼 新版');
    assert.deepEqual(await boardGuesses(page), GUESSES);
    assert.deepEqual(problems, []);
  } finally {
    writeFileSync(texts, original);
    writeServiceWorker(folder);
    await context.close();
  }
});

// Every file of the built site is in the offline copy, those of each part of the page alike, and
// the page preloads every module its first puzzle imports.
test('the service worker precaches every file of the site, and the page preloads every module', () => {
  const worker = readFileSync(path.join(SITE, 'sw.js'), 'utf8');
  const listed = JSON.parse(worker.match(/const FILES = (\[.*\]);/)[1].replaceAll("'", '"'));
  const files = readdirSync(SITE).filter((name) => name !== 'sw.js').sort();
  assert.deepEqual(listed, files);
  const page = readFileSync(path.join(SITE, 'index.html'), 'utf8');
  const preloaded = [...page.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((match) => match[1]);
  // The scripts the page starts itself, and the core's worker, which starts its own copy.
  const modules = files.filter((name) => name.endsWith('.js') && !['boot.js', 'offline.js', 'core_worker.js'].includes(name));
  assert.deepEqual([...preloaded].sort(), modules);
});
