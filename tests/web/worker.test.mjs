// The page never freezes: the core's long work (a ten-digit hard puzzle made) runs in a worker,
// no task of the page's own thread takes over 100 ms meanwhile, even on a processor slowed four
// times, the board takes taps, the page says it is working, and the work can be stopped.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { goto, launch, openPage, serve, settled } from './support.mjs';

let server;
let browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Every task of the page's thread over 50 ms, as the browser reports them.
function observeLongTasks() {
  window.longTasks = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.longTasks.push(Math.round(entry.duration));
  }).observe({ type: 'longtask', buffered: true });
}

// Seed 26 draws an expert ten-digit puzzle (the command line's `random --digits 10 --difficulty expert`).
const EXPERT_TEN = '#seed=26&difficulty=expert&digits=10&people=7';
const busy = (page) => page.waitForFunction(() => document.body.dataset.busy === 'true');
const markOf = (page, guess, position) => page.locator(`.cell[data-guess="${guess}"][data-position="${position}"]`).getAttribute('data-mark');

test('a ten-digit expert puzzle is made with no task over 100 ms, taps answered, and can be stopped', async () => {
  const { context, page, problems } = await openPage(browser, server.origin, { viewport: { width: 390, height: 844 } });
  try {
    await context.addInitScript(observeLongTasks);
    await goto(page, `${server.origin}/#seed=42`);
    const cdp = await context.newCDPSession(page);
    await page.evaluate(() => { window.longTasks = []; });

    // The link of a ten-digit expert puzzle: made, and its board drawn, with no long task.
    await page.evaluate((link) => { location.hash = link; }, EXPERT_TEN);
    await busy(page);
    await settled(page);
    assert.equal(await page.locator('#board .row').count(), 7);
    assert.equal(await page.locator('#board .row').first().locator('.cell').count(), 10);
    assert.equal(await page.$eval('#statement', (node) => node.dataset.difficulty), 'expert');
    const longest = Math.max(0, ...(await page.evaluate(() => window.longTasks)));
    console.log(`the longest task: ${longest} ms`);
    assert.ok(longest <= 100, `the longest task took ${longest} ms`);
    // From here a phone's processor: the throttle slows the page's own thread, not the worker's,
    // so the long search below is the worker's and the page must stay answering beside it.
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });

    // Ten digits and eight people have no easy puzzle for seed 0 in the 5,000 gradings allowed
    // (a second of search natively): the longest search there is. The page says it is working,
    // in sight; the board takes a mark meanwhile; stopped, the game on the board stays, and so
    // does its address.
    await page.evaluate(() => { location.hash = '#seed=0&difficulty=easy&digits=10&people=8'; });
    await busy(page);
    await page.locator('#busy').waitFor({ state: 'visible' });
    const box = await page.locator('#busy').boundingBox();
    assert.ok(box.y >= 0 && box.y + box.height <= 844, JSON.stringify(box));
    assert.match(await page.locator('#busy').innerText(), /正在計算…\s*停止/);
    await page.locator('.cell[data-guess="0"][data-position="0"]').click();
    assert.equal(await markOf(page, 0, 0), 'r');
    assert.equal(await page.locator('body').getAttribute('data-busy'), 'true');
    await page.locator('#cancel-work').click();
    await settled(page);
    assert.equal(await page.isHidden('#busy'), true);
    assert.equal(new URL(page.url()).hash, EXPERT_TEN);
    assert.equal(await page.$eval('#statement', (node) => node.dataset.difficulty), 'expert');
    // And the worker makes the next puzzle as before; the marked game was kept.
    await page.evaluate(() => { location.hash = '#seed=42'; });
    await settled(page);
    assert.equal(await page.locator('#board .row').first().locator('.cell').count(), 7);
    await page.evaluate((link) => { location.hash = link; }, EXPERT_TEN);
    await settled(page);
    assert.equal(await markOf(page, 0, 0), 'r');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
