// The web page's speed, in one run: puzzles made by the page's WebAssembly against the native
// program's, the time from navigation to the first puzzle shown (median of several first visits,
// on the plain CPU and slowed 4x as a phone's), the longest task of playing a ten-digit puzzle
// on the slowed CPU, and the site's size. Run by `make bench-web`,
// after `make web` and `make`.
import { spawnSync } from 'node:child_process';
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { NATIVE, SITE, goto, launch, openPage, serve } from '../tests/web/support.mjs';

const PUZZLES = 2000;
const FIRST_SEED = 1000;
const LOADS = 9;
// Chromium's CPU slowdown that stands for a mid-range phone.
const PHONE_SLOWDOWN = 4;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The native program's time for a batch on one thread, less its time for one puzzle: what is
// left is the making and writing of the other puzzles.
function nativeMillisecondsPerPuzzle() {
  const time = (count) => {
    const start = performance.now();
    const run = spawnSync(NATIVE, ['random', '--seed', String(FIRST_SEED), '--count', String(count), '--jobs', '1'], { stdio: 'ignore' });
    if (run.status !== 0) throw new Error(`${NATIVE} failed: build it first (make)`);
    return performance.now() - start;
  };
  const runs = [1, 2, 3].map(() => time(PUZZLES) - time(1));
  return median(runs) / (PUZZLES - 1);
}

// Milliseconds from the start of navigation to the page marking itself ready, as the page's own
// clock tells them (no time of the test's messages to the browser in it); each load in a
// context of its own: a first visit (nothing cached, no service worker), or with `returning` a
// second one, served by the site's offline copy.
async function firstPuzzleTimes(browser, origin, slowdown, returning = false) {
  const times = [];
  for (let load = 0; load < LOADS; load += 1) {
    const { context, page } = await openPage(browser, origin);
    context.setDefaultTimeout(30000);
    if (returning) {
      await goto(page, `${origin}/#seed=${FIRST_SEED + load}`);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    }
    await page.addInitScript(() => {
      new MutationObserver((changes, observer) => {
        if (document.body?.dataset.ready !== 'true') return;
        window.firstPuzzleAt = performance.now();
        observer.disconnect();
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
    });
    if (slowdown > 1) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    }
    await goto(page, `${origin}/#seed=${FIRST_SEED + load + 1}`);
    if (returning) await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    times.push(await page.evaluate(() => window.firstPuzzleAt));
    await context.close();
  }
  return times;
}

// The longest main-thread tasks (Chromium's long tasks, over 50 ms) while a ten-digit puzzle is
// first shown (the page loading with it), another opened, a cell marked, a hint taken and the
// language switched, on the CPU slowed as a phone's: each the longest of several rounds, 0
// where none was long.
async function tenDigitTasks(browser, origin) {
  const longest = { first: 0, open: 0, mark: 0, hint: 0, language: 0 };
  for (let round = 0; round < 3; round += 1) {
    const { context, page } = await openPage(browser, origin);
    await page.addInitScript(() => {
      window.longTasks = [];
      new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((entry) => entry.duration)))
        .observe({ type: 'longtask', buffered: true });
    });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: PHONE_SLOWDOWN });
    await goto(page, `${origin}/#seed=${FIRST_SEED}&digits=10`);
    await page.waitForTimeout(1500);
    longest.first = Math.max(longest.first, ...(await page.evaluate(() => window.longTasks)));
    const step = async (name, action) => {
      await page.evaluate(() => { window.longTasks = []; });
      await action();
      await page.waitForTimeout(1500);
      longest[name] = Math.max(longest[name], ...(await page.evaluate(() => window.longTasks)));
    };
    await step('open', () => page.evaluate((seed) => { location.hash = `#seed=${seed}&digits=10`; }, FIRST_SEED + 1));
    await step('mark', () => page.click('.cell[data-guess="0"][data-position="0"]'));
    await step('hint', () => page.click('#hint'));
    await step('language', () => page.click('#language'));
    await context.close();
  }
  return longest;
}

const server = await serve();
const browser = await launch();
try {
  const { page, context } = await openPage(browser, server.origin);
  await goto(page, `${server.origin}/#seed=${FIRST_SEED}`);
  // The same batch in the page, timed there, three times.
  const wasmRuns = [];
  for (let run = 0; run < 3; run += 1) {
    wasmRuns.push(await page.evaluate(async ([first, count]) => {
      const { default: create } = await import('./safe-puzzle.js');
      const core = await create();
      const start = performance.now();
      core.ccall('web_bench_random', 'number', ['string', 'number'], [String(first), count]);
      return performance.now() - start;
    }, [FIRST_SEED, PUZZLES]));
  }
  const wasm = median(wasmRuns) / PUZZLES;
  const nativeTime = nativeMillisecondsPerPuzzle();

  await context.close();
  const plain = await firstPuzzleTimes(browser, server.origin, 1);
  const phone = await firstPuzzleTimes(browser, server.origin, PHONE_SLOWDOWN);
  // A browser and server of their own: after many first visits in one browser, a returning
  // visit's navigation was seen to stall.
  const returningServer = await serve();
  const returningBrowser = await launch();
  const returning = await firstPuzzleTimes(returningBrowser, returningServer.origin, PHONE_SLOWDOWN, true);
  await returningBrowser.close();
  await returningServer.close();

  const tasks = await tenDigitTasks(browser, server.origin);

  const files = readdirSync(SITE).map((name) => [name, statSync(path.join(SITE, name)).size]);
  const total = files.reduce((sum, [, size]) => sum + size, 0);

  console.log(`puzzles from ${PUZZLES} seeds, one thread:`);
  console.log(`  WebAssembly in Chromium  ${wasm.toFixed(3)} ms a puzzle`);
  console.log(`  native program           ${nativeTime.toFixed(3)} ms a puzzle`);
  console.log(`  ratio                    ${(wasm / nativeTime).toFixed(2)}x (goal: at most 2x)`);
  console.log(`navigation to the first puzzle shown, first visit, median of ${LOADS}:`);
  console.log(`  plain CPU                ${median(plain).toFixed(0)} ms (goal: at most 400 ms)`);
  console.log(`  CPU slowed ${PHONE_SLOWDOWN}x            ${median(phone).toFixed(0)} ms (goal: at most 1000 ms)`);
  console.log(`  CPU slowed ${PHONE_SLOWDOWN}x, returning ${median(returning).toFixed(0)} ms (a reload served by the offline copy)`);
  console.log(`the longest task of a ten-digit puzzle, CPU slowed ${PHONE_SLOWDOWN}x (goal: at most 100 ms; 0: none over 50 ms):`);
  for (const [name, duration] of Object.entries(tasks)) console.log(`  ${name.padEnd(24)} ${duration.toFixed(0)} ms`);
  console.log(`site size: ${(total / 1024).toFixed(1)} KiB (limit 300 KiB)`);
  for (const [name, size] of files) console.log(`  ${name.padEnd(22)} ${(size / 1024).toFixed(1)} KiB`);
} finally {
  await browser.close();
  await server.close();
}
